// The pictures of the sample houses, rendered headless at a fixed size from
// fixed poses, against reference pictures kept beside this file
// (pictures/sample-PLAN-POSE.png).
//
// A change that is meant to change the picture rewrites the references with
//     cmake --build --preset default --target regenerate_sample_pictures
// (the model tests with MRN3D_REGENERATE_PICTURES=1); look at the new
// pictures before committing them.
//
// A failing case writes what it rendered to the working folder as
// sample-PLAN-POSE-actual.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "ModelTestSupport.h"
#include "platform/rm/Device.h"
#include "platform/rm/Frame.h"
#include "scene/Dx7D3drmSupport.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace modeltest;

// Small enough to keep the references modest, large enough to show textures.
constexpr int Width = 400;
constexpr int Height = 300;

// A channel off by more than this many levels makes its pixel differ; a
// small change of rounding in shading or filtering stays within it.
constexpr int ChannelTolerance = 3;
// The share of pixels that may differ (edge pixels where depth ties fall the other way).
constexpr double DifferingShare = 0.002;

struct Pose {
    const char* name;
    float turn;  // radians about the model's vertical axis
    float closer;  // scene units the model comes towards the camera
};

struct Case {
    const char* plan;
    Pose pose;
};

std::string caseName(const Case& c) { return std::string("sample-") + c.plan + "-" + c.pose.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << caseName(c); }

std::string referencePath(const Case& c) { return std::string(MRN3D_SAMPLE_PICTURES) + "/" + caseName(c) + ".png"; }

// The picture as 8-bit RGB rows.
std::vector<unsigned char> rgb(const rm::Image& image) {
    std::vector<unsigned char> out;
    out.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixel(x, y);
            out.push_back(static_cast<unsigned char>(p >> 16));
            out.push_back(static_cast<unsigned char>(p >> 8));
            out.push_back(static_cast<unsigned char>(p));
        }
    return out;
}

bool writePng(const std::string& path, const rm::Image& image) {
    stbi_write_png_compression_level = 9;
    const std::vector<unsigned char> bytes = rgb(image);
    return stbi_write_png(path.c_str(), image.width, image.height, 3, bytes.data(), image.width * 3) != 0;
}

// Empty when the file cannot be read.
rm::Image readPng(const std::string& path) {
    rm::Image image;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!data) return image;
    image.resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
            image.pixel(x, y) = 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    stbi_image_free(data);
    return image;
}

// How many pixels differ beyond the tolerance, and by how much at most.
struct Difference {
    long pixels = 0;
    int largest = 0;
};

Difference compare(const rm::Image& a, const rm::Image& b) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int shift : {16, 8, 0}) {
                const int ca = static_cast<int>(a.pixel(x, y) >> shift & 0xFF);
                const int cb = static_cast<int>(b.pixel(x, y) >> shift & 0xFF);
                worst = std::max(worst, std::abs(ca - cb));
            }
            d.largest = std::max(d.largest, worst);
            d.pixels += worst > ChannelTolerance;
        }
    return d;
}

class SamplePicture : public ModelTest, public ::testing::WithParamInterface<Case> {
protected:
    rm::Image renderPose(const Pose& pose, int threads) {
        rm::Frame& model = *build->BildFrame;
        const rm::Matrix start = model.localTransform();
        model.addRotation(rm::Combine::Before, {0.0f, 1.0f, 0.0f}, pose.turn);
        const rm::Frame* camera = build->DxSup().Camera().get();
        const rm::Vector at = model.position(camera);
        model.setPosition(camera, at.x, at.y, at.z - pose.closer);
        build->DxSup().Device()->setThreadCount(threads);
        rm::Image picture = render();
        model.setLocalTransform(start);
        return picture;
    }
};

TEST_P(SamplePicture, MatchesItsReference) {
    const Case& c = GetParam();
    window.rect = {0, 0, Width, Height};
    ASSERT_NO_THROW(buildSample(c.plan));

    const rm::Image single = renderPose(c.pose, 1);
    ASSERT_EQ(single.width, Width);
    ASSERT_EQ(single.height, Height);
    const char* regenerate = std::getenv("MRN3D_REGENERATE_PICTURES");
    if (regenerate && std::string(regenerate) == "1") {
        ASSERT_TRUE(writePng(referencePath(c), single)) << referencePath(c);
        return;
    }

    const rm::Image reference = readPng(referencePath(c));
    ASSERT_EQ(reference.width, Width) << "no reference picture " << referencePath(c);
    ASSERT_EQ(reference.height, Height);
    const long allowed = static_cast<long>(DifferingShare * Width * Height);
    // Many threads draw the same picture as one.
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const rm::Image picture = threads == 1 ? single : renderPose(c.pose, threads);
        const Difference d = compare(picture, reference);
        EXPECT_LE(d.pixels, allowed) << "largest channel difference " << d.largest;
        if (d.pixels > allowed) writePng(caseName(c) + "-actual.png", picture);
    }
}

constexpr Pose Front{"front", 0.0f, 0.0f};
constexpr Pose Back{"back", 2.5f, 0.0f};
constexpr Pose Close{"close", 0.6f, 45.0f};

INSTANTIATE_TEST_SUITE_P(Houses, SamplePicture,
                         ::testing::Values(Case{"000001", Front}, Case{"000001", Close}, Case{"000002", Front},
                                           Case{"000002", Back}, Case{"000003", Front}, Case{"000003", Back}),
                         [](const auto& info) {
                             std::string name = caseName(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
