// Pixel facts of whole renders: background, a face, culling, depth order,
// glass, clipping, lighting, flat quality.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "Stage.h"

using rmtest::Rgb;
using rmtest::Stage;

namespace {

// Builds a small scene per case, renders it once and checks chosen pixels against colours worked
// out by hand. A case makes its own Stage, so no faces, lights or settings carry over, and scene,
// lights and faces must be in place before render(), since at() reads the finished image. On the
// default 64 by 64 stage a point lands at 32 + 32 * x/z across and 32 - 32 * y/z down. Exact
// comparison is used where the colour must come through unchanged, near() mostly where blending or
// lighting rounds it.
constexpr rm::PackedColor Red = 0xFFFF0000u;
constexpr rm::PackedColor Green = 0xFF00FF00u;
constexpr rm::PackedColor White = 0xFFFFFFFFu;

TEST(Render, BackgroundOfAnEmptyScene) {
    struct Case {
        float r, g, b;
        Rgb expected;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0}},
        {0.2f, 0.4f, 0.6f, {51, 102, 153}},
        {1, 1, 1, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        Stage s;
        s.scene->setSceneBackgroundRGB(c.r, c.g, c.b);
        s.render();
        for (auto [x, y] : {std::pair{0, 0}, {32, 32}, {63, 63}, {10, 50}}) EXPECT_EQ(s.at(x, y), c.expected);
        // at() goes through rgbOf(), which drops the top byte, so alpha has to be checked on the
        // raw pixel.
        EXPECT_EQ(s.device->image().pixel(5, 5) >> 24, 0xFFu) << "opaque for Format_RGB32";
    }
}

TEST(Render, ARedFaceAtTheCentreAndOneTurnedAwayIsCulled) {
    struct Case {
        bool turnedAway;
        Rgb centre;
    };
    for (const Case& c : {Case{false, {255, 0, 0}}, Case{true, {0, 0, 255}}}) {
        Stage s;
        s.whiteAmbient();
        // Blue differs from both the red face and black, so a culled face (blue) can't be confused
        // with one drawn unlit (black).
        s.scene->setSceneBackgroundRGB(0, 0, 1);
        auto mb = s.visual();
        // The same four corners in the opposite order: anticlockwise as the camera sees them,
        // which makes this the back of the face.
        if (c.turnedAway)
            rmtest::addPolygon(*mb, {{-1, -1, 10}, {1, -1, 10}, {1, 1, 10}, {-1, 1, 10}}, Red);
        else
            rmtest::addFacingRect(*mb, -1, -1, 1, 1, 10, Red);
        s.render();
        EXPECT_EQ(s.at(32, 32), c.centre);
        EXPECT_EQ(s.at(2, 2), (Rgb{0, 0, 255})) << "outside the face";
        // The face spans x/z = +-0.1: pixels 28.8 .. 35.2, so 29..34 are inside.
        EXPECT_EQ(s.at(29, 32), c.centre);
        EXPECT_EQ(s.at(34, 32), c.centre);
        // Coverage goes by pixel centres: 28.5 lies left of the edge at 28.8 and 35.5 right of the
        // one at 35.2, so both pixels stay background although the face touches them.
        EXPECT_EQ(s.at(28, 32), (Rgb{0, 0, 255}));
        EXPECT_EQ(s.at(35, 32), (Rgb{0, 0, 255}));
    }
}

TEST(Render, DepthOrderInBothSubmissionOrders) {
    for (bool nearFirst : {true, false}) {
        for (bool separateVisuals : {false, true}) {
            Stage s;
            s.whiteAmbient();
            auto mb = s.visual();
            // Without a separate visual, second is the same mesh as mb, so the loop covers depth
            // order both inside one mesh and between two.
            auto second = separateVisuals ? s.visual() : mb;
            if (nearFirst) {
                rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, Green);
                rmtest::addFacingRect(*second, -4, -4, 4, 4, 10, Red);
            } else {
                rmtest::addFacingRect(*mb, -4, -4, 4, 4, 10, Red);
                rmtest::addFacingRect(*second, -1, -1, 1, 1, 5, Green);
            }
            s.render();
            EXPECT_EQ(s.at(32, 32), (Rgb{0, 255, 0})) << nearFirst << separateVisuals;
            // The near face reaches 32 * 1/5 = 6.4 pixels from the centre and the far one 32 *
            // 4/10 = 12.8. Row 22 is 9.5 pixels up, so only the far face covers it.
            EXPECT_EQ(s.at(32, 22), (Rgb{255, 0, 0})) << "the far face around the near one";
        }
    }
}

TEST(Render, GlassOverAKnownColourWhateverTheOrder) {
    struct Case {
        float alpha;
        Rgb expected;  // white glass over red
    };
    // Red stays 255 in both layers; green and blue come from the glass alone, 255 * alpha: 0.2
    // gives 51 and 0.8 gives 204. Alpha 0 must leave the red untouched.
    const Case cases[] = {{0.5f, {255, 128, 128}}, {0.2f, {255, 51, 51}}, {0.8f, {255, 204, 204}}, {0.0f, {255, 0, 0}}};
    for (const Case& c : cases) {
        for (bool glassFirst : {true, false}) {
            Stage s;
            s.whiteAmbient();
            auto mb = s.visual();
            const rm::PackedColor glass = rm::packColor(1, 1, 1, c.alpha);
            if (glassFirst) rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, glass);
            rmtest::addFacingRect(*mb, -4, -4, 4, 4, 10, Red);
            if (!glassFirst) rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, glass);
            s.render();
            EXPECT_TRUE(rmtest::near(s.at(32, 32), c.expected, 1))
                << c.alpha << " " << glassFirst << " " << rmtest::show(s.at(32, 32));
            EXPECT_EQ(s.at(32, 22), (Rgb{255, 0, 0}));
        }
    }
}

TEST(Render, ThousandsOfPanesOfGlassBlendBackToFrontWhateverTheOrder) {
    // More translucent triangles than one run of binning takes, in no order.
    // Each pane's alpha is 254 of 255, so each all but covers what lies behind
    // it: the nearest (red, small) shows at the centre, the next (blue) around it.
    constexpr int Panes = 6000;
    std::vector<int> order(Panes);
    std::iota(order.begin(), order.end(), 0);
    // The seed is fixed, but std::shuffle may order differently in another standard library; the
    // expected colours don't depend on the order.
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    // k is the depth rank, not the place in the submission order: pane k lies at 10 + 0.001 * k,
    // so pane 0 is nearest wherever the shuffle puts it.
    for (int k : order) {
        const float h = k == 0 ? 1.0f : k == 1 ? 2.5f : 4.0f;
        const rm::PackedColor c = k == 0 ? rm::packColor(1, 0, 0, 254.0f / 255)
                                : k == 1 ? rm::packColor(0, 0, 1, 254.0f / 255)
                                         : rm::packColor(0, (k % 7) / 7.0f, 0.5f, 254.0f / 255);
        rmtest::addFacingRect(*mb, -h, -h, h, h, 10.0f + 0.001f * static_cast<float>(k), c);
    }
    s.render();
    EXPECT_TRUE(rmtest::near(s.at(32, 32), {255, 0, 0}, 2)) << rmtest::show(s.at(32, 32));
    // Row 26 is 5.5 pixels above the centre: outside the red pane (3.2 pixels) and inside the blue
    // one (8). What lies behind shows through by 1/255, about one level per channel, which the
    // tolerance of 2 takes in.
    EXPECT_TRUE(rmtest::near(s.at(32, 26), {0, 0, 255}, 2)) << rmtest::show(s.at(32, 26));
}

TEST(Render, TwoPanesOfGlassBlendBackToFrontWhateverTheOrder) {
    // Blue pane (0.5) in front of a green pane (0.5) in front of white:
    // green over white = (0.5, 1, 0.5), blue over that = (0.25, 0.5, 0.75).
    for (int order = 0; order < 6; ++order) {
        Stage s;
        s.whiteAmbient();
        auto mb = s.visual();
        // Each row is one submission order of the three faces; the number k fixes a face's colour
        // and depth, so only the order changes.
        const int perm[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int k : perm[order]) {
            if (k == 0) rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, rm::packColor(0, 0, 1, 0.5f));
            if (k == 1) rmtest::addFacingRect(*mb, -2, -2, 2, 2, 7, rm::packColor(0, 1, 0, 0.5f));
            if (k == 2) rmtest::addFacingRect(*mb, -4, -4, 4, 4, 10, White);
        }
        s.render();
        // Blending in the wrong order would show: green over blue over white gives about (64, 191,
        // 128), with green and blue exchanged.
        EXPECT_TRUE(rmtest::near(s.at(32, 32), {64, 128, 191}, 2)) << order << rmtest::show(s.at(32, 32));
    }
}

TEST(Render, TranslucentFacesBehindAnOpaqueOneAreHidden) {
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, Red);
    // Submitted after the opaque face, so it must still be tested against that face's depth.
    // Blended regardless, the centre would be about (128, 0, 128).
    rmtest::addFacingRect(*mb, -2, -2, 2, 2, 8, rm::packColor(0, 0, 1, 0.5f));
    s.render();
    EXPECT_EQ(s.at(32, 32), (Rgb{255, 0, 0}));
}

TEST(Render, NearAndFarClipping) {
    // A floor y = -1 running from z = 0.5 to z = 150, seen with front 2, back 50:
    // pixel row py has its centre at z = 32 / (py + 0.5 - 32).
    Stage s;
    s.whiteAmbient();
    s.viewport->setFront(2.0f);
    // Field moves together with front to keep their ratio at 1; changing front alone would alter
    // the view angle and the row formula above would no longer hold.
    s.viewport->setField(2.0f);
    s.viewport->setBack(50.0f);
    s.scene->setSceneBackgroundRGB(0, 0, 1);
    auto mb = s.visual();
    // One face crosses both planes, so it has to be cut at each end and its middle kept. Its
    // corners run clockwise as seen from above, where the camera is.
    rmtest::addPolygon(*mb, {{-50, -1, 0.5f}, {-50, -1, 150}, {50, -1, 150}, {50, -1, 0.5f}}, Red);
    s.render();
    struct Row {
        int y;
        Rgb expected;
    };
    // Rows 50 and 47 bracket the front plane at z = 2, rows 33 and 32 the back plane at z = 50.
    // For row 47, z = 32 / 15.5 = 2.06.
    const Row rows[] = {
        {63, {0, 0, 255}},  // z = 1.02: before the front plane
        {50, {0, 0, 255}},  // z = 1.73
        {47, {255, 0, 0}},  // z = 2.06
        {40, {255, 0, 0}},  // z = 3.8
        {33, {255, 0, 0}},  // z = 21
        {32, {0, 0, 255}},  // z = 64: beyond the back plane
        {20, {0, 0, 255}},  // above the horizon
    };
    for (const Row& r : rows) EXPECT_EQ(s.at(32, r.y), r.expected) << "row " << r.y;
}

TEST(Render, FacesWhollyBeforeTheFrontOrBeyondTheBackAreNotDrawn) {
    // The Stage's planes are at 1 and 100, one depth on the wrong side of each.
    for (float depth : {0.5f, 150.0f}) {
        Stage s;
        s.whiteAmbient();
        auto mb = s.visual();
        // Half extent equal to depth gives x/z = +-1, which fills the view at either depth, so
        // only the depth planes can remove the face.
        rmtest::addFacingRect(*mb, -depth, -depth, depth, depth, depth, Red);
        s.render();
        EXPECT_EQ(s.at(32, 32), (Rgb{0, 0, 0})) << depth;
    }
}

TEST(Render, AFaceReachingOutOfTheSidesIsClippedNotLost) {
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    // The corners land 1600 pixels from the centre, all off the screen; dropping a face because no
    // corner is visible would fail here.
    rmtest::addFacingRect(*mb, -500, -500, 500, 500, 10, Red);
    s.render();
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}}) EXPECT_EQ(s.at(x, y), (Rgb{255, 0, 0}));
}

// A square facing the camera whose normals are generated, lit by an ambient
// light and one directional light.
struct LitCase {
    const char* what;
    bool generate;          // generate normals (else they stay zero)
    // The way the light travels, not the way towards it: (0, 0, 1) shines from the camera into the
    // picture.
    rm::Vector lightDirection;
    Rgb expected;
};

TEST(Render, LightingEquation) {
    const float s60 = std::sin(std::numbers::pi_v<float> / 3), c60 = std::cos(std::numbers::pi_v<float> / 3);
    // Face colour (1, 0.5, 0.25); ambient 0.2; directional 0.5 grey.
    // lit = colour * (0.2 + 0.5 * max(0, n . -d)), n = (0, 0, -1).
    const LitCase cases[] = {
        {"head on", true, {0, 0, 1}, {179, 89, 45}},                 // 0.7
        {"at 60 degrees", true, {0, -s60, c60}, {115, 57, 29}},      // 0.2 + 0.25 = 0.45
        {"from behind", true, {0, 0, -1}, {51, 26, 13}},             // ambient only
        {"zero normal", false, {0, 0, 1}, {51, 26, 13}},             // ambient only
    };
    for (const LitCase& c : cases) {
        Stage s;
        s.scene->addLight(s.root.createLightRGB(rm::LightKind::Ambient, 0.2f, 0.2f, 0.2f));
        auto light = s.root.createLightRGB(rm::LightKind::Directional, 0.5f, 0.5f, 0.5f);
        auto lightFrame = s.root.createFrame(s.scene);
        // The up vector must not run along the direction, or it would fix no roll for the frame.
        // At 60 degrees y is -0.87, still under 0.9, so y stays up.
        const rm::Vector up = std::fabs(c.lightDirection.y) > 0.9f ? rm::Vector{0, 0, 1} : rm::Vector{0, 1, 0};
        // The direction comes from the orientation of the frame that holds the light, so the light
        // gets a frame of its own.
        lightFrame->setOrientation(nullptr, c.lightDirection, up);
        lightFrame->addLight(light);
        auto mb = s.visual();
        rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, rm::packColor(1, 0.5f, 0.25f, 1));
        // addFacingRect leaves zero normals; without this step n . -d is 0 and only the ambient
        // part remains.
        if (c.generate) mb->generateNormals(0, 0);
        s.render();
        EXPECT_TRUE(rmtest::near(s.at(32, 32), c.expected, 1)) << c.what << " " << rmtest::show(s.at(32, 32));
    }
}

TEST(Render, LightsAddUpAndClampAtWhite) {
    Stage s;
    s.scene->addLight(s.root.createLightRGB(rm::LightKind::Ambient, 0.6f, 0.6f, 0.6f));
    s.scene->addLight(s.root.createLightRGB(rm::LightKind::Ambient, 0.6f, 0.0f, 0.3f));
    auto mb = s.visual();
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, rm::packColor(1, 1, 1, 1));
    s.render();
    // Red sums to 1.2 and clamps to 255 instead of wrapping; green is 0.6 (153) and blue 0.6 + 0.3
    // = 0.9 (230).
    EXPECT_TRUE(rmtest::near(s.at(32, 32), {255, 153, 230}, 1)) << rmtest::show(s.at(32, 32));
}

TEST(Render, GouraudBlendsCornerLightAndFlatQualityDoesNot) {
    // A face whose left corners point at the light and whose right corners point away.
    for (bool flat : {false, true}) {
        Stage s;
        s.device->setQuality(flat ? rm::quality::Flat : rm::quality::Gouraud);
        auto light = s.root.createLightRGB(rm::LightKind::Directional, 1, 1, 1);
        auto lightFrame = s.root.createFrame(s.scene);
        lightFrame->setOrientation(nullptr, {0, 0, 1}, {0, 1, 0});
        lightFrame->addLight(light);
        auto mb = s.visual();
        // No colour is set on this face: the expected 255 under full light relies on a new face
        // being white.
        rm::Face f = mb->createFace();
        // These normals only shade. Culling goes by the corner order, so the corners whose normal
        // points away don't hide the face.
        const int toward = mb->addNormal(0, 0, -1), away = mb->addNormal(0, 0, 1);
        // Must stay the first corner added: flat quality takes the whole face's colour from it,
        // and a corner with the away normal would turn the face black.
        f.addVertexAndNormalIndexed(mb->addVertex(-3, 3, 5), toward);
        f.addVertexAndNormalIndexed(mb->addVertex(3, 3, 5), away);
        f.addVertexAndNormalIndexed(mb->addVertex(3, -3, 5), away);
        f.addVertexAndNormalIndexed(mb->addVertex(-3, -3, 5), toward);
        s.render();
        const Rgb left = s.at(16, 32), mid = s.at(32, 32), right = s.at(47, 32);
        if (flat) {
            EXPECT_EQ(left, mid);
            EXPECT_EQ(mid, right);
            EXPECT_EQ(left, (Rgb{255, 255, 255})) << "corner 0's colour";
        } else {
            EXPECT_GT(left.r, mid.r);
            EXPECT_GT(mid.r, right.r);
            // Pixel 32's centre lies 51.3% of the way from the left corners (x = 12.8) to the right (51.2).
            EXPECT_TRUE(rmtest::near(mid, {124, 124, 124}, 1)) << rmtest::show(mid);
        }
    }
}

TEST(Render, LightingOffShowsTheFaceColour) {
    Stage s;
    // No light is in the scene, so with lighting on the face would come out black. The shade and
    // fill modes are given too, as the value sets the whole quality.
    s.device->setQuality(rm::quality::ShadeGouraud | rm::quality::LightOff | rm::quality::FillSolid);
    auto mb = s.visual();
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, rm::packColor(0.4f, 0.6f, 0.8f, 1));
    s.render();
    EXPECT_EQ(s.at(32, 32), (Rgb{102, 153, 204}));
}

TEST(Render, AMaterialAddsAHighlight) {
    for (bool shiny : {false, true}) {
        Stage s;
        auto light = s.root.createLightRGB(rm::LightKind::Directional, 0.5f, 0.5f, 0.5f);
        auto lightFrame = s.root.createFrame(s.scene);
        lightFrame->setOrientation(nullptr, {0, 0, 1}, {0, 1, 0});
        lightFrame->addLight(light);
        auto mb = s.visual();
        // The face reaches just 0.64 pixels from the centre, so the directions from its corners to
        // the camera hardly differ and n = h nearly holds over all of it.
        rmtest::addFacingRect(*mb, -0.1f, -0.1f, 0.1f, 0.1f, 5, rm::packColor(0.5f, 0.5f, 0.5f, 1));
        mb->generateNormals(0, 0);
        // The highlight isn't multiplied by the face's colour: 0.25 + 0.5 = 0.75 gives 191.
        if (shiny) mb->setMaterial(s.root.createMaterial(50));
        s.render();
        // Diffuse 0.25; the highlight at the centre (n = h) adds 0.5.
        EXPECT_TRUE(rmtest::near(s.at(32, 32), shiny ? Rgb{191, 191, 191} : Rgb{64, 64, 64}, 2))
            << rmtest::show(s.at(32, 32));
    }
}

TEST(Render, AmongManyFacesInOneTileTheNearestShowsAndTiesGoToTheFirstSubmitted) {
    // Enough faces in one tile that its order of them is a real sort. Depths
    // 12, 10, 14 in turn, every fourth face narrower, one small face nearest.
    struct Face {
        float halfWidth, depth;  // halfWidth: at depth 10 (the same size on the screen at any depth)
    };
    std::vector<Face> faces;
    // i % 3 picks the depth (0: 12, 1: 10, 2: 14) and i % 4 == 1 the narrow width. Face 1 is thus
    // the first at depth 10, but narrow, and face 4 the first wide one there.
    for (int i = 0; i < 120; ++i) faces.push_back({i % 4 == 1 ? 2.0f : 3.0f, 12.0f - 2.0f * (i % 3 == 1) + 2.0f * (i % 3 == 2)});
    faces[77] = {0.5f, 8.0f};
    // Red rises about two levels per index, so each face has its own colour and a pixel tells
    // which face won. Dividing by 128 keeps all 120 indices within 0..1.
    const auto colour = [](std::size_t i) { return rm::packColor(i / 128.0f, 1 - i / 128.0f, (i % 5) / 4.0f, 1.0f); };
    Stage s;
    s.whiteAmbient();
    auto mb = s.visual();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Scaling by depth / 10 cancels the perspective: half width 3 at depth 14 becomes 4.2, and
        // 4.2 / 14 = 0.3, the same 9.6 pixels as at depth 10.
        const float h = faces[i].halfWidth * faces[i].depth / 10.0f;
        rmtest::addFacingRect(*mb, -h, -h, h, h, faces[i].depth, colour(i));
    }
    s.render();
    // Half widths on the screen: 1.6, 6.4 and 9.6 pixels about the centre.
    EXPECT_EQ(s.at(32, 32), rmtest::rgbOf(colour(77))) << "the nearest";
    // Row 29 is 2.5 pixels up, past the small face (1.6). Faces 1, 4, 7 and so on tie at depth 10
    // there, and the first submitted must win.
    EXPECT_EQ(s.at(32, 29), rmtest::rgbOf(colour(1))) << "the first face at depth 10";
    // Row 24 is 7.5 pixels up, past the narrow faces (6.4), so face 1 drops out and the tie falls
    // to face 4.
    EXPECT_EQ(s.at(32, 24), rmtest::rgbOf(colour(4))) << "the first wide face at depth 10";
}

TEST(Render, TheSameImageWithOneThreadOrMany) {
    auto build = [](int threads) {
        Stage s(200, 150, threads);
        s.whiteAmbient();
        auto mb = s.visual();
        for (int i = 0; i < 40; ++i) {
            const float x = -3.0f + 0.15f * i, z = 6.0f + 0.3f * i;
            // Each triangle spans one unit of depth and the next starts 0.3 further back, so their
            // depth ranges overlap. Every third is translucent, which makes the result depend on
            // blending order too.
            rmtest::addPolygon(*mb, {{x, 1.3f, z}, {x + 1.7f, 0.2f, z + 1}, {x + 0.3f, -1.1f, z + 0.5f}},
                               rm::packColor(0.02f * i, 1 - 0.02f * i, 0.5f, i % 3 == 0 ? 0.5f : 1.0f));
        }
        s.render();
        // Returned by value: the Stage and its device are destroyed when the lambda ends.
        return s.device->image().pixels;
    };
    // Every pixel is compared without tolerance, so the way the work is split among threads must
    // not change even one rounding.
    EXPECT_EQ(build(1), build(8));
}

}  // namespace
