/*
 * Checks the geometry of the basic element shapes: Sikaku's box of constant height, Sikaku2's wall
 * with a height at each end, and Sankaku's triangular prism. Each call leaves its result in
 * build.MBuild, and the tests read vertices and faces from there by index, so the vertex order is
 * part of what is fixed here. Coordinates are local to the element rather than world positions.
 * Sikaku2 also writes adjusted heights back to its caller, which is tested along with the mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../scene/MeshFacts.h"
#include "ElementsFixture.h"
#include "elements/WallBoxes.h"

namespace {

using WallBoxes = elementstest::ElementsTest;
using elementstest::verticesOf;

struct XZ {
    float x, z;
    friend bool operator==(const XZ&, const XZ&) = default;
};

void expectNear(const rm::Vector& v, float x, float y, float z, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-5) << what;
    EXPECT_NEAR(v.y, y, 1e-5) << what;
    EXPECT_NEAR(v.z, z, 1e-5) << what;
}

// The footprint of a Sikaku box: the top ring, corner by corner.
std::vector<XZ> topRing(const rm::MeshBuilder& mb) {
    std::vector<XZ> ring;
    // Each corner k has its top at vertex 2k and its bottom at 2k + 1, so the even vertices form
    // the ring.
    for (int k = 0; k < 4; ++k) ring.push_back({mb.vertex(2 * k).x, mb.vertex(2 * k).z});
    return ring;
}

TEST_F(WallBoxes, SikakuFootprints) {
    struct C {
        const char* name;
        float X1, X2, Y1, Y2;
        std::vector<XZ> corners;
    };
    // Corners are relative to (X1, Y2). Drawn backwards from 10 to 0, the far end lies at -10, and
    // the extension by t = 1 gives -11 to 1. Along z from 0 to 6 the origin is the end at 6, so z
    // runs from -7 to 1.
    const C cases[] = {
        {"along x, extended by t", 0, 10, 3, 3, {{-1, 1}, {11, 1}, {11, -1}, {-1, -1}}},
        {"along x drawn backwards", 10, 0, 3, 3, {{-11, 1}, {1, 1}, {1, -1}, {-11, -1}}},
        {"along z", 2, 2, 0, 6, {{-1, -7}, {-1, 1}, {1, 1}, {1, -7}}},
        {"equal ends: a post of side 2t", 4, 4, 4, 4, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
        // A 3-4-5 line: d = (0.6, -0.8), n = (0.8, 0.6); cut square at its ends.
        {"oblique", 0, 3, 4, 0, {{0.8f, 4.6f}, {3.8f, 0.6f}, {2.2f, -0.6f}, {-0.8f, 3.4f}}},
    };
    for (const C& c : cases) {
        Sikaku(build, c.X1, c.X2, c.Y1, c.Y2, 4, 1);
        // The reference is taken after the call because Sikaku replaces the mesh; one taken before
        // it would name the previous row's box.
        rm::MeshBuilder& mb = *build.MBuild;
        ASSERT_EQ(mb.vertexCount(), 8) << c.name;
        EXPECT_EQ(mb.faceCount(), 6) << c.name;
        EXPECT_TRUE(facesLookingInward(mb).empty()) << c.name;
        const std::vector<XZ> ring = topRing(mb);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(ring[k].x, c.corners[k].x, 1e-5) << c.name << " corner " << k;
            EXPECT_NEAR(ring[k].z, c.corners[k].z, 1e-5) << c.name << " corner " << k;
            // The height of 4 is centred on y = 0, hence 2 and -2.
            EXPECT_EQ(mb.vertex(2 * k).y, 2) << c.name;
            EXPECT_EQ(mb.vertex(2 * k + 1).y, -2) << c.name;
            EXPECT_EQ(mb.vertex(2 * k + 1).x, ring[k].x) << c.name;
        }
    }
}

TEST_F(WallBoxes, ObliqueSikakuIsTheSameRectangleEitherWay) {
    // The world corners (local + (X1, Y2)) of the two drawings, as sets.
    const auto world = [&](float X1, float X2, float Y1, float Y2) {
        // The two drawings have different origins, (1, 10) and (7, 2), so each origin is added
        // back before comparing. Sorting removes the different starting corner; the x values 0.6,
        // 1.4, 6.6 and 7.4 are far enough apart that rounding cannot change their order.
        Sikaku(build, X1, X2, Y1, Y2, 2, 0.5f);
        std::vector<std::pair<float, float>> corners;
        for (const XZ& p : topRing(*build.MBuild)) corners.emplace_back(p.x + X1, p.z + Y2);
        std::sort(corners.begin(), corners.end());
        return corners;
    };
    const auto forward = world(1, 7, 2, 10);
    const auto backward = world(7, 1, 10, 2);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(forward[k].first, backward[k].first, 1e-5);
        EXPECT_NEAR(forward[k].second, backward[k].second, 1e-5);
    }
}

TEST_F(WallBoxes, SikakuOfNoHeightIsEmptyAndReplacesTheElementMesh) {
    Sikaku(build, 0, 10, 0, 0, 3, 1);
    const auto previous = build.MBuild;
    Sikaku(build, 0, 10, 0, 0, 0, 1);
    EXPECT_NE(build.MBuild, previous);
    EXPECT_EQ(build.MBuild->vertexCount(), 0);
    EXPECT_EQ(build.MBuild->faceCount(), 0);
}

TEST_F(WallBoxes, Sikaku2HeightsAndTheirWriteBack) {
    struct C {
        const char* name;
        float X1, X2, Y1, Y2, AT, h1, h2;
        float backH1, backH2;   // the caller's variables afterwards
        float atC1, atC2;       // heights built at C1 / C4 and C2 / C3
    };
    // In the spread row, 10 and 20 move apart by AT = 0.5 to 9.5 and 20.5, and the exchange then
    // puts 20.5 in h1. A lower end at 0 stays at 0.
    const C cases[] = {
        {"along x drawn backwards: h1 at the X2 end", 10, 0, 0, 0, 1, 3, 5, 3, 5, 3, 5},
        {"along z: spread, then exchanged", 0, 0, 0, 6, 0.5f, 10, 20, 20.5f, 9.5f, 20.5f, 9.5f},
        {"along z, run over 10 AT: exchanged only", 0, 0, 0, 5, 1, 10, 20, 20, 10, 20, 10},
        {"along z, lower end at the base: spread up only", 0, 0, 0, 6, 0.5f, 0, 20, 20.5f, 0, 20.5f, 0},
        {"along x, heights 2 apart: unchanged", 0, 6, 0, 0, 0.5f, 10, 12, 10, 12, 10, 12},
        {"oblique: never adjusted", 0, 1, 0, 1, 0.5f, 10, 20, 10, 20, 10, 20},
        {"equal ends", 3, 3, 3, 3, 0.5f, 10, 20, 10, 20, 10, 20},
    };
    for (const C& c : cases) {
        // Sikaku2 may overwrite both heights, so each row passes its own variables and compares
        // them afterwards.
        float h1 = c.h1, h2 = c.h2;
        Sikaku2(build, c.X1, c.X2, c.Y1, c.Y2, h1, h2, c.AT);
        EXPECT_FLOAT_EQ(h1, c.backH1) << c.name;
        EXPECT_FLOAT_EQ(h2, c.backH2) << c.name;
        rm::MeshBuilder& mb = *build.MBuild;
        ASSERT_EQ(mb.vertexCount(), 8) << c.name;
        EXPECT_EQ(mb.faceCount(), 12) << c.name << ": every face two-sided";
        // Unlike Sikaku's pairs, the whole top ring C1 to C4 comes first as vertices 0 to 3, then
        // the bottom ring as 4 to 7. The base lies at y = 0 instead of being centred.
        const float expected[] = {c.atC1, c.atC2, c.atC2, c.atC1, 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(mb.vertex(i).y, expected[i]) << c.name << " vertex " << i;
    }
    // The corners: the post of side 2t and the backward wall along x.
    float h1 = 10, h2 = 20;
    Sikaku2(build, 10, 0, 0, 0, h1, h2, 1);
    expectNear(build.MBuild->vertex(0), -11, 10, 1, "C1 at the smaller-x end");
    expectNear(build.MBuild->vertex(6), 1, 0, -1, "C3 at the bottom");
}

TEST_F(WallBoxes, SankakuIsATwoSidedPrismBetweenTwoLevels) {
    // The corners are (0, 0), (4, 0) and (0, 3) in x and z. Vertices 0 to 2 lie on the first level
    // and 3 to 5 below them on the second.
    Sankaku(build, 0, 4, 0, 0, 0, 3, 2.5f, 0.5f);
    rm::MeshBuilder& mb = *build.MBuild;
    const auto v = verticesOf(mb);
    ASSERT_EQ(v.size(), 6u);
    expectNear(v[1], 4, 2.5f, 0, "corner 2 on the first level");
    expectNear(v[5], 0, 0.5f, 3, "corner 3 on the second level");
    // Two triangles and three sides make five surfaces, each present once per direction, hence ten
    // faces. Face 1 is face 0 with its corners reversed.
    ASSERT_EQ(mb.faceCount(), 10);
    EXPECT_EQ(cornersOf(mb, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cornersOf(mb, 1), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(cornersOf(mb, 8), (std::vector<int>{2, 5, 3, 0}));
}

}  // namespace
