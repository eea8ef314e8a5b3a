/*
 * Checks how a wall is tested against the roof edges stored for storey 1, and how a wall's ends
 * are pulled inwards. The tests first append edges to the shared tables, then ask YchkLineTo about
 * one wall; it reports whether an edge is crossed and gives a point on either side of the
 * crossing. Hpxy works on its arguments alone here, so its test needs no fixture and no tables.
 */
#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/RoofTables.h"
#include "roof/WallCrossing.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;

class WallCrossing : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        roof::redimRoofTables(1, roof::EdgesPerStorey);
        shared().Kai = 1;
    }
    void TearDown() override { resetShared(); }
    void edge(RoofPoint a, RoofPoint b, vb::Integer type = YaneEdgeType::Height) { roof::appendRoofEdge(1, a, b, type); }
    // A second edge far from the walls, of a type that gives no crossing. It has to be there
    // because a table with a single edge is not searched, as OneEdgeIsNotSearched shows.
    void elsewhere() { edge({900, 900, 0}, {950, 900, 0}, YaneEdgeType::WallUnder); }

    struct Result {
        int crosses;
        float x3, y3, x4, y4;
    };
    static Result ask(float x1, float y1, float x2, float y2) {
        // The 7s show which outputs are written: without a crossing x3 and y3 come back as 0,
        // while x4 and y4 keep their 7.
        Result r{0, 7, 7, 7, 7};
        r.crosses = roof::YchkLineTo(x1, y1, x2, y2, r.x3, r.y3, r.x4, r.y4).toInteger();
        return r;
    }
};

TEST_F(WallCrossing, CrossingsAndTheirTwoPoints) {
    struct C {
        const char* name;
        RoofPoint a, b;
        vb::Integer type;
        float x1, y1, x2, y2;
        Result expected;
    };
    // The two points lie one unit before and one unit after the crossing, in the wall's direction.
    // The slanting wall from (0, 0) to (80, 40) meets x = 40 at y = 20 and gives (39, 19) and (41,
    // 21): a whole unit on both axes, not a step along the slope. A wall running along an edge
    // crosses where the edge ends within the wall, so the edge from 20 to 60 gives 59 and 61.
    const C cases[] = {
        {"level wall under an upright edge", {40, 0}, {40, 80}, YaneEdgeType::Height, 0, 50, 100, 50, {1, 39, 50, 41, 50}},
        {"the same wall drawn backwards", {40, 0}, {40, 80}, YaneEdgeType::Height, 100, 50, 0, 50, {1, 41, 50, 39, 50}},
        {"an edge ending on the wall's line", {40, 50}, {40, 80}, YaneEdgeType::Height, 0, 50, 100, 50, {0, 0, 0, 7, 7}},
        {"a wall along an edge, leaving it", {10, 30}, {10, 200}, YaneEdgeType::Break, 10, 0, 10, 100, {1, 10, 29, 10, 31}},
        {"a level wall along a level edge", {20, 5}, {60, 5}, YaneEdgeType::Height, 40, 5, 100, 5, {1, 59, 5, 61, 5}},
        {"an upright wall under a level edge", {0, 40}, {50, 40}, YaneEdgeType::Break, 20, 0, 20, 100, {1, 20, 39, 20, 41}},
        {"a slanting wall through an upright edge", {40, 0}, {40, 80}, YaneEdgeType::Height, 0, 0, 80, 40, {1, 39, 19, 41, 21}},
        // The wall's y range overlaps the edge's, but its line passes the
        // edge's x beyond the edge's end.
        {"a slanting wall passing an upright edge", {40, 0}, {40, 30}, YaneEdgeType::Height, 0, 20, 80, 60, {0, 0, 0, 7, 7}},
        {"a slanting wall passing a level edge", {0, 40}, {30, 40}, YaneEdgeType::Height, 20, 0, 60, 80, {0, 0, 0, 7, 7}},
        {"cut lines are no crossings", {40, 0}, {40, 80}, YaneEdgeType::Cut, 0, 50, 100, 50, {0, 0, 0, 7, 7}},
        {"wall-under lines are no crossings", {40, 0}, {40, 80}, YaneEdgeType::WallUnder, 0, 50, 100, 50, {0, 0, 0, 7, 7}},
        {"slanting edges are no crossings", {0, 0}, {80, 80}, YaneEdgeType::Height, 0, 50, 100, 50, {0, 0, 0, 7, 7}},
    };
    for (const C& c : cases) {
        // Empties the tables again, or the edges of the cases before would still be searched.
        SetUp();
        edge(c.a, c.b, c.type);
        elsewhere();
        const Result r = ask(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(r.crosses, c.expected.crosses) << c.name;
        EXPECT_EQ(r.x3, c.expected.x3) << c.name;
        EXPECT_EQ(r.y3, c.expected.y3) << c.name;
        EXPECT_EQ(r.x4, c.expected.x4) << c.name;
        EXPECT_EQ(r.y4, c.expected.y4) << c.name;
    }
}

TEST_F(WallCrossing, LastCrossingEdgeWins) {
    edge({40, 0}, {40, 80});
    edge({60, 0}, {60, 80});
    // The wall crosses both edges, at x = 40 and x = 60; the points returned belong to the edge
    // appended last.
    const Result r = ask(0, 50, 100, 50);
    EXPECT_EQ(r.x3, 59);
    EXPECT_EQ(r.x4, 61);
}

TEST_F(WallCrossing, OneEdgeIsNotSearched) {
    edge({40, 0}, {40, 80});
    const Result r = ask(0, 50, 100, 50);
    EXPECT_EQ(r.crosses, 0);
    EXPECT_EQ(r.x3, 0);
    EXPECT_EQ(r.y3, 0);
    EXPECT_EQ(r.x4, 7);
}

TEST(Hpxy, EndsPulledInwards) {
    struct C {
        float x1, y1, x2, y2, xb1, yb1, xb2, yb2;
    };
    // Each end moves 6 units towards the other on both axes, so a diagonal from (100, 100) to (0,
    // 0) becomes (94, 94) to (6, 6). An axis on which the ends agree stays put, except when the
    // two points coincide: then y moves 6 apart, from 5 to -1 and 11.
    for (const C c : {C{0, 0, 100, 0, 6, 0, 94, 0}, C{100, 100, 0, 0, 94, 94, 6, 6}, C{5, 5, 5, 5, 5, -1, 5, 11},
                      C{10, 0, 10, 100, 10, 6, 10, 94}}) {
        float xb1, yb1, xb2, yb2;
        EXPECT_TRUE(roof::Hpxy(c.x1, c.y1, c.x2, c.y2, xb1, yb1, xb2, yb2).isEmpty());
        EXPECT_EQ((std::array<float, 4>{xb1, yb1, xb2, yb2}), (std::array<float, 4>{c.xb1, c.yb1, c.xb2, c.yb2}));
    }
}

}  // namespace
