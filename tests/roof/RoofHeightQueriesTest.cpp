/*
 * Checks the height queries YchkLine, YchkLineNO and YchkLineXo against small hand-made edge and
 * piece tables. SetUp empties the shared state, dimensions the tables for one storey and makes it
 * current. The tests then append edges and pieces through the fixture and ask for the height at a
 * point. The queries get no table as an argument: they read the shared state, so a test with
 * several cases calls SetUp again to drop what the previous case stored.
 */
#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/RoofHeightQueries.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using vb::Value;

class HeightQueries : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        shared().KaiTaka.redim({{1, 15}});
        shared().KaiTaka(1) = 0;  // heights as the tables hold them
        roof::redimRoofTables(1, roof::EdgesPerStorey);
        shared().Kai = 1;
    }
    void TearDown() override { resetShared(); }
    void edge(RoofPoint a, RoofPoint b, vb::Integer type = YaneEdgeType::Height) { roof::appendRoofEdge(1, a, b, type); }
    // An edge far away, so that the storey has the two edges the queries want.
    void elsewhere() { edge({900, 900, 100}, {950, 900, 100}, YaneEdgeType::WallUnder); }
    // Passes the same point twice, so the asked point and the inner point coincide; a test where
    // they differ calls YchkLine directly.
    static Value line(float x, float y) {
        float h = 123;
        return roof::YchkLine(x, y, h, x, y);
    }
};

// Heights are interpolated along the edge: at y = 25 between 2000 at y = 20 and 3000 at y = 40 the
// result is 2000 + 5/20 × 1000 = 2250. An expected 0 means that no edge matched. The end of an
// upright edge matches, the end of a slanting one does not.
TEST_F(HeightQueries, PointOnAnEdge) {
    struct C {
        const char* name;
        RoofPoint a, b;
        float x, y;
        double height;
    };
    const C cases[] = {
        {"upright edge, at its end", {100, 20, 3000}, {100, 40, 3000}, 100, 40, 3000},
        {"upright edge with two heights", {100, 20, 2000}, {100, 40, 3000}, 100, 25, 2250},
        {"beside an upright edge", {100, 20, 2000}, {100, 40, 3000}, 100.5f, 25, 0},
        {"level edge drawn backwards", {40, 20, 3000}, {0, 20, 2000}, 10, 20, 2250},
        {"slanting edge, middle", {0, 0, 2000}, {40, 20, 3000}, 20, 10, 2500},
        {"slanting edge, quarter", {0, 0, 2000}, {40, 20, 3000}, 10, 5, 2250},
        {"slanting edge, at a half unit", {0, 0, 2000}, {40, 20, 3000}, 13, 6.5f, 2325},
        {"slanting edge, at its end", {0, 0, 2000}, {40, 20, 3000}, 0, 0, 0},
        // Points exactly on a slanting edge that a direction test at single
        // precision misses.
        {"slanting edge, a tenth", {0, 0, 1000}, {30, 10, 1000}, 0.3f, 0.1f, 1000},
        {"slanting edge, a long one", {13, 7, 1000}, {2913, 1007, 2000}, 1463, 507, 1500},
        {"near a slanting edge", {0, 0, 2000}, {40, 20, 3000}, 20, 10.05f, 0},
    };
    for (const C& c : cases) {
        // Empties the tables, or the previous case's edge would still be searched.
        SetUp();
        edge(c.a, c.b);
        elsewhere();
        EXPECT_NEAR(line(c.x, c.y).toDouble(), c.height, 1e-3) << c.name;
    }
}

// With equal heights at both ends the result stays an Integer, even at y = 25.5, between two whole
// units.
TEST_F(HeightQueries, LevelEdgeHeightIsAnInteger) {
    edge({100, 20, 3000}, {100, 40, 3000});
    elsewhere();
    EXPECT_EQ(line(100, 30), Value(vb::Integer{3000}));
    EXPECT_EQ(line(100, 25.5f).kind(), Value::Kind::Integer);
}

// The lowest matching edge gives the height, and a Cut edge counts like a Height edge: 2600 wins
// over 2800.
TEST_F(HeightQueries, LowestEdgeBreaksAndTypes) {
    edge({0, 0, 2800}, {0, 100, 2800});
    edge({0, 0, 2600}, {0, 100, 2600}, YaneEdgeType::Cut);
    EXPECT_EQ(line(0, 50).toDouble(), 2600);
    SetUp();
    // 2500 coincides with a break edge through the point: dropped.
    edge({0, 0, 2700}, {0, 100, 2700});
    edge({0, 0, 2500}, {0, 100, 2500});
    edge({0, 0, 2600}, {0, 100, 2600});
    edge({-10, 50, 2500}, {10, 50, 2500}, YaneEdgeType::Break);
    EXPECT_EQ(line(0, 50).toDouble(), 2600);
    // YchkLineNO reports the height of the break edge itself. That edge runs from x = -10 to 10,
    // so x = -10 is its end and no longer counts.
    EXPECT_EQ(roof::YchkLineNO(0, 50).toDouble(), 2500);
    EXPECT_EQ(roof::YchkLineNO(-10, 50).toDouble(), 0) << "the break test is strict";
    SetUp();
    // Two edges are stored, so the empty result comes from their types and not from the table
    // being too short to search.
    edge({0, 0, 2700}, {0, 100, 2700}, YaneEdgeType::WallUnder);
    edge({0, 0, 2700}, {0, 100, 2700}, YaneEdgeType::Break);
    EXPECT_TRUE(line(0, 50).isEmpty()) << "wall-under and break edges give no height";
}

TEST_F(HeightQueries, OneEdgeIsNotSearched) {
    edge({0, 0, 2800}, {0, 100, 2800});
    EXPECT_TRUE(line(0, 50).isEmpty());
    EXPECT_EQ(roof::YchkLineNO(0, 50), Value(vb::Integer{0}));
}

// The point lies exactly on the edge, but two heights over no length leave nothing to interpolate.
TEST_F(HeightQueries, ZeroLengthEdgeWithTwoHeightsMatchesNothing) {
    edge({10, 10, 2000}, {10, 10, 3000});
    elsewhere();
    EXPECT_TRUE(line(10, 10).isEmpty());
}

// The lower of edge and piece wins, whichever kind it is: 2400 against 2300 gives 2300, 2200
// against 2300 gives 2200.
TEST_F(HeightQueries, EdgesAndPieces) {
    // A flat piece at 2300 over (0..40, 0..20) and an edge through (10, 5).
    const RoofPiece piece = quad({0, 0, 2300}, {40, 0, 2300}, {40, 20, 2300}, {0, 20, 2300});
    struct C {
        const char* name;
        int edgeHeight;  // 0: no edge through the point
        bool withPiece;
        double height;
    };
    for (const C c : {C{"piece below the edge", 2400, true, 2300}, C{"edge only", 2400, false, 2400},
                      C{"piece only", 0, true, 2300}, C{"edge below the piece", 2200, true, 2200}}) {
        SetUp();
        if (c.edgeHeight) edge({10, 0, static_cast<vb::Integer>(c.edgeHeight)}, {10, 20, static_cast<vb::Integer>(c.edgeHeight)});
        elsewhere();
        if (c.withPiece) roof::appendRoofPiece(1, piece);
        EXPECT_EQ(line(10, 5).toDouble(), c.height) << c.name;
    }
    // No edge is stored here, so the answer rests on the piece table alone and is Integer 0, not
    // Empty.
    SetUp();
    roof::appendRoofPiece(1, piece);
    EXPECT_EQ(line(100, 5), Value(vb::Integer{0})) << "pieces in the storey, none under the point";
}

TEST_F(HeightQueries, PieceHeightAtThePointWithin80mm) {
    // A piece sloping along x: 3000 at the inner point x = 10, more at x = 10 + d.
    roof::appendRoofPiece(1, quad({0, 0, 2900}, {40, 0, 3300}, {40, 20, 3300}, {0, 20, 2900}));
    struct C {
        float x;
        double height;
    };
    // The piece rises 10 per unit of x. At x = 17 it is 3070, 70 from the inner 3000, and 3070 is
    // returned. At 18 (3080) and 2 (2920) the difference is 80, which is no longer within the
    // limit, so the inner point's 3000 is returned.
    for (const C c : {C{17, 3070}, C{18, 3000}, C{2, 3000}}) {
        float h = 0;
        EXPECT_EQ(roof::YchkLine(c.x, 5, h, 10, 5).toDouble(), c.height) << c.x;
    }
}

TEST_F(HeightQueries, ReductionByFoundHeight) {
    shared().KaiTaka(1) = 500;
    for (const int z : {450, 500, 4500}) {
        SetUp();
        // Has to follow SetUp, which puts the value back to 0.
        shared().KaiTaka(1) = 500;
        edge({0, 0, static_cast<vb::Integer>(z)}, {0, 100, static_cast<vb::Integer>(z)});
        elsewhere();
        // A height is reduced only when it lies above KaiTaka: 4500 becomes 4000, while 450 and
        // 500 stay as they are.
        EXPECT_EQ(line(0, 50).toDouble(), z > 500 ? z - 500 : z) << z;
    }
    // The last case's edge at 4500 is still stored; h comes back as 0 although an edge is found.
    float h = 123;
    roof::YchkLine(0, 50, h, 0, 50);
    EXPECT_EQ(h, 0);
}

TEST_F(HeightQueries, GableWallQueryWithALowerLimit) {
    const auto xo = [](float x, float y, float h1, vb::Integer ct) { return roof::YchkLineXo(x, y, 0, x, y, h1, ct); };
    // At y = 50 this edge is at 3200, above the limit of 3000, and is still ignored because its
    // first end is at 2800.
    edge({0, 0, 2800}, {0, 100, 3600});  // one end below the limit: ignored
    edge({5, 0, 3000}, {5, 100, 3600});  // 3000 at its first end: not above the limit
    EXPECT_EQ(xo(0, 50, 3000, 0).toDouble(), 0);
    EXPECT_EQ(xo(5, 0, 3000, 0).toDouble(), 0);
    EXPECT_EQ(xo(5, 50, 3000, 0).toDouble(), 3300);
    // CT is the number of an edge, counted from 1 in the order stored; 0 leaves none out. Without
    // edge 2 nothing above the limit remains at this point.
    EXPECT_EQ(xo(5, 50, 3000, 2).toDouble(), 0) << "edge CT is left out";
    SetUp();
    shared().KaiTaka(1) = 500;
    edge({5, 0, 3600}, {5, 100, 3600});
    elsewhere();
    EXPECT_EQ(xo(5, 50, 3000, 0), Value(vb::Integer{3600})) << "no reduction by the foundation";
    EXPECT_EQ(xo(50, 50, 3000, 0), Value(vb::Integer{0})) << "nothing there: 0, not empty";
}

}  // namespace
