#include <gtest/gtest.h>

#include "ElementsFixture.h"
#include "elements/Fittings.h"
#include "elements/StormShutters.h"
#include "platform/rm/Face.h"
#include "shell/Shared.h"

namespace {

using elementstest::colourOf;
using elementstest::textureOf;

// Module length 1920: a height of h mm stands h / 200 scene units high.
class Fittings : public elementstest::ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        build.OrgX = 1;
        build.OrgZ = 2;
        Shared& s = shared();
        for (const int row : {8, 9}) {
            s.ColTbl(row, 0) = row == 8 ? 0.2f : 0.6f;
            s.ColTbl(row, 1) = 0.4f;
            s.ColTbl(row, 2) = 0.8f;
        }
    }
    // A sliding fitting 1800 high with its head at 2000, frame size AT = 50.
    void hiki(int side, float X1, float X2, float Y1, float Y2, int fitting, int sashes = 2) {
        Hiki(build, static_cast<vb::Integer>(side), X1, X2, Y1, Y2, 1800, 2000, static_cast<vb::Integer>(sashes), 50,
             static_cast<vb::Integer>(fitting));
    }
    rm::MeshBuilder& group() { return *build.MGroup; }
    // Each piece is one Sikaku box: 8 vertices, 6 faces.
    int pieces() { return group().vertexCount() / 8; }
    float redOfPiece(int piece) { return colourOf(group(), piece * 6).red; }
    void expectAt(int vertex, float x, float y, float z) {
        const rm::Vector v = group().vertex(vertex);
        EXPECT_NEAR(v.x, x, 1e-4) << vertex;
        EXPECT_NEAR(v.y, y, 1e-4) << vertex;
        EXPECT_NEAR(v.z, z, 1e-4) << vertex;
    }
};

TEST_F(Fittings, ExteriorSlidingFittingWithGlassAndStormShutters) {
    giveTexture(112);  // two-sash exterior panel, tall row
    hiki(0, 0, 200, 0, 0, 2005);  // FitCode 5: storm shutters of type 1
    ASSERT_EQ(pieces(), 6);
    for (const int piece : {0, 1, 2, 3, 5}) EXPECT_NEAR(redOfPiece(piece), 0.2f, 1.0f / 255) << piece;
    // Head: top at the head height 10, extended by t = 2.5 beyond the ends, origin taken off.
    expectAt(0, 0 - 2.5f - 1, 10, 2.5f - 2);
    // Sill: bottom at the sill height 1.
    expectAt(8 + 1, 0 - 2.5f - 1, 1, 2.5f - 2);
    // Jamb at end 1: a post of side 5 over the end, its box 9 - 2.5 high around the mid-height 5.5.
    expectAt(16, -2.5f - 1, 5.5f + 3.25f, -2.5f - 2);
    expectAt(17, -2.5f - 1, 5.5f - 3.25f, -2.5f - 2);
    // The pane: glass with the panel picture, a material, half as thick as the bars.
    EXPECT_EQ(textureOf(group(), 24), "tex112.bmp");
    EXPECT_NEAR(colourOf(group(), 24).alpha, 0.8f, 1.0f / 255);
    EXPECT_NE(group().face(24).material(), nullptr);
    expectAt(32, -1.25f - 1, 5.5f + 3.25f, 1.25f - 2);
    // Mirrored: drawn towards larger x, u runs from 1 at corner 0.
    EXPECT_EQ(group().textureCoordinates(32).u, 1);
    // The case: rule B beyond the larger x, one sash (10) long, shifted by AT.
    expectAt(40, 30 - 12.5f - 1, 5.5f + 3.25f, 5 + 2.5f - 2);
    expectAt(42, 30 + 2.5f - 1, 5.5f + 3.25f, 5 + 2.5f - 2);
}

TEST_F(Fittings, FrameAndPaneOnly) {
    struct C {
        const char* name;
        int side, fitting, stormShutters;
        float frameRed;
        std::string pane;  // texture of the pane
    };
    const C cases[] = {
        {"interior: row 9, its own code's picture, no case", 1, 2005, 1, 0.6f, "tex17.bmp"},
        {"storm shutters not shown", 0, 2005, 0, 0.2f, "tex112.bmp"},
        {"code without storm shutters", 0, 2003, 1, 0.2f, "tex112.bmp"},
    };
    giveTexture(17);
    giveTexture(112);
    for (const C& c : cases) {
        shared().SetVal(18) = static_cast<vb::Integer>(c.stormShutters);
        hiki(c.side, 0, 200, 0, 0, c.fitting);
        EXPECT_EQ(pieces(), 5) << c.name;
        EXPECT_NEAR(redOfPiece(0), c.frameRed, 1.0f / 255) << c.name;
        EXPECT_EQ(textureOf(group(), 24), c.pane) << c.name;
    }
}

TEST_F(Fittings, PaneCodeBySashCount) {
    for (const int slot : {112, 115, 118, 124}) giveTexture(slot);
    struct C {
        int sashes;
        std::string pane;
    };
    // ExtPanel 1..3 for two to four sashes; otherwise the code itself (5: slot 124).
    for (const C& c : {C{2, "tex112.bmp"}, C{3, "tex115.bmp"}, C{4, "tex118.bmp"}, C{1, "tex124.bmp"},
                      C{5, "tex124.bmp"}}) {
        hiki(0, 0, 200, 0, 0, 5, c.sashes);
        EXPECT_EQ(textureOf(group(), 24), c.pane) << c.sashes;
    }
}

// A one-sash storm-shutter window hands its FitCode 29 on as the panel number,
// which lies past the picture slots: plain glass, and the whole fitting is built.
TEST_F(Fittings, PanelPastThePictureSlotsIsPlainGlass) {
    hiki(0, 0, 200, 0, 0, 1029, 1);
    ASSERT_EQ(pieces(), 6);
    EXPECT_EQ(textureOf(group(), 24), "");
    EXPECT_NEAR(colourOf(group(), 24).alpha, 0.6f, 1.0f / 255);
}

TEST_F(Fittings, SlantedOpeningGetsACaseTwiceAsThick) {
    hiki(0, 0, 200, 0, 100, 2005);
    ASSERT_EQ(pieces(), 6);
    // Rule S, type 1: from the second end (200, 100) one sash back, shifted by F = 100 in y.
    const rm::Vector c1 = group().vertex(40), c4 = group().vertex(46);
    const float across = std::hypot(c1.x - c4.x, c1.z - c4.z);
    EXPECT_NEAR(across, 10, 1e-4) << "2 F / 20";
    EXPECT_NEAR(c1.y, 5.5f + 2, 1e-4) << "9 - 5 high around the mid-height";
}

// One line of a storm-shutter case table: a line of a type, sash width 2,
// wall thickness 10.
struct ShutterRow {
    const char* name;
    int type;
    float X1, X2, Y1, Y2;
    elements::ShutterCase expected;  // C, D, A, B, t
};

// The case the rule gives for the row, checked against the row's.
elements::ShutterCase expectRow(const ShutterRow& r) {
    const elements::ShutterCase got = elements::shutterCase(r.type, r.X1, r.X2, r.Y1, r.Y2, 2, 10);
    EXPECT_FLOAT_EQ(got.C, r.expected.C) << r.name;
    EXPECT_FLOAT_EQ(got.D, r.expected.D) << r.name;
    EXPECT_FLOAT_EQ(got.A, r.expected.A) << r.name;
    EXPECT_FLOAT_EQ(got.B, r.expected.B) << r.name;
    EXPECT_FLOAT_EQ(got.t, r.expected.t) << r.name;
    return got;
}

TEST(StormShutterCase, RulesOnAxisAlignedLines) {
    const ShutterRow cases[] = {
        {"along x, dir +1, type 1", 1, 100, 0, 0, 0, {0, -50, -20, -20, 0.5f}},
        {"along x, dir +1, type 3", 3, 100, 0, 0, 0, {150, 100, 10, 10, 0.5f}},
        {"along x, dir -1, type 2", 2, 0, 100, 0, 0, {0, -50, 20, 20, 0.5f}},
        {"along x, dir -1, type 4", 4, 0, 100, 0, 0, {0, -50, 20, 20, 0.5f}},
        {"along z, dir +1, type 1", 1, 0, 0, 100, 0, {-20, -20, 100, 150, 0.5f}},
        {"along z, dir +1, type 4", 4, 0, 0, 100, 0, {-10, -10, 150, 100, 0.5f}},
        {"along z, dir -1, type 3", 3, 0, 0, 0, 100, {10, 10, 150, 100, 0.5f}},
        {"along z, dir -1, type 2", 2, 0, 0, 0, 100, {20, 20, 100, 150, 0.5f}},
        {"ends coincide: a post", 1, 50, 50, 50, 50, {50, 50, 30, 30, 0.5f}},
    };
    for (const ShutterRow& c : cases) expectRow(c);
    for (const int code : {5, 17, 23, 29}) EXPECT_EQ(elements::amadoType(code), 1) << code;
    for (const int code : {8, 20, 26, 32}) EXPECT_EQ(elements::amadoType(code), 4) << code;
    for (const int code : {4, 9, 33}) EXPECT_FALSE(elements::amadoType(code)) << code;
}

// On a slanted line the case runs along the line, one sash beyond the second
// end (types 1 and 3) or the first (types 2 and 4), F = 2 AT off in y.
TEST(StormShutterCase, SlantedLinesInBothDirections) {
    const ShutterRow cases[] = {
        {"up and right, type 1", 1, 0, 200, 0, 100, {200, 300, 80, 130, 1}},
        {"up and right, type 2", 2, 0, 200, 0, 100, {-100, 0, -30, 20, 1}},
        {"up and right, type 3", 3, 0, 200, 0, 100, {200, 300, 120, 170, 1}},
        {"up and right, type 4", 4, 0, 200, 0, 100, {-100, 0, -70, -20, 1}},
        {"down and left, type 1", 1, 200, 0, 100, 0, {0, -100, -20, -70, 1}},
        {"down and left, type 2", 2, 200, 0, 100, 0, {300, 200, 170, 120, 1}},
        {"down and left, type 3", 3, 200, 0, 100, 0, {0, -100, 20, -30, 1}},
        {"down and left, type 4", 4, 200, 0, 100, 0, {300, 200, 130, 80, 1}},
        {"down and right, type 1", 1, 0, 200, 100, 0, {200, 300, -20, -70, 1}},
        {"up and left, type 2", 2, 200, 0, 0, 100, {300, 200, -30, 20, 1}},
    };
    for (const ShutterRow& c : cases) {
        const elements::ShutterCase got = expectRow(c);
        // Parallel to the line: the cross product of the two directions is 0.
        EXPECT_FLOAT_EQ((got.D - got.C) * (c.Y2 - c.Y1), (got.B - got.A) * (c.X2 - c.X1)) << c.name;
    }
}

}  // namespace
