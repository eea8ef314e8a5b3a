/*
 * Checks how loose roof lines are chained into closed outlines, storey by storey. Each test gives
 * its lines to the fixture, which writes them into a two-storey plan, loads that plan into the
 * shared tables and runs the tracer over them. The callback gathers every outline with its storey,
 * and the tests compare that list, or the marks, counters and progress texts left behind.
 */
#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/OutlineTracer.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using fixtures::RoofLine;

class Tracing : public RoofTest {
protected:
    struct Traced {
        int storey;
        std::vector<RoofPoint> points;
        // Compares storey and points, so the order in which an outline is walked matters too.
        friend bool operator==(const Traced&, const Traced&) = default;
    };
    std::vector<Traced> trace(const std::vector<RoofLine>& lines) {
        fixtures::Plan plan = emptyPlan(2);
        plan.roofLines = lines;
        writePlan(plan);
        PlanLoad([](std::int32_t) { return vb::answer::Leave; });
        std::vector<Traced> result;
        // Kai has to be read inside the callback, while it still names the storey being traced;
        // after the run it stands past the last one.
        roof::traceRoofOutlines(progress, [&](roof::Outline& o) { result.push_back({shared().Kai, o.points()}); });
        return result;
    }
    // A line between two roof-table points at 0 mm, on storey 1.
    static RoofLine line(RoofPoint a, RoofPoint b, int storey = 1) {
        return outlineLines({a, b}, storey).front();
    }
};

const RoofPoint A{0, 0, 0}, B{10, 0, 0}, C{10, 10, 0}, D{0, 10, 0};

TEST_F(Tracing, ClosedChainsInWalkingOrder) {
    struct Case {
        const char* name;
        std::vector<RoofLine> lines;
        std::vector<std::vector<RoofPoint>> outlines;
    };
    // The second line of the list decides which way the first is walked. With AB then BC the walk
    // leaves A and gives A, B, C, D; with AB then DA it has to end at A, so it starts at B and
    // gives B, A, D, C. If the second line touches neither end, as CD after AB, no outline comes
    // out.
    const Case cases[] = {
        {"in order: the first line turns towards the second", {line(A, B), line(B, C), line(C, D), line(D, A)},
         {{A, B, C, D}}},
        {"the other way round", {line(A, B), line(D, A), line(C, D), line(B, C)}, {{B, A, D, C}}},
        {"lines drawn either way", {line(B, A), line(C, B), line(C, D), line(A, D)}, {{A, B, C, D}}},
        {"out of walking order: dropped", {line(A, B), line(C, D), line(B, C), line(D, A)}, {}},
        {"two lines back and forth", {line(A, B), line(B, A)}, {{A, B}}},
        {"a line at another height does not continue",
         {line(A, B), line({10, 0, 500}, C), line(C, D), line(D, A)}, {}},
        {"two outlines one after the other",
         {line(A, B), line(B, C), line(C, A), line({50, 0, 0}, {60, 0, 0}), line({60, 0, 0}, {55, 5, 0}),
          line({55, 5, 0}, {50, 0, 0})},
         {{A, B, C}, {{50, 0, 0}, {60, 0, 0}, {55, 5, 0}}}},
    };
    for (const Case& c : cases) {
        std::vector<Traced> expected;
        for (const auto& o : c.outlines) expected.push_back({1, o});
        EXPECT_EQ(trace(c.lines), expected) << c.name;
    }
}

TEST_F(Tracing, LinesOfOtherStoreysDoNotBreakAnOutline) {
    // The second line of the list belongs to storey 2; the outline of storey 1
    // still turns its first line towards its own next line and closes.
    const std::vector<Traced> traced =
        trace({line(A, B), line({0, 50, 0}, {10, 50, 0}, 2), line(B, C), line(C, D), line(D, A),
               line({10, 50, 0}, {5, 60, 0}, 2), line({5, 60, 0}, {0, 50, 0}, 2)});
    EXPECT_EQ(traced, (std::vector<Traced>{{1, {A, B, C, D}}, {2, {{0, 50, 0}, {10, 50, 0}, {5, 60, 0}}}}));
}

// These are the lines of the dropped case: all four keep the mark 0 in column 7 although they
// yield no outline.
TEST_F(Tracing, UsedLinesStayMarked) {
    trace({line(A, B), line(C, D), line(B, C), line(D, A)});
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(shared().YaneDataTbl(7, n), 0) << n;
}

TEST_F(Tracing, ProgressPerStoreyAndLine) {
    trace({line(A, B), line(B, C), line(C, A)});
    EXPECT_EQ(progress.phases, (std::vector<std::string>{"1階の屋根整理中", "2階の屋根整理中"}));
    // The count runs over all three lines for storey 2 as well, which has none of its own.
    EXPECT_EQ(progress.counters, (std::vector<std::string>{"1/3", "2/3", "3/3", "1/3", "2/3", "3/3"}));
    EXPECT_EQ(progress.barMax, 3.0f);
    // Both end one past their last value, 2 storeys and 3 lines, as loop counters do.
    EXPECT_EQ(shared().Kai, 3);
    EXPECT_EQ(shared().ElmNo, 4);
}

}  // namespace
