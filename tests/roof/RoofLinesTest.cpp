// The roof builder's preparation: units and heights, the wall clean-up and the
// roof edge table.

#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/RoofUnits.h"
#include "roof/WallCleanup.h"
#include "shell/Codes.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using fixtures::Wall;

// A plan coordinate is divided by 10 and y changes sign. 15 and 25 both give 2 (from 1.5 and 2.5),
// 35 gives 4 (from 3.5), and 14 is no half and gives 1.
TEST(RoofUnits, PlanCoordinatesRoundHalvesToEven) {
    struct C {
        vb::Integer plan, x, y;
    };
    for (const C c : {C{15, 2, -2}, C{25, 2, -2}, C{-15, -2, 2}, C{35, 4, -4}, C{-25, -2, 2}, C{14, 1, -1}, C{0, 0, 0}}) {
        EXPECT_EQ(roof::roofX(c.plan), c.x) << c.plan;
        EXPECT_EQ(roof::roofY(c.plan), c.y) << c.plan;
    }
}

// The height is the number of codes below 6150 times ModuleLen / 960, rounded with halves to even.
// At 1920 the factor is exactly 2, so 1000 codes give 2000.
TEST(RoofUnits, HeightsFromCodes) {
    struct C {
        vb::Integer moduleLen, belowDatum, z;
    };
    // 1800: factor 1.875 (22.5 → 22, 7.5 → 8); 2000: 2000/960 in double is a
    // little above 25/12, so 30 codes give 62.500…1 → 63.
    for (const C c : {C{1800, 12, 22}, C{1800, 4, 8}, C{1800, 0, 0}, C{2000, 30, 63}, C{1920, 1000, 2000}}) {
        resetShared();
        shared().ModuleLen = c.moduleLen;
        EXPECT_EQ(roof::roofHeight(static_cast<vb::Integer>(6150 - c.belowDatum)), c.z) << c.moduleLen << " " << c.belowDatum;
    }
    shared().ModuleLen = 1820;
    // Caught by hand rather than with a throw macro, because the error number matters too. The
    // difference is 38150, above the 16-bit limit of 32767.
    try {
        roof::roofHeight(-32000);  // 6150 + 32000 leaves 16 bits
        FAIL();
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
    // These tests have no fixture to clear the shared state after them.
    resetShared();
}

// Sends walls through a plan file and the loader, so the clean-ups work on the wall table as a
// load fills it. The tests then read the records back from shared state.
class WallCleanup : public RoofTest {
protected:
    // Loads one storey of walls and runs both clean-ups.
    void clean(const std::vector<Wall>& walls) {
        fixtures::Plan plan = emptyPlan();
        plan.storeys[0].walls = walls;
        writePlan(plan);
        PlanLoad([](std::int32_t) { return vb::answer::Leave; });
        roof::mergeLowFloorOpenings();
        roof::removePostsInOpenings();
    }
    // Reads record i of the first storey. Table fields 1 to 9 are in the order of the members of
    // Wall, and records count from 1 in the order the walls were given.
    Wall at(int i) const {
        const auto f = [&](int field) { return shared().KabeTbl(field, 1, i); };
        return {f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9)};
    }
};

// A low-floor opening (fitting code 44) and the entrance openings beside it.
constexpr vb::Integer Entrance = 4;   // glazed door
constexpr vb::Integer Fit44 = 1044, FitEntrance = 1085;

// On a match the entrance's record grows over the opening and the opening's code becomes 0, while
// its coordinates stay. In the first case the entrance from 100 to 300 becomes 0 to 300. The
// record is not removed, so the indices of the others hold.
TEST_F(WallCleanup, LowFloorOpeningJoinsTheEntranceItContinues) {
    struct C {
        const char* name;
        std::vector<Wall> walls;
        // Listed in record order; the whole wall is spelled out except its fitting and heights,
        // which are not compared.
        std::vector<std::array<vb::Integer, 5>> expected;  // x1, y1, x2, y2, code per record
    };
    const C cases[] = {
        {"second end on the entrance's first end",
         {{0, 0, 100, 0, 7, Fit44, 2000}, {100, 0, 300, 0, Entrance, FitEntrance, 2000}},
         {{0, 0, 100, 0, 0}, {0, 0, 300, 0, Entrance}}},
        {"no entrance beside it", {{0, 0, 100, 0, 7, Fit44, 2000}, {500, 0, 600, 0, Entrance, FitEntrance, 2000}},
         {{0, 0, 100, 0, 7}, {500, 0, 600, 0, Entrance}}},
        {"two entrances: the lower index",
         {{100, 0, 300, 0, Entrance, FitEntrance, 2000}, {0, 0, 100, 0, 7, Fit44, 2000},
          {-200, 0, 0, 0, Entrance, FitEntrance, 2000}},
         {{0, 0, 300, 0, Entrance}, {0, 0, 100, 0, 0}, {-200, 0, 0, 0, Entrance}}},
        {"interior entrance (open height 0 or below) never absorbs",
         {{0, 0, 100, 0, 7, Fit44, 2000}, {100, 0, 300, 0, Entrance, FitEntrance, 0},
          {0, 0, -100, 0, Entrance, FitEntrance, -2000}},
         {{0, 0, 100, 0, 7}, {100, 0, 300, 0, Entrance}, {0, 0, -100, 0, Entrance}}},
        {"not an entrance fitting",
         {{0, 0, 100, 0, 7, Fit44, 2000}, {100, 0, 300, 0, Entrance, 1080, 2000}},
         {{0, 0, 100, 0, 7}, {100, 0, 300, 0, Entrance}}},
        {"meeting at a corner is no continuation",
         {{0, 0, 100, 0, 7, Fit44, 2000}, {100, 0, 100, 200, Entrance, FitEntrance, 2000}},
         {{0, 0, 100, 0, 7}, {100, 0, 100, 200, Entrance}}},
        {"lying along the entrance is no continuation",
         {{0, 0, 100, 0, 7, Fit44, 2000}, {0, 0, 300, 0, Entrance, FitEntrance, 2000}},
         {{0, 0, 100, 0, 7}, {0, 0, 300, 0, Entrance}}},
    };
    for (const C& c : cases) {
        clean(c.walls);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Records count from 1, the expected list from 0.
            const Wall w = at(static_cast<int>(i + 1));
            const std::array<vb::Integer, 5> got{w.x1, w.y1, w.x2, w.y2, w.kabeCode};
            EXPECT_EQ(got, c.expected[i]) << c.name << ", record " << i + 1;
        }
    }
}

// A post goes when it lies strictly between the ends of an upright or level opening: at 299 of 300
// it goes, at 300 it stays. One unit to the side is enough to keep it, and so is a slanting
// opening or a plain wall.
TEST_F(WallCleanup, PostsInsideOpeningsGo) {
    struct C {
        const char* name;
        Wall opening;
        vb::Integer px, py;
        bool kept;
    };
    const C cases[] = {
        {"at the end of an upright opening", {0, 0, 0, 300, 2}, 0, 300, true},
        {"one unit inside an upright opening", {0, 0, 0, 300, 2}, 0, 299, false},
        {"inside a level opening drawn backwards", {300, 50, 0, 50, 6}, 150, 50, false},
        {"beside a level opening", {0, 50, 300, 50, 6}, 150, 51, true},
        {"inside a slanting opening", {0, 0, 300, 300, 2}, 150, 150, true},
        {"inside a plain wall", {0, 0, 0, 300, 1}, 0, 100, true},
    };
    for (const C& c : cases) {
        // A post is a wall record whose two ends are the same point; here it is record 2, after
        // the opening.
        clean({c.opening, {c.px, c.py, c.px, c.py, KabeKind::Post}});
        EXPECT_EQ(at(2).kabeCode == KabeKind::Post, c.kept) << c.name;
    }
}

// The post at 500 is the hard one: the openings that start nearest before it end at 200 and 310,
// yet the long one from 0 to 1000 still covers it. A search that looked only at the nearest
// opening would keep the post.
TEST_F(WallCleanup, PostsAmongOpeningsOnOneLine) {
    // A long opening with short ones inside it, and more openings further along.
    const vb::Integer P = KabeKind::Post;
    clean({{0, 0, 0, 1000, 2},
           {0, 100, 0, 200, 4},
           {0, 300, 0, 310, 6},
           {0, 1200, 0, 1500, 2},
           {0, 500, 0, 500, P},     // inside the long one, past the short ones
           {0, 1000, 0, 1000, P},   // at the long one's end
           {0, 1300, 0, 1300, P},   // inside the last one
           {0, 1100, 0, 1100, P},   // between openings
           {300, 50, 0, 50, 6},     // a level opening drawn backwards
           {200, 50, 200, 50, P}}); // inside it
    // Record numbers follow the list above: openings are 1 to 4 and 9, posts 5 to 8 and 10.
    const struct {
        int record;
        bool kept;
    } cases[] = {{5, false}, {6, true}, {7, false}, {8, true}, {10, false}};
    for (const auto& c : cases) EXPECT_EQ(at(c.record).kabeCode == P, c.kept) << "record " << c.record;
}

class EdgeTable : public RoofTest {};

// The kind is the line code Mod 10, and the storey is handled the same way. Kind 2 gives a
// wall-under edge, 7 a break edge, and 3 and 5 height edges. Kinds 1 and 8 add nothing, so they
// leave no gap in the table.
TEST_F(EdgeTable, EdgesFromRoofLinesOfKindsTwoToSeven) {
    fixtures::Plan plan = emptyPlan(2);
    const vb::Integer datum = 6150;
    // The fields are x, y and height code of both ends, then line code and storey. The module
    // length of 1920 doubles the codes, so 5150, which is 1000 below the datum, becomes 2000.
    plan.roofLines = {
        {15, 25, datum, 35, -25, datum, 3, 1},     // height line: (2, -2, 0) to (4, 2, 0)
        {0, 0, 5150, 100, 0, 5150, 12, 1},         // kind 2: wall under
        {0, 0, 5150, 100, 0, 5150, 7, 1},          // kind 7: break
        {0, 0, 5150, 100, 0, 5150, 8, 1},          // kind 8: no edge
        {0, 0, 5150, 100, 0, 5150, 1, 1},          // kind 1: no edge
        {0, 0, 5150, 100, 0, 5150, 5, 12},         // storey 12 Mod 10: storey 2
    };
    build(plan);
    // The edges keep the order of the plan's lines, which the comparison of whole lists depends
    // on.
    EXPECT_EQ(edges(1), (std::vector<Edge>{{{2, -2, 0}, {4, 2, 0}, YaneEdgeType::Height},
                                           {{0, 0, 2000}, {10, 0, 2000}, YaneEdgeType::WallUnder},
                                           {{0, 0, 2000}, {10, 0, 2000}, YaneEdgeType::Break}}));
    EXPECT_EQ(edges(2), (std::vector<Edge>{{{0, 0, 2000}, {10, 0, 2000}, YaneEdgeType::Height}}));
}

TEST_F(EdgeTable, TwoHundredAndFirstEdgeIsTheSubscriptError) {
    fixtures::Plan plan = emptyPlan();
    // Each line gets a y of its own, so no two of them coincide.
    for (int i = 0; i < 201; ++i)
        plan.roofLines.push_back({0, static_cast<vb::Integer>(i * 10), 5150, 100, static_cast<vb::Integer>(i * 10),
                                  5150, 2, 1});
    try {
        build(plan);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Subscript);
        // The count is raised before the edge is stored, so it already stands at 201 when the
        // store fails.
        EXPECT_EQ(shared().YaneLineCnt(1), 201);
    }
}

}  // namespace
