#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "elements/RoomFinishedWalls.h"
#include "platform/rm/Face.h"
#include "shell/Shared.h"

namespace {

using elementstest::colourOf;
using elementstest::textureOf;

// Scene units: S = 9600 / 1920 = 5 for the texture repeat.
constexpr float S = 5;

class RoomFinishedWalls : public elementstest::ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        Shared& s = shared();
        s.ColTbl(3, 0) = 0.25f;
        s.ColTbl(3, 1) = 0.5f;
        s.ColTbl(3, 2) = 0.75f;
        giveTexture(0);    // exterior wall of storey 1
        giveTexture(136);  // wall of room kind 1
        giveTexture(137);  // wall of room kind 2
    }
    // A sloped wall along x from scene (0, 0) to (10, 0), half thickness 0.5,
    // heights 3 and 3, moved by (1, 2, 3).
    void slopedAlongX(float X1 = 0, float X2 = 10) {
        float h1 = 3, h2 = 3;
        Sikaku3(build, X1, X2, 0, 0, h1, h2, 0.5f, 1, 2, 3);
    }
    rm::MeshBuilder& mesh() { return *build.MBuild; }
    // The finish of a piece: its texture file, or "colour" for the wall colour.
    std::string finishOf(int piece, int facesPerPiece) {
        const int face = piece * facesPerPiece;
        const std::string texture = textureOf(mesh(), face);
        if (!texture.empty()) return texture;
        const rm::ColorRGBA c = colourOf(mesh(), face);
        const auto near = [](float a, float b) { return a > b - 1.0f / 255 && a < b + 1.0f / 255; };
        return near(c.red, 0.25f) && near(c.green, 0.5f) && near(c.blue, 0.75f) ? "colour" : "other";
    }
    std::vector<std::string> finishes(int facesPerPiece) {
        std::vector<std::string> all;
        for (int p = 0; p < mesh().faceCount() / facesPerPiece; ++p) all.push_back(finishOf(p, facesPerPiece));
        return all;
    }
    void expectAt(int vertex, float x, float y, float z) {
        const rm::Vector v = mesh().vertex(vertex);
        EXPECT_NEAR(v.x, x, 1e-5) << vertex;
        EXPECT_NEAR(v.y, y, 1e-5) << vertex;
        EXPECT_NEAR(v.z, z, 1e-5) << vertex;
    }
    void expectUV(int vertex, float u, float v) {
        const rm::TextureCoordinates uv = mesh().textureCoordinates(vertex);
        EXPECT_NEAR(uv.u, u, 1e-5) << vertex;
        EXPECT_NEAR(uv.v, v, 1e-5) << vertex;
    }
};

using Strings = std::vector<std::string>;

TEST_F(RoomFinishedWalls, NoRoomBesideItGivesTwoExteriorSlabs) {
    slopedAlongX();
    EXPECT_EQ(mesh().vertexCount(), 16);
    EXPECT_EQ(finishes(12), (Strings{"tex0.bmp", "tex0.bmp"}));
    // No inset: slab 1 runs from C1 to C2 of the full footprint, moved by (1, 2, 3).
    expectAt(0, -0.5f + 1, 5, 0.5f + 3);
    expectAt(1, 10.5f + 1, 5, 0.5f + 3);
    expectAt(4, -0.5f + 1, 2, 0.5f + 3);
}

TEST_F(RoomFinishedWalls, RoomOnOneSideInsetsTheSlabsAndClosesTheEnds) {
    addRoom(0, 0, 100, 50, 1);  // side 1 of the wall, exactly as long as it
    slopedAlongX();
    ASSERT_EQ(mesh().vertexCount(), 32);
    EXPECT_EQ(finishes(12), (Strings{"tex136.bmp", "tex0.bmp", "tex0.bmp", "tex0.bmp"}));
    // Slab 1: C1, C2, M23, M14, each 0.05 in from the ends.
    expectAt(0, -0.45f + 1, 5, 0.5f + 3);
    expectAt(1, 10.45f + 1, 5, 0.5f + 3);
    expectAt(2, 10.45f + 1, 5, 0 + 3);
    expectAt(3, -0.45f + 1, 5, 0 + 3);
    // The C1-C4 end piece: the 0.05 strip before the inset.
    expectAt(16, -0.5f + 1, 5, 0.5f + 3);
    expectAt(17, -0.45f + 1, 5, 0.5f + 3);
    expectAt(18, -0.45f + 1, 5, -0.5f + 3);
    // The C2-C3 end piece.
    expectAt(24, 10.45f + 1, 5, 0.5f + 3);
    expectAt(25, 10.5f + 1, 5, 0.5f + 3);
    // The texture is anchored to the model: P0 and P1 run u one way, P2 and P3 the other.
    expectUV(0, 1 - 0.55f / S - 3.5f / S, 1 - 5 / S);
    expectUV(2, 11.45f / S + 3 / S, 1 - 5 / S);
    expectUV(6, 11.45f / S + 3 / S, 1 - 2 / S);
}

TEST_F(RoomFinishedWalls, EndPiecesOnlyWhereNoRoomLiesBeyond) {
    struct C {
        const char* name;
        float roomX1, roomX2;  // the room beside the wall, room-test units
        float X1, X2;          // the wall
        int pieces;
        float thirdPieceX;     // x of the third piece's first vertex
    };
    const C cases[] = {
        {"room beyond the second end", 0, 150, 0, 10, 3, -0.5f + 1},
        {"room beyond the first end", -50, 100, 0, 10, 3, 10.45f + 1},
        {"rooms beyond both ends", -50, 150, 0, 10, 2, 0},
        // Drawn backwards: the C1-C4 end is the X2 end, and the room beyond it
        // keeps that end piece away.
        {"backwards, room beyond the X2 end", -50, 100, 10, 0, 3, 0.45f + 1},
    };
    for (const C& c : cases) {
        shared().HeyaCnt(1) = 1;
        addRoom(c.roomX1, 0, c.roomX2, 50, 1);
        slopedAlongX(c.X1, c.X2);
        ASSERT_EQ(mesh().vertexCount(), 8 * c.pieces) << c.name;
        if (c.pieces == 3) {
            EXPECT_NEAR(mesh().vertex(16).x, c.thirdPieceX, 1e-5) << c.name;
        }
    }
}

TEST_F(RoomFinishedWalls, WallAlongATriangleRoomTakesTheRoomFinishOnItsSide) {
    // The room's short side runs along the wall; the probe (150, 1) lies close to it.
    addTriangleRoom(0, 0, 300, 0, 0, 300, 1);
    slopedAlongX(0, 30);
    EXPECT_EQ(finishes(12), (Strings{"tex136.bmp", "tex0.bmp", "tex0.bmp", "tex0.bmp"}));
}

TEST_F(RoomFinishedWalls, PostDrawnAsAWallClosesItsOutsideEnd) {
    // A post at the scene origin with a room on its larger-z side: the inset
    // runs along z, and only the strip at the smaller-z end lies outside.
    addRoom(-50, 0, 50, 50, 1);
    const auto expectOutsideStrip = [&](const char* name, int firstTop, int secondTop) {
        ASSERT_EQ(mesh().vertexCount(), 24) << name;
        EXPECT_EQ(finishes(mesh().faceCount() / 3), (Strings{"tex136.bmp", "tex0.bmp", "tex0.bmp"})) << name;
        EXPECT_NEAR(mesh().vertex(firstTop).z, -0.5f, 1e-5) << name;
        EXPECT_NEAR(mesh().vertex(secondTop).z, -0.45f, 1e-5) << name;
    };
    float h1 = 3, h2 = 3;
    Sikaku3(build, 0, 0, 0, 0, h1, h2, 0.5f, 0, 0, 0);
    expectOutsideStrip("sloped", 16, 17);  // P0 = C1 - L, P1 = C1
    Sikaku4(build, 0, 0, 0, 0, 3, 0.5f, 0, 1.5f, 0);
    expectOutsideStrip("level", 16, 18);   // vertex 2i is the top of Pi
}

TEST_F(RoomFinishedWalls, WallAlongZTakesTheRoomOfEachSide) {
    // Slab 1 is the smaller-x half, whichever way the wall is drawn.
    struct C {
        const char* name;
        bool roomAtSmallerX, roomAtLargerX;
        Strings slabs;
    };
    const C cases[] = {
        {"room at smaller x", true, false, {"tex136.bmp", "tex0.bmp"}},
        {"room at larger x", false, true, {"tex0.bmp", "tex137.bmp"}},
        {"rooms on both sides", true, true, {"tex136.bmp", "tex137.bmp"}},
    };
    for (const C& c : cases) {
        for (const bool backwards : {false, true}) {
            shared().HeyaCnt(1) = 1;
            if (c.roomAtSmallerX) addRoom(-50, 0, 0, 100, 1);
            if (c.roomAtLargerX) addRoom(0, 0, 50, 100, 2);
            float h1 = 3, h2 = 3;
            Sikaku3(build, 0, 0, backwards ? 10.0f : 0.0f, backwards ? 0.0f : 10.0f, h1, h2, 0.5f, 0, 0, 0);
            const Strings all = finishes(12);
            ASSERT_GE(all.size(), 2u) << c.name;
            EXPECT_EQ(Strings(all.begin(), all.begin() + 2), c.slabs) << c.name << (backwards ? ", backwards" : "");
            EXPECT_NEAR(mesh().vertex(0).x, -0.5f, 1e-5) << c.name;
        }
    }
}

TEST_F(RoomFinishedWalls, ExteriorFinishOfTheCurrentStorey) {
    giveTexture(1);  // exterior wall of storey 2
    shared().Kai = 2;
    addRoom(0, 0, 100, 50, 1, 1);  // a room of storey 1 is not beside a wall of storey 2
    slopedAlongX();
    EXPECT_EQ(finishes(12), (Strings{"tex1.bmp", "tex1.bmp"}));
    shared().TexOn(1) = 0;
    slopedAlongX();
    EXPECT_EQ(finishes(12), (Strings{"colour", "colour"})) << "storey 2's switch off";
}

TEST_F(RoomFinishedWalls, FinishFallbacks) {
    struct C {
        const char* name;
        int roomKind;
        int switchOff;                  // a TexOn switch set to 0, or -1
        std::string exteriorName = "";  // TexName(0) when not empty
        Strings slabs{};                // finishes of slab 1 and slab 2
    };
    const C cases[] = {
        {"all on", 1, -1, "", {"tex136.bmp", "tex0.bmp"}},
        {"interior walls off", 1, 16, "", {"colour", "tex0.bmp"}},
        {"kind without a wall texture", 12, -1, "", {"colour", "tex0.bmp"}},
        {"kind the room test never finds", 6, -1, "", {"tex0.bmp", "tex0.bmp"}},
        {"exterior off", 1, 0, "", {"tex136.bmp", "colour"}},
        {"exterior file missing", 1, -1, "missing.bmp", {"tex136.bmp", "colour"}},
    };
    for (const C& c : cases) {
        TearDown();
        SetUp();
        addRoom(0, 0, 100, 50, c.roomKind);
        if (c.switchOff >= 0) shared().TexOn(c.switchOff) = 0;
        if (!c.exteriorName.empty()) shared().TexName(0) = folder + "/" + c.exteriorName;
        slopedAlongX();
        const Strings all = finishes(12);
        ASSERT_GE(all.size(), 2u) << c.name;
        EXPECT_EQ(Strings(all.begin(), all.begin() + 2), c.slabs) << c.name;
    }
    shared().HeyaCnt(1) = 1;
    shared().TexName(0) = "";
    slopedAlongX();
    EXPECT_EQ(finishes(12), (Strings{"colour", "colour"})) << "no exterior name";
}

TEST_F(RoomFinishedWalls, SlopedWallAlongZExchangesItsHeights) {
    struct C {
        float AT, length;
        float backH1, backH2;
    };
    for (const C c : {C{1, 5, 20, 10}, C{0.5f, 6, 20.5f, 9.5f}}) {
        float h1 = 10, h2 = 20;
        Sikaku3(build, 0, 0, 0, c.length, h1, h2, c.AT, 0, 0, 0);
        EXPECT_FLOAT_EQ(h1, c.backH1);
        EXPECT_FLOAT_EQ(h2, c.backH2);
        // Slab 1: P0 = C1 at the smaller-z end, P1 = C2 at the larger-z end.
        EXPECT_LT(mesh().vertex(0).z, mesh().vertex(1).z);
        EXPECT_FLOAT_EQ(mesh().vertex(0).y, c.backH1);
        EXPECT_FLOAT_EQ(mesh().vertex(1).y, c.backH2);
    }
}

TEST_F(RoomFinishedWalls, ObliqueWallBetweenTwoRooms) {
    addRoom(5, 20.5f, 14, 30, 1);   // holds the side-1 probe (13, 21)
    addRoom(16, 10, 25, 19.5f, 2);  // holds the side-2 probe (17, 19)
    addRoom(-50, -50, 0, 0, 3);     // beyond the first end: no end pieces anyway
    float h1 = 5, h2 = 5;
    Sikaku3(build, 0, 3, 0, 4, h1, h2, 0.5f, 0, 0, 0);
    EXPECT_EQ(finishes(12), (Strings{"tex136.bmp", "tex137.bmp"}));
    // u runs along the wall: f = 5/3 per unit of x; P0 and P1 run it backwards.
    expectUV(2, 3 * (5.0f / 3) / S, 0);
    expectUV(0, 1 - (-0.4f * 5.0f / 3) / S, 0);
}

TEST_F(RoomFinishedWalls, LevelWallIsCentredOnItsHeight) {
    addRoom(0, 0, 100, 50, 1);
    const float h = 900 * 0.005f;  // a 900 mm low wall
    Sikaku4(build, 0, 10, 0, 0, h, 0.5f, 1, h / 2, 3);
    ASSERT_EQ(mesh().vertexCount(), 32);
    EXPECT_EQ(mesh().faceCount(), 24) << "one-sided columns";
    EXPECT_EQ(finishes(6), (Strings{"tex136.bmp", "tex0.bmp", "tex0.bmp", "tex0.bmp"}));
    // Vertex 2i is the top and 2i + 1 the bottom of point Pi.
    expectAt(0, -0.45f + 1, h, 0.5f + 3);
    expectAt(1, -0.45f + 1, 0, 0.5f + 3);
    expectAt(2, 10.45f + 1, h, 0.5f + 3);
    expectUV(0, 1 - 0.55f / S - 3.5f / S, 1 - h / S);
    expectUV(1, 1 - 0.55f / S - 3.5f / S, 1);

    shared().TexOn(16) = 0;
    Sikaku4(build, 0, 10, 0, 0, h, 0.5f, 1, h / 2, 3);
    EXPECT_EQ(finishes(6), (Strings{"colour", "tex0.bmp", "tex0.bmp", "tex0.bmp"}));
}

// A wall of no height is empty; one of no thickness is a sheet whose pieces
// have six vertices each and take their textures without coordinates.
TEST_F(RoomFinishedWalls, LevelWallOfNoHeightOrThickness) {
    addRoom(0, 0, 100, 50, 1);
    Sikaku4(build, 0, 10, 0, 0, 0, 0.5f, 0, 0, 0);
    EXPECT_EQ(mesh().vertexCount(), 0);

    Sikaku4(build, 0, 10, 0, 0, 4.5f, 0, 1, 2.25f, 3);
    EXPECT_EQ(mesh().vertexCount() % 6, 0);
    EXPECT_GT(mesh().vertexCount(), 0);
    EXPECT_EQ(finishOf(0, 5), "tex136.bmp");
}

}  // namespace
