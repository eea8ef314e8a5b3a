/*
 * Checks how wall and roof sketches given in modules turn into plan records. The wall tests draw
 * through StoreySketch into a Storey and compare the records it holds; the roof test reads the
 * lines that RoofSketch adds to a Plan.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "PlanSketch.h"

namespace {

using appdir::exterior;
using appdir::interior;
using appdir::Opening;
using appdir::StoreySketch;

constexpr int M = appdir::ModuleUnits;

// (x1, y1, x2, y2, KabeCode) of every record the sketch wrote.
std::vector<std::array<int, 5>> lines(const fixtures::Storey& storey) {
    std::vector<std::array<int, 5>> out;
    for (const fixtures::Wall& w : storey.walls) out.push_back({w.x1, w.y1, w.x2, w.y2, w.kabeCode});
    return out;
}

TEST(WallLine, CutsTheLineIntoWallsAroundItsOpenings) {
    fixtures::Storey storey;
    StoreySketch f(storey, 0);
    // An opening's first argument is its code and the next two are its span along the line. So 0
    // to 1 gets code 2, the gap from 1 to 2 is plain wall with code 1, 2 to 2.5 gets code 4, and
    // the rest up to 4 is wall again.
    f.wallLine(0, 2, 4, 2, {exterior(2, 0, 1, 5, 1100), interior(4, 2, 2.5, 11)});
    using L = std::array<int, 5>;
    EXPECT_EQ(lines(storey), (std::vector<L>{{0, 2 * M, M, 2 * M, 2}, {M, 2 * M, 2 * M, 2 * M, 1},
                                              {2 * M, 2 * M, 5 * M / 2, 2 * M, 4}, {5 * M / 2, 2 * M, 4 * M, 2 * M, 1}}));
    EXPECT_EQ(storey.walls[0].openHeight, 1100);
    EXPECT_EQ(storey.walls[2].openHeight, -1800);  // interior fittings are marked by a negative height
    EXPECT_EQ(storey.walls[2].headHeight, 1800);
}

TEST(WallLine, IsStoredFromItsSmallerEnd) {
    fixtures::Storey storey;
    StoreySketch f(storey, 100);
    f.wallLine(1, 3, 1, 0);
    using L = std::array<int, 5>;
    // The offset 100 is added on both axes, and the ends given as y 3 to 0 are stored as 100 to
    // 100 + 3 * M.
    EXPECT_EQ(lines(storey), (std::vector<L>{{100 + M, 100, 100 + M, 100 + 3 * M, 1}}));
}

TEST(WallLine, RefusesLinesAndOpeningsItCannotDraw) {
    fixtures::Storey storey;
    StoreySketch f(storey, 0);
    const struct {
        const char* what;
        double x2, y2;
        std::vector<Opening> openings;
    } cases[] = {
        {"slanted line", 2, 2, {}},
        {"opening past the end", 2, 0, {exterior(2, 1.5, 2.5, 5, 1100)}},
        {"openings out of order", 4, 0, {exterior(2, 2, 3, 5, 1100), exterior(2, 0, 1, 5, 1100)}},
        {"empty opening", 2, 0, {exterior(2, 1, 1, 5, 1100)}},
    };
    for (const auto& c : cases) EXPECT_THROW(f.wallLine(0, 0, c.x2, c.y2, c.openings), std::invalid_argument) << c.what;
}

TEST(RoofSketch, ClosesAFaceBackToItsFirstCorner) {
    fixtures::Plan plan;
    plan.moduleLen = 1920;
    appdir::RoofSketch roof(plan, 2, 0);
    // Three corners take three line codes; the last belongs to the edge from the third corner back
    // to the first.
    roof.face({{0, 0, 3000}, {1, 0, 3000}, {1, 1, 4000}}, {3, 6, 6});
    ASSERT_EQ(plan.roofLines.size(), 3u);
    const fixtures::RoofLine& closing = plan.roofLines[2];
    EXPECT_EQ(closing.x1, M);
    EXPECT_EQ(closing.y1, M);
    EXPECT_EQ(closing.x2, 0);
    EXPECT_EQ(closing.y2, 0);
    // Codes fall from 6150 as the height grows: 4000 mm is 2000 steps, which gives 4150.
    EXPECT_EQ(closing.heightCode1, 6150 - 2000);  // 4000 mm at 2 mm a code step
    EXPECT_EQ(closing.lineCode, 6);
    EXPECT_EQ(closing.lineStorey, 2);
}

}  // namespace
