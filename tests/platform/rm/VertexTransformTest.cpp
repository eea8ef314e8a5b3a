// The front end's per-vertex work: four vertices at a time give bit for bit
// what one at a time gives, for perspective and orthographic views, with
// vertices behind the eye, past the back, off the sides, far off the device
// and not numbers at all.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/rm/raster/VertexTransform.h"

using namespace rm::raster;

namespace {

std::vector<rm::Vector> someVertices() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-30.0f, 30.0f), wide(-3e5f, 3e5f);
    std::vector<rm::Vector> v;
    for (int i = 0; i < 2000; ++i) {
        auto& d = i % 5 == 0 ? wide : near;
        v.push_back({d(random), d(random), d(random)});
    }
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const rm::Vector odd : {rm::Vector{0, 0, 0}, rm::Vector{nan, 1, 5}, rm::Vector{1, inf, 5}, rm::Vector{1, 1, -inf},
                                 rm::Vector{1e-30f, 1e-30f, 1e-30f}, rm::Vector{3e4f, -3e4f, 2.0f}})
        v.push_back(odd);
    v.resize(v.size() + 3, rm::Vector{0.5f, -0.25f, 9.0f});  // not a multiple of four
    return v;
}

bool sameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

TEST(VertexTransform, FourAtATimeGiveWhatOneAtATimeGives) {
    const std::vector<rm::Vector> vertices = someVertices();
    Transform3x4 toCamera;
    toCamera.m[0][0] = 0.8f, toCamera.m[0][2] = 0.6f, toCamera.m[2][0] = -0.6f, toCamera.m[2][2] = 0.8f;
    toCamera.m[1][1] = 1.1f, toCamera.m[3][0] = 0.3f, toCamera.m[3][1] = -1.7f, toCamera.m[3][2] = 12.5f;
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        ProjectionSetup proj;
        proj.orthographic = orthographic;
        proj.scaleX = proj.scaleY = orthographic ? 40.0 : 960.0;
        proj.centreX = 960.0;
        proj.centreY = 540.0;
        proj.front = 2.0f;
        proj.back = 40.0f;
        const ClipVolume volume{proj.front, proj.back, Rect{-300, -200, 1920, 1080}};  // points on both sides of 0
        const std::size_t n = vertices.size();
        std::vector<rm::Vector> all(n), each(n);  // in camera space
        std::vector<std::uint8_t> allCodes(n), eachCodes(n);
        std::vector<ScreenPoint> allPoints(n), eachPoints(n);
        transformVertices(toCamera, proj, volume, vertices.data(), n, all.data(), allCodes.data(), allPoints.data());
        for (std::size_t k = 0; k < n; ++k)
            transformVertices(toCamera, proj, volume, &vertices[k], 1, &each[k], &eachCodes[k], &eachPoints[k]);
        int inside = 0, unplaced = 0;
        for (std::size_t k = 0; k < n; ++k) {
            ASSERT_TRUE(sameBits(&all[k], &each[k], sizeof all[k])) << "vertex " << k;
            ASSERT_EQ(allCodes[k], eachCodes[k]) << "vertex " << k;
            if (allCodes[k] != 0) continue;  // no point is made for it
            ++inside;
            unplaced += allPoints[k].X == Unplaced;
            ASSERT_TRUE(sameBits(&allPoints[k], &eachPoints[k], sizeof allPoints[k])) << "vertex " << k;
        }
        EXPECT_GT(inside, 100);
        EXPECT_LT(inside, static_cast<int>(n) - 100);
        EXPECT_GT(unplaced, 0);  // the vertex that is no number lies inside every plane
    }
}

}  // namespace
