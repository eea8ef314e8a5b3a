// The rasterizer's pixel rules: fill rule (no cracks, no seams, no double
// blending), ear clipping on screen, textures (wrap, nearest, bilinear,
// perspective-correct), the triangle set-up itself, and the coarse depth
// that skips hidden triangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "Stage.h"
#include "platform/rm/core/Texture.h"
#include "platform/rm/raster/CoarseDepth.h"
#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/TextureSampler.h"
#include "platform/rm/raster/TriangleRasterizer.h"
#include "platform/rm/raster/TriangleSetup.h"

using rmtest::Rgb;
using rmtest::Stage;

namespace {

TEST(Raster, NoSeamOnATranslucentQuadsDiagonal) {
    // Grey glass over black, covering the picture at odd sub-pixel positions:
    // every covered pixel blends exactly once.
    for (float skew : {0.0f, 0.37f, -1.3f}) {
        Stage s(97, 61);
        s.whiteAmbient();
        auto mb = s.visual();
        rmtest::addPolygon(*mb, {{-0.71f + skew, 0.43f, 2}, {0.83f, 0.51f + skew * 0.1f, 2}, {0.77f, -0.49f, 2},
                                 {-0.66f, -0.38f - skew * 0.2f, 2}},
                           rm::packColor(1, 1, 1, 0.5f));
        s.render();
        int covered = 0;
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x) {
                const Rgb c = s.at(x, y);
                if (c == Rgb{0, 0, 0}) continue;
                ++covered;
                ASSERT_EQ(c, (Rgb{128, 128, 128})) << x << "," << y << " skew " << skew;
            }
        EXPECT_GT(covered, 500);
    }
}

// A grid of n x n quads (shared corners, jittered) covering the centre of the
// picture; with translucent quads a pixel covered twice would show.
void gridOfQuads(rm::MeshBuilder& mb, int n, float alpha, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    std::vector<rm::Vector> p((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const bool edge = i == 0 || j == 0 || i == n || j == n;
            const float d = 1.0f / n;
            p[j * (n + 1) + i] = {-0.8f + 1.6f * (i + (edge ? 0 : jitter(rng) * 0.5f)) * d,
                                  0.8f - 1.6f * (j + (edge ? 0 : jitter(rng) * 0.5f)) * d, 2 + 0.7f * i * d};
        }
    for (const rm::Vector& v : p) mb.addVertex(v);
    const int normal = mb.addNormal(0, 0, 0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            rm::Face f = mb.createFace();
            const int a = j * (n + 1) + i;
            for (int k : {a, a + 1, a + n + 2, a + n + 1}) f.addVertexAndNormalIndexed(k, normal);
            f.setColor(rm::packColor(1, 1, 1, alpha));
        }
}

TEST(Raster, NoCracksBetweenNeighboursAndNoPixelDrawnTwice) {
    for (unsigned seed : {1u, 2u, 3u}) {
        for (float alpha : {1.0f, 0.5f}) {
            Stage s(120, 90);
            s.whiteAmbient();
            s.scene->setSceneBackgroundRGB(0, 0, 0);
            auto mb = s.visual();
            gridOfQuads(*mb, 9, alpha, seed);
            s.render();
            const Rgb expected = alpha == 1.0f ? Rgb{255, 255, 255} : Rgb{128, 128, 128};
            // The grid's outline runs from x/z = -0.8/2 .. 0.8/2.7 roughly; test well inside it.
            for (int y = 30; y < 60; ++y)
                for (int x = 40; x < 76; ++x) ASSERT_EQ(s.at(x, y), expected) << x << "," << y << " seed " << seed;
        }
    }
}

TEST(Raster, TopLeftRuleOwnsEachSharedEdgePixelOnce) {
    // Two triangles sharing a diagonal that passes exactly through pixel centres.
    rm::raster::FrameBuffer fb;
    fb.resize(8, 8);
    fb.clearDepth({0, 0, 8, 8});
    fb.clearColor({0, 0, 8, 8}, 0xFF000000u);
    auto vertex = [](float x, float y) {
        rm::raster::ScreenVertex v;
        v.x = x;
        v.y = y;
        v.depth = 0.5f;
        v.a = 0.5f;
        return v;
    };
    // Square 0.5 .. 6.5 (pixel centres on its edges), split along the diagonal.
    const auto a = vertex(0.5f, 0.5f), b = vertex(6.5f, 0.5f), c = vertex(6.5f, 6.5f), d = vertex(0.5f, 6.5f);
    rm::raster::SetupTriangle t1, t2;
    ASSERT_TRUE(rm::raster::setupTriangle(a, b, c, {0, 0, 8, 8}, t1));
    ASSERT_TRUE(rm::raster::setupTriangle(a, c, d, {0, 0, 8, 8}, t2));
    EXPECT_FALSE(rm::raster::setupTriangle(a, c, b, {0, 0, 8, 8}, t1)) << "counter-clockwise on screen: turned away";
    ASSERT_TRUE(rm::raster::setupTriangle(a, b, c, {0, 0, 8, 8}, t1));
    t1.translucent = t2.translucent = true;
    rm::raster::drawTriangle(t1, fb, {0, 0, 8, 8}, nullptr, rm::raster::widestLanes());
    rm::raster::drawTriangle(t2, fb, {0, 0, 8, 8}, nullptr, rm::raster::widestLanes());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Rgb got = rmtest::rgbOf(fb.color.pixel(x, y));
            // Centres x + 0.5 in [0.5, 6.5): the top and left edges are in, the bottom and right out.
            const bool inside = x <= 5 && y <= 5;
            EXPECT_EQ(got, (inside ? Rgb{128, 128, 128} : Rgb{0, 0, 0})) << x << "," << y;
        }
}

TEST(Raster, ConcaveFacesAreDrawnWithoutFillingTheNotch) {
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    // An L seen from the camera (clockwise): the notch is the top-right quarter.
    rmtest::addPolygon(*mb, {{-2, 2, 5}, {0, 2, 5}, {0, 0, 5}, {2, 0, 5}, {2, -2, 5}, {-2, -2, 5}}, 0xFFFF0000u);
    s.render();
    EXPECT_EQ(s.at(26, 26), (Rgb{255, 0, 0}));  // top-left arm
    EXPECT_EQ(s.at(38, 38), (Rgb{255, 0, 0}));  // bottom-right arm
    EXPECT_EQ(s.at(26, 38), (Rgb{255, 0, 0}));
    EXPECT_EQ(s.at(38, 26), (Rgb{0, 0, 0})) << "the notch";
}

// A 2 x 2 texture: red, green / blue, white (top row first).
std::shared_ptr<rm::Texture> checker(rm::Root& root) {
    return root.createTexture(2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
}

// A square facing the camera filling pixels 16..47 (x/z = -0.5 .. 0.5 at z = 4)
// with texture coordinates u0..u1 left to right and v0..v1 top to bottom.
std::shared_ptr<rm::MeshBuilder> texturedSquare(Stage& s, float u0, float u1, float v0, float v1,
                                                rm::PackedColor color = 0xFFFFFFFFu) {
    auto mb = s.visual();
    rmtest::addFacingRect(*mb, -2, -2, 2, 2, 4, color);
    // Corners: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    mb->setTextureCoordinates(0, u0, v0);
    mb->setTextureCoordinates(1, u1, v0);
    mb->setTextureCoordinates(2, u1, v1);
    mb->setTextureCoordinates(3, u0, v1);
    mb->setTexture(checker(s.root));
    return mb;
}

TEST(Raster, TexturesWrapAndVZeroIsTheTop) {
    Stage s;
    s.whiteAmbient();
    texturedSquare(s, 0, 2, 0, 2);  // two repeats each way: 8 x 8 pixels per texel
    s.render();
    struct Probe {
        int x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {19, 19, {255, 0, 0}},   {27, 19, {0, 255, 0}},   {19, 27, {0, 0, 255}},  {27, 27, {255, 255, 255}},
        {35, 19, {255, 0, 0}},   {43, 43, {255, 255, 255}}, {35, 43, {0, 0, 255}}, {43, 35, {0, 255, 0}},
    };
    for (const Probe& p : probes) EXPECT_EQ(s.at(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(Raster, NegativeTextureCoordinatesWrapToo) {
    Stage s;
    s.whiteAmbient();
    texturedSquare(s, -1, 1, -3, -1);
    s.render();
    EXPECT_EQ(s.at(19, 19), (Rgb{255, 0, 0}));
    EXPECT_EQ(s.at(27, 19), (Rgb{0, 255, 0}));
    EXPECT_EQ(s.at(19, 27), (Rgb{0, 0, 255}));
}

TEST(Raster, TheTextureIsModulatedByTheLitFaceColour) {
    Stage s;
    s.scene->addLight(s.root.createLightRGB(rm::LightKind::Ambient, 0.5f, 0.5f, 0.5f));
    texturedSquare(s, 0, 2, 0, 2, rm::packColor(1, 0.5f, 1, 1));
    s.render();
    EXPECT_TRUE(rmtest::near(s.at(27, 27), {128, 64, 128}, 1)) << rmtest::show(s.at(27, 27));
    EXPECT_TRUE(rmtest::near(s.at(19, 19), {128, 0, 0}, 1));
}

TEST(Raster, BilinearFilteringBlendsNeighbouringTexels) {
    // One repeat over 32 pixels: texel centres at pixels 23.5 and 39.5 (x), likewise y.
    Stage s;
    s.whiteAmbient();
    s.device->setTextureQuality(rm::texture_quality::Linear);
    texturedSquare(s, 0, 1, 0, 1);
    s.render();
    // Texel centres lie at pixel 23.5 and 39.5 each way: pixel 23 is nearly the red texel.
    const Rgb nearRed = s.at(23, 23);
    EXPECT_GT(nearRed.r, 235);
    EXPECT_LT(nearRed.g, 20);
    EXPECT_LT(nearRed.b, 20);
    // Half way between red and green: both about half.
    const Rgb between = s.at(31, 23);
    EXPECT_TRUE(between.r > 110 && between.r < 160 && between.g > 100 && between.g < 150 && between.b < 20)
        << rmtest::show(between);
    // At the left edge (u near 0) red mixes with green, its neighbour across the wrap.
    const Rgb wrapped = s.at(16, 23);
    EXPECT_TRUE(wrapped.r > 110 && wrapped.r < 160 && wrapped.g > 100 && wrapped.g < 150) << rmtest::show(wrapped);
    // The middle mixes all four texels.
    EXPECT_TRUE(rmtest::near(s.at(31, 31), {128, 120, 120}, 10)) << rmtest::show(s.at(31, 31));
    // Nearest filtering shows no mixing there.
    s.device->setTextureQuality(rm::texture_quality::Nearest);
    s.render();
    EXPECT_EQ(s.at(31, 23), (Rgb{255, 0, 0}));
}

TEST(Raster, BilinearSamplesRoundToNearest) {
    // Two texels, black and white: along u every sample is the exact blend rounded.
    const rm::Texture tex(2, 1, {0xFF000000u, 0xFFFFFFFFu});
    for (int step = 0; step <= 256; ++step) {
        const float u = 0.25f + 0.5f * static_cast<float>(step) / 256.0f;  // black centre .. white centre
        const int got = static_cast<int>(rm::raster::sampleBilinear(rm::raster::TextureView(tex), u, 0.5f) & 0xFF);
        const double exact = 255.0 * std::floor((u * 2.0f - 0.5f) * 256.0f) / 256.0;
        EXPECT_LE(std::abs(got - exact), 0.5 + 1e-9) << "u " << u << " got " << got;
    }
}

TEST(Raster, BilinearSamplesBlendTheFourWrappedNeighbours) {
    // An odd-sized texture of random texels, sampled over more than one repeat
    // each way (every edge and corner wraps): each sample is near the exact
    // blend of the four texel centres around it, found here by plain wrapping;
    // also after the picture is replaced.
    std::mt19937 random(5);
    auto picture = [&] {
        std::vector<std::uint32_t> p(15);
        for (std::uint32_t& t : p) t = 0xFF000000u | (random() & 0xFFFFFFu);
        return p;
    };
    rm::Texture tex(5, 3, picture());
    for (int round = 0; round < 2; ++round) {
        if (round == 1) tex.setTexels(picture());
        for (int i = 0; i <= 60; ++i)
            for (int j = 0; j <= 36; ++j) {
                const double u = -1.0 + i / 20.0 + 0.013, v = -1.0 + j / 12.0 + 0.007;
                const double px = (u - std::floor(u)) * 5 - 0.5, py = (v - std::floor(v)) * 3 - 0.5;
                const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
                const double ax = px - x0, ay = py - y0;
                const std::uint32_t got = rm::raster::sampleBilinear(rm::raster::TextureView(tex), static_cast<float>(u), static_cast<float>(v));
                for (int shift : {0, 8, 16}) {
                    auto at = [&](int x, int y) { return static_cast<double>((tex.texel((x + 5) % 5, (y + 3) % 3) >> shift) & 0xFF); };
                    const double exact = (1 - ay) * ((1 - ax) * at(x0, y0) + ax * at(x0 + 1, y0)) +
                                         ay * ((1 - ax) * at(x0, y0 + 1) + ax * at(x0 + 1, y0 + 1));
                    // Weights in 1/256 of a texel and two roundings: within 3 levels.
                    ASSERT_NEAR(static_cast<double>((got >> shift) & 0xFF), exact, 3.0)
                        << "round " << round << " u " << u << " v " << v << " channel at bit " << shift;
                }
            }
    }
}

TEST(Raster, BilinearPicturesKeepTheTexturesMeanBrightness) {
    // One repeat of a black and white checker over the whole square: filtered,
    // its pixels average the texels' 127.5; rounding down would darken them.
    Stage s;
    s.whiteAmbient();
    s.device->setTextureQuality(rm::texture_quality::Linear);
    auto mb = texturedSquare(s, 0, 1, 0, 1);
    mb->setTexture(s.root.createTexture(2, 2, {0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u}));
    s.render();
    double sum = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) sum += s.at(x, y).g;
    EXPECT_NEAR(sum / (32 * 32), 127.5, 0.2);
}

TEST(Raster, PerspectiveCorrectStripes) {
    // A floor at y = -1 from z = 1 to z = 41 with v = z: a 1 x 2 texture (white
    // over black) gives a stripe change at every half unit of depth. Pixel row
    // py sees z = 32 / (py + 0.5 - 32) at its centre; affine interpolation would not.
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    rmtest::addPolygon(*mb, {{-20, -1, 1}, {-20, -1, 41}, {20, -1, 41}, {20, -1, 1}}, 0xFFFFFFFFu);
    mb->setTextureCoordinates(0, 0, 1);
    mb->setTextureCoordinates(1, 0, 41);
    mb->setTextureCoordinates(2, 1, 41);
    mb->setTextureCoordinates(3, 1, 1);
    mb->setTexture(s.root.createTexture(1, 2, {0xFFFFFFFFu, 0xFF000000u}));
    s.render();
    int checked = 0;
    for (int py = 33; py < 64; ++py) {
        const double z = 32.0 / (py + 0.5 - 32.0);
        const double frac = z - std::floor(z);
        if (std::fabs(frac - 0.5) < 0.08 || frac < 0.08 || frac > 0.92) continue;  // too near a change
        const Rgb expected = frac < 0.5 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        EXPECT_EQ(s.at(32, py), expected) << "row " << py << " z " << z;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(Raster, EightLanesDrawTheVeryPicturesOfFour) {
    // Random triangles of every kind (plain, bilinear textured, translucent,
    // wrapping and negative coordinates, spans of every length against the
    // tile's edges) into a tile inside a larger picture: both widths give the
    // same colours and depths, bit for bit, and leave the pixels beyond the tile alone.
    if (rm::raster::widestLanes() != rm::raster::Lanes::Eight) GTEST_SKIP() << "the processor has no AVX2";
    const rm::Texture texture(5, 3, {0xFF102030u, 0xFFF0E0D0u, 0xFF808080u, 0xFF00FF00u, 0xFFFF0000u,
                                     0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF7F3F1Fu, 0xFF1F3F7Fu,
                                     0xFFABCDEFu, 0xFF123456u, 0xFF654321u, 0xFFFEDCBAu, 0xFF0F0F0Fu});
    const rm::raster::Rect tile{8, 4, 8 + 37, 4 + 29};
    std::mt19937 random(13);
    std::uniform_real_distribution<float> coordinate(0.0f, 53.0f), unit(0.0f, 1.0f), repeat(-3.0f, 3.0f);
    rm::raster::FrameBuffer four, eight;
    for (rm::raster::FrameBuffer* fb : {&four, &eight}) {
        fb->resize(53, 41);
        fb->clearColor({0, 0, 53, 41}, 0xFF5A5A5Au);
        fb->clearDepth({0, 0, 53, 41});
    }
    int drawn = 0;
    for (int i = 0; i < 400; ++i) {
        rm::raster::ScreenVertex v[3];
        for (rm::raster::ScreenVertex& c : v) {
            c.x = coordinate(random);
            c.y = coordinate(random) * 0.8f;
            c.depth = unit(random);
            c.invW = 0.2f + unit(random);
            c.r = unit(random) * 1.2f;
            c.g = unit(random);
            c.b = unit(random);
            c.a = unit(random);
            c.u = repeat(random);
            c.v = repeat(random);
        }
        rm::raster::SetupTriangle t;
        const rm::raster::Rect picture{0, 0, 53, 41};
        if (!rm::raster::setupTriangle(v[0], v[1], v[2], picture, t) &&
            !rm::raster::setupTriangle(v[0], v[2], v[1], picture, t))
            continue;
        t.texture = i % 3 == 0 ? nullptr : &texture;
        t.translucent = i % 4 == 1;
        ++drawn;
        rm::raster::drawTriangle(t, four, tile, nullptr, rm::raster::Lanes::Four);
        rm::raster::drawTriangle(t, eight, tile, nullptr, rm::raster::Lanes::Eight);
    }
    EXPECT_GT(drawn, 300);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 53; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * 53 + x;
            ASSERT_EQ(four.color.pixels[at], eight.color.pixels[at]) << x << ", " << y;
            ASSERT_EQ(four.depth[at], eight.depth[at]) << x << ", " << y;
            const bool inTile = x >= tile.x0 && x < tile.x1 && y >= tile.y0 && y < tile.y1;
            if (!inTile) {
                ASSERT_EQ(eight.color.pixels[at], 0xFF5A5A5Au) << x << ", " << y;
            }
        }
}

TEST(Raster, ColoursFarOutOfRangeCountAsTheirNearestEnd) {
    // Corner colours far beyond 0 .. 1 (as a sliver's planes can reach at its
    // far pixels): full or none, in every width of span alike, opaque or blended.
    const rm::raster::Rect tile{0, 0, 13, 11};
    for (const bool translucent : {false, true}) {
        for (const rm::raster::Lanes lanes : {rm::raster::Lanes::Four, rm::raster::widestLanes()}) {
            rm::raster::FrameBuffer fb;
            fb.resize(13, 11);
            fb.clearColor(tile, 0xFF000000u);
            fb.clearDepth(tile);
            rm::raster::ScreenVertex v[3];
            v[0].x = -20, v[0].y = -20, v[1].x = 60, v[1].y = -20, v[2].x = -20, v[2].y = 60;
            for (rm::raster::ScreenVertex& c : v) {
                c.depth = 0.5f;
                c.r = 1e10f;
                c.g = -1e10f;
                c.b = 0.5f;
                c.a = 1e10f;
            }
            rm::raster::SetupTriangle t;
            ASSERT_TRUE(rm::raster::setupTriangle(v[0], v[1], v[2], tile, t) ||
                        rm::raster::setupTriangle(v[0], v[2], v[1], tile, t));
            t.translucent = translucent;
            rm::raster::drawTriangle(t, fb, tile, nullptr, lanes);
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 13; ++x)
                    ASSERT_EQ(fb.color.pixels[static_cast<std::size_t>(y) * 13 + x], 0xFFFF0080u)
                        << x << ", " << y << (translucent ? " blended" : " opaque");
        }
    }
}

TEST(Raster, SpansHoldExactlyThePixelCentresInsideEveryEdge) {
    // Triangles of every size (up to far past the picture), slivers, level
    // and upright edges, corners on whole and half pixels, inside and across
    // the borders of a tile and of a tile only six pixels wide: each row's span
    // and the pixels drawn are those whose centres every edge function of the
    // set-up keeps, pixel by pixel.
    const rm::raster::Rect tiles[] = {{16, 8, 16 + 64, 8 + 40}, {40, 4, 46, 4 + 50}}, picture{0, 0, 100, 60};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(0.0f, 100.0f), unit(0.0f, 1.0f);
    const float sizes[] = {1.5f, 4.0f, 12.0f, 90.0f, 6000.0f};
    int drawn = 0;
    for (int i = 0; i < 5000; ++i) {
        const float size = sizes[i % 5];
        const rm::raster::Rect& tile = tiles[i % 2];
        rm::raster::ScreenVertex v[3];
        const float x = place(random), y = place(random) * 0.6f;
        for (rm::raster::ScreenVertex& c : v) {
            c.x = x + (unit(random) - 0.5f) * size;
            c.y = y + (unit(random) - 0.5f) * size;
            c.depth = 0.5f;
            if (i % 3 == 1) c.x = std::round(c.x * 2) / 2, c.y = std::round(c.y * 2) / 2;
        }
        if (i % 7 == 2) v[1].y = v[0].y;  // a level edge
        if (i % 7 == 3) v[2].x = v[1].x;  // an upright one
        rm::raster::SetupTriangle t;
        if (!rm::raster::setupTriangle(v[0], v[1], v[2], picture, t) &&
            !rm::raster::setupTriangle(v[0], v[2], v[1], picture, t))
            continue;
        rm::raster::FrameBuffer fb;
        fb.resize(100, 60);
        fb.clearDepth(picture);
        rm::raster::RowSpans spans;
        rm::raster::drawTriangle(t, fb, tile, &spans, rm::raster::widestLanes());
        ++drawn;
        for (int y = tile.y0; y < tile.y1; ++y)
            for (int x = tile.x0; x < tile.x1; ++x) {
                bool inside = true;
                for (int e = 0; e < 3; ++e) inside = inside && t.A[e] * x + t.B[e] * y + t.C[e] >= 0;
                const int r = y - spans.y0;
                const bool inSpan = r >= 0 && r < spans.rows && x >= spans.lo[r] && x <= spans.hi[r];
                ASSERT_EQ(inSpan, inside) << "triangle " << i << " at " << x << ", " << y;
                ASSERT_EQ(fb.depth[static_cast<std::size_t>(y) * 100 + x] > 0.0f, inside)
                    << "triangle " << i << " at " << x << ", " << y;
            }
    }
    EXPECT_GT(drawn, 3500);
}

TEST(Raster, ATileTallerThanTheSpansItReportsIsRefused) {
    // The span list and the coarse depth hold one tile of 64 x 64: a taller or
    // wider one would be written past their ends.
    rm::raster::FrameBuffer fb;
    fb.resize(64, 100);
    const rm::raster::Rect tall{0, 0, 64, 100}, wide{0, 0, 65, 64};
    rm::raster::ScreenVertex v[3];
    v[0].x = 0, v[0].y = 0, v[1].x = 60, v[1].y = 0, v[2].x = 0, v[2].y = 99;
    for (rm::raster::ScreenVertex& c : v) c.depth = 0.5f;
    rm::raster::SetupTriangle t;
    ASSERT_TRUE(rm::raster::setupTriangle(v[0], v[1], v[2], tall, t) || rm::raster::setupTriangle(v[0], v[2], v[1], tall, t));
    rm::raster::RowSpans spans;
    EXPECT_THROW(rm::raster::drawTriangle(t, fb, tall, &spans, rm::raster::widestLanes()), std::invalid_argument);
    EXPECT_NO_THROW(rm::raster::drawTriangle(t, fb, tall, nullptr, rm::raster::widestLanes()));  // nothing reported
    rm::raster::CoarseDepth coarse;
    EXPECT_THROW(coarse.reset(tall), std::invalid_argument);
    EXPECT_THROW(coarse.reset(wide), std::invalid_argument);
    EXPECT_NO_THROW(coarse.reset({64, 36, 128, 100}));
}

namespace coarse {

using rm::raster::CoarseDepth;
using rm::raster::FrameBuffer;
using rm::raster::Rect;
using rm::raster::RowSpans;
using rm::raster::SetupTriangle;

rm::raster::ScreenVertex at(float x, float y, float depth) {
    rm::raster::ScreenVertex v;
    v.x = x;
    v.y = y;
    v.depth = depth;
    return v;
}

// A tile drawn as the pipeline draws it: skipped when hidden, else drawn and noted.
struct Tile {
    Rect rect;
    FrameBuffer fb;
    CoarseDepth coarse;
    explicit Tile(Rect r) : rect(r) {
        fb.resize(r.x1, r.y1);
        fb.clearDepth(r);
        coarse.reset(r);
    }
    // False when the triangle was skipped as hidden: its blocks found as when
    // binned, then tested as the tile comes to it.
    bool draw(const SetupTriangle& t) {
        const rm::raster::TriangleBounds inside{std::max(t.minX, rect.x0), std::max(t.minY, rect.y0),
                                                std::min(t.maxX, rect.x1 - 1), std::min(t.maxY, rect.y1 - 1),
                                                t.nearest};
        if (inside.minX > inside.maxX || inside.minY > inside.maxY) return false;  // not in the tile's bin
        const CoarseDepth::BlockBox blocks = CoarseDepth::inTile(CoarseDepth::blockSpan(inside, rect.x0, rect.y0), 0, 0);
        if (coarse.hides(blocks, t.nearest)) return false;
        RowSpans spans;
        rm::raster::drawTriangle(t, fb, rect, &spans, rm::raster::widestLanes());
        coarse.update(t, spans);
        return true;
    }
    // A clockwise rectangle at one depth as two triangles; false when either was skipped.
    bool rectangle(float x0, float y0, float x1, float y1, float depth) {
        SetupTriangle a, b;
        EXPECT_TRUE(rm::raster::setupTriangle(at(x0, y0, depth), at(x1, y0, depth), at(x1, y1, depth), rect, a));
        EXPECT_TRUE(rm::raster::setupTriangle(at(x0, y0, depth), at(x1, y1, depth), at(x0, y1, depth), rect, b));
        const bool drewA = draw(a), drewB = draw(b);
        return drewA && drewB;
    }
};

TEST(CoarseDepth, NeverSkipsATriangleThatWouldChangeAPixel) {
    // Random triangles of every size and slant in random order: each one skipped
    // as hidden is drawn anyway on a copy, which must come out unchanged.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-8.0f, 72.0f), depth(0.05f, 0.95f);
    int skipped = 0;
    for (const Rect r : {Rect{0, 0, 64, 64}, Rect{64, 0, 101, 29}}) {
        Tile tile(r);
        for (int i = 0; i < 3000; ++i) {
            const float x = r.x0 + pos(rng) * r.width() / 64, y = r.y0 + pos(rng) * r.height() / 64;
            const float size = i % 3 == 0 ? 40.0f : 6.0f;
            SetupTriangle t;
            if (!rm::raster::setupTriangle(at(x, y, depth(rng)), at(x + size * depth(rng), y + size * depth(rng), depth(rng)),
                                           at(x - size * depth(rng), y + size * depth(rng), depth(rng)), r, t))
                continue;
            if (tile.draw(t)) continue;
            ++skipped;
            FrameBuffer copy = tile.fb;
            rm::raster::drawTriangle(t, copy, r, nullptr, rm::raster::widestLanes());
            ASSERT_EQ(copy.depth, tile.fb.depth) << "triangle " << i << " was skipped but shows";
        }
    }
    EXPECT_GT(skipped, 200) << "too few skipped to show anything";
}

TEST(CoarseDepth, SkipsWhatANearerCoverHides) {
    struct Case {
        const char* what;
        Rect tile;
        float coverX1;  // the near cover spans x 0 .. coverX1, all rows
        bool farLayerFirst;
        bool hidden;
    };
    const Case cases[] = {
        {"whole tile covered", {0, 0, 16, 16}, 16, false, true},
        {"a nearer layer over a farther one", {0, 0, 16, 16}, 16, true, true},
        {"a tile that ends inside its blocks", {0, 0, 12, 12}, 12, true, true},
        {"one column of pixels left open", {0, 0, 16, 16}, 15, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tile tile(c.tile);
        const float h = static_cast<float>(c.tile.y1);
        if (c.farLayerFirst) {
            ASSERT_TRUE(tile.rectangle(0, 0, 16, h, 0.2f));
        }
        ASSERT_TRUE(tile.rectangle(0, 0, c.coverX1, h, 0.8f));
        EXPECT_EQ(!tile.rectangle(1, 1, 11, 11, 0.5f), c.hidden);
        EXPECT_TRUE(tile.rectangle(1, 1, 11, 11, 0.9f)) << "a nearer one is never skipped";
    }
}

}  // namespace coarse

}  // namespace
