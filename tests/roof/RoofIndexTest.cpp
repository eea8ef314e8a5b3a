/*
 * Checks that the roof index changes no answer of the height and piece queries. The fixture asks
 * each query twice at the same point, once with the index and once without, and compares the
 * results over a grid of points. One index object serves a whole test, so it has to notice by
 * itself when the current storey changes or the tables grow. The last test checks ExtentIndex
 * directly, with plain intervals and no roof tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "RoofTestSupport.h"
#include "roof/PieceQueries.h"
#include "roof/RoofHeightQueries.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/RoofIndex.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using vb::Value;

class RoofIndexQueries : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        shared().KaiTaka.redim({{1, 15}});
        shared().KaiTaka(1) = 0;
        // Two storeys, so that a test can switch Kai and see whether the index follows.
        roof::redimRoofTables(2, roof::EdgesPerStorey);
        shared().Kai = 1;
    }
    void TearDown() override { resetShared(); }

    // Every query at (x, y), asked through the index and by walking the tables.
    void expectSameAnswers(float x, float y) {
        // The inner point lies half a unit off in both directions, so the queries that take two
        // points get different ones.
        const float xb = x + 0.5f, yb = y + 0.5f;
        float h = 0;
        EXPECT_EQ(roof::YchkLine(x, y, h, xb, yb, &index), roof::YchkLine(x, y, h, xb, yb)) << x << ", " << y;
        EXPECT_EQ(roof::YchkLineNO(x, y, &index), roof::YchkLineNO(x, y)) << x << ", " << y;
        // 0 leaves no edge out; 1 and 3 are edge numbers, which must mean the same edges with the
        // index as without it. The limit of 2100 falls between the stored heights, which include
        // 2000 and 2200.
        for (vb::Integer left : {0, 1, 3})
            EXPECT_EQ(roof::YchkLineXo(x, y, 0, xb, yb, 2100, left, &index),
                      roof::YchkLineXo(x, y, 0, xb, yb, 2100, left))
                << x << ", " << y << " leaving out " << left;
        EXPECT_EQ(roof::YchkMen(x, y, 2100, &index), roof::YchkMen(x, y, 2100)) << x << ", " << y;
        EXPECT_EQ(roof::YchkMen2(x, y, 0, &index), roof::YchkMen2(x, y, 0)) << x << ", " << y;
    }
    // The steps of 2.5 are exact in float, so the grid lands on the whole coordinates without
    // drift: 65 × 41 points. The second pass adds near misses, such as x = 99.5 and 100.5 beside
    // the upright edge at 100, and (20, 10.05) just off the slanting edge.
    void expectSameAnswersEverywhere() {
        // The ends of every edge and piece, points between them and a little
        // off them, and points beyond the roof on both sides.
        for (float x = -30; x <= 130; x += 2.5f)
            for (float y = -30; y <= 70; y += 2.5f) expectSameAnswers(x, y);
        for (float x : {0.0f, 10.0f, 20.0f, 40.0f, 60.0f, 100.0f, 100.5f, 99.5f})
            for (float y : {0.0f, 5.0f, 10.0f, 20.0f, 40.0f, 10.05f}) expectSameAnswers(x, y);
    }

    RoofIndex index;
};

// Stores eight edges and three overlapping pieces, so that many points have several candidates.
// The shift moves x and leaves y alone, which gives two storeys the same shapes at different
// extents.
void storeRoof(int storey, float shift) {
    const auto at = [&](vb::Integer x) { return static_cast<vb::Integer>(x + shift); };
    roof::appendRoofEdge(storey, {at(100), 20, 2000}, {at(100), 40, 3000}, YaneEdgeType::Height);
    roof::appendRoofEdge(storey, {at(40), 20, 3000}, {at(0), 20, 2000}, YaneEdgeType::Cut);
    roof::appendRoofEdge(storey, {at(0), 0, 2000}, {at(40), 20, 3000}, YaneEdgeType::Height);
    // Lies over the same line as the slanting height edge before it, so break and height edges
    // meet at the same points.
    roof::appendRoofEdge(storey, {at(0), 0, 2400}, {at(40), 20, 2400}, YaneEdgeType::Break);
    roof::appendRoofEdge(storey, {at(10), 0, 2500}, {at(10), 40, 2500}, YaneEdgeType::Break);
    roof::appendRoofEdge(storey, {at(60), 10, 2200}, {at(60), 10, 2200}, YaneEdgeType::Height);  // a point
    roof::appendRoofEdge(storey, {at(0), 40, 2600}, {at(100), 40, 2600}, YaneEdgeType::Cut);     // the whole width
    roof::appendRoofEdge(storey, {at(900), 900, 100}, {at(950), 900, 100}, YaneEdgeType::WallUnder);
    roof::appendRoofPiece(storey, quad({at(0), 0, 3000}, {at(40), 0, 3000}, {at(40), 20, 4000}, {at(0), 20, 4000}));
    roof::appendRoofPiece(storey, tri({at(20), 0, 2000}, {at(80), 0, 2000}, {at(50), 40, 3000}));
    roof::appendRoofPiece(storey, quad({at(0), 20, 2500}, {at(100), 20, 2500}, {at(100), 40, 3500}, {at(0), 40, 3500}));
}

TEST_F(RoofIndexQueries, AnswersAsWalkingEveryEdgeAndPiece) {
    storeRoof(1, 0);
    expectSameAnswersEverywhere();
}

TEST_F(RoofIndexQueries, FollowsTheTablesAndTheStorey) {
    storeRoof(1, 0);
    storeRoof(2, 7);
    expectSameAnswersEverywhere();
    // The index has just answered for storey 1, whose extents are 7 units off those of storey 2;
    // keeping them would lose matches.
    shared().Kai = 2;
    expectSameAnswersEverywhere();
    // An edge and a piece added after the index was made are found.
    roof::appendRoofEdge(2, {50, 30, 1500}, {70, 30, 1500}, YaneEdgeType::Height);
    roof::appendRoofPiece(2, tri({110, 0, 1000}, {130, 0, 1000}, {120, 20, 1200}));
    float h = 0;
    // Compared with 1500 itself, because two equal answers could both have missed the new edge.
    EXPECT_EQ(roof::YchkLine(60, 30, h, 60, 30, &index).toDouble(), 1500);
    expectSameAnswersEverywhere();
    shared().Kai = 1;
    expectSameAnswersEverywhere();
}

// The index may return items that do not contain the value, but must not miss one that does. Items
// are numbered from 1, as the tables number theirs, and come back in ascending order.
TEST(ExtentIndex, ItemsThatMayReachAPoint) {
    ExtentIndex index;
    const std::vector<ExtentIndex::Extent> extents{{0, 10}, {5, 5}, {-20, 100}, {40, 60}, {70, 71}, {99, 100}};
    index.rebuild(extents, {1, 2, 3});
    EXPECT_TRUE(index.isFor({1, 2, 3}));
    // A difference in one part of the key is enough to make the index out of date.
    EXPECT_FALSE(index.isFor({1, 2, 4}));
    for (float v : {-20.0f, 0.0f, 5.0f, 10.0f, 10.01f, 40.0f, 60.0f, 70.5f, 99.0f, 100.0f}) {
        const auto got = index.reaching(v);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << v;
        EXPECT_LT(got.size(), extents.size()) << v << ": the index leaves out items far away";
        for (std::size_t i = 0; i < extents.size(); ++i) {
            // Both ends belong to the interval: 10 is inside {0, 10}, and {5, 5} contains 5.
            if (extents[i].lo <= v && v <= extents[i].hi) {
                EXPECT_NE(std::find(got.begin(), got.end(), static_cast<int>(i) + 1), got.end()) << v << " item " << i + 1;
            }
        }
    }
    // The intervals span -20 to 100 together; half a unit beyond either end there is nothing to
    // return.
    EXPECT_TRUE(index.reaching(-20.5f).empty());
    EXPECT_TRUE(index.reaching(100.5f).empty());
    // NaN has no place in any order, so the index leaves nothing out and returns the full list.
    EXPECT_EQ(index.reaching(std::numeric_limits<float>::quiet_NaN()).size(), extents.size());
    // Rebuilding replaces the earlier intervals: 5 lay in three of them and now finds none.
    index.rebuild({}, {1, 2, 5});
    EXPECT_TRUE(index.reaching(5).empty());
}

}  // namespace
