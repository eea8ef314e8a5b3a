// The front end's per-vertex work: four vertices at a time give bit for bit
// what one at a time gives, for perspective and orthographic views, with
// vertices behind the eye, past the back, off the sides, far off the device
// and not numbers at all; and a box is found outside the view only when all
// its points are.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/rm/raster/VertexTransform.h"

using namespace rm::raster;
using rm::Box;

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

// A 1920 x 1080 view from 2 to 40 units deep.
ProjectionSetup fullHdProjection(bool orthographic) {
    ProjectionSetup proj;
    proj.orthographic = orthographic;
    proj.scaleX = proj.scaleY = orthographic ? 40.0 : 960.0;
    proj.centreX = 960.0;
    proj.centreY = 540.0;
    proj.front = 2.0f;
    proj.back = 40.0f;
    return proj;
}

bool sameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

TEST(VertexTransform, FourAtATimeGiveWhatOneAtATimeGives) {
    const std::vector<rm::Vector> vertices = someVertices();
    Transform3x4 toCamera;
    toCamera.m[0][0] = 0.8f, toCamera.m[0][2] = 0.6f, toCamera.m[2][0] = -0.6f, toCamera.m[2][2] = 0.8f;
    toCamera.m[1][1] = 1.1f, toCamera.m[3][0] = 0.3f, toCamera.m[3][1] = -1.7f, toCamera.m[3][2] = 12.5f;
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const ProjectionSetup proj = fullHdProjection(orthographic);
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

// A box found outside the view has every point in it outside one plane, as
// transformVertices finds them (its corners, points within and points on its
// faces); boxes in view, across a plane or touching one from outside are kept.
TEST(VertexTransform, ABoxOutsideTheViewHasEveryPointOutsideOnePlane) {
    Transform3x4 toCamera;
    toCamera.m[0][0] = 0.8f, toCamera.m[0][2] = 0.6f, toCamera.m[2][0] = -0.6f, toCamera.m[2][2] = 0.8f;
    toCamera.m[1][1] = 1.1f, toCamera.m[3][0] = 0.3f, toCamera.m[3][1] = -1.7f, toCamera.m[3][2] = 12.5f;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> centre(-30.0f, 30.0f), size(0.01f, 8.0f), unit(0.0f, 1.0f);
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const ProjectionSetup proj = fullHdProjection(orthographic);
        const ClipVolume volume{proj.front, proj.back, Rect{0, 0, 1920, 1080}};
        int outside = 0, kept = 0;
        for (int i = 0; i < 3000; ++i) {
            const rm::Vector c{centre(random), centre(random), centre(random)};
            const rm::Vector h{size(random), size(random), size(random)};
            const Box box{c - h, c + h};
            std::vector<rm::Vector> points;
            for (int k = 0; k < 8; ++k)
                points.push_back({k & 1 ? box.hi.x : box.lo.x, k & 2 ? box.hi.y : box.lo.y, k & 4 ? box.hi.z : box.lo.z});
            for (int k = 0; k < 24; ++k) {
                rm::Vector p{box.lo.x + unit(random) * 2 * h.x, box.lo.y + unit(random) * 2 * h.y,
                             box.lo.z + unit(random) * 2 * h.z};
                if (k % 3 == 0) p.x = k % 2 ? box.lo.x : box.hi.x;  // on a face
                points.push_back(p);
            }
            std::vector<rm::Vector> camera(points.size());
            std::vector<std::uint8_t> codes(points.size());
            std::vector<ScreenPoint> screen(points.size());
            transformVertices(toCamera, proj, volume, points.data(), points.size(), camera.data(), codes.data(),
                              screen.data());
            std::uint8_t common = 0xFF;
            for (std::uint8_t code : codes) common &= code;
            if (outsideView(box, toCamera, proj, volume)) {
                ++outside;
                EXPECT_NE(common, 0) << "box " << i;
            } else {
                ++kept;
            }
        }
        // Both kinds, many of each.
        EXPECT_GT(outside, 300);
        EXPECT_GT(kept, 300);
    }
}

TEST(VertexTransform, ABoxInViewOrTouchingThePlanesIsKeptAndOneWithoutVerticesIsNot) {
    const Transform3x4 toCamera;  // camera coordinates as given
    ProjectionSetup proj;
    proj.scaleX = proj.scaleY = 100.0;
    proj.centreX = 100.0;
    proj.centreY = 100.0;
    proj.front = 1.0f;
    proj.back = 50.0f;
    const ClipVolume volume{proj.front, proj.back, Rect{0, 0, 200, 200}};
    struct Case {
        const char* what;
        Box box;
        bool outside;
    };
    constexpr float Huge = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"in view", {{-0.5f, -0.5f, 5}, {0.5f, 0.5f, 6}}, false},
        {"across the front", {{-0.5f, -0.5f, -3}, {0.5f, 0.5f, 3}}, false},
        {"behind the eye", {{-0.5f, -0.5f, -3}, {0.5f, 0.5f, -1}}, true},
        {"past the back", {{-0.5f, -0.5f, 60}, {0.5f, 0.5f, 70}}, true},
        {"left of the view", {{-20, -0.5f, 5}, {-12, 0.5f, 6}}, true},
        {"below the view", {{-0.5f, -20, 5}, {0.5f, -12, 6}}, true},
        {"touching the front from behind", {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 1}}, false},
        {"touching the left side", {{-9, -0.5f, 5}, {-5, 0.5f, 5}}, false},  // x = -5 at z = 5: device x 0
        {"no vertices", {{Huge, Huge, Huge}, {-Huge, -Huge, -Huge}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(outsideView(c.box, toCamera, proj, volume), c.outside) << c.what;
}

}  // namespace
