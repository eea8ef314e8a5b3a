// The sample plans are checked against what the viewer needs of a plan: roof
// lines that trace into closed, flat faces, rooms that do not overlap, walls on
// room edges, and openings whose heights and codes the builders can use.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "PlanSketch.h"
#include "SamplePlans.h"
#include "shell/Codes.h"

namespace {

using appdir::SamplePlan;

// A roof-line end as the roof builder compares them: plan / 10, y negated, and
// the height in millimetres.
struct End {
    int x, y, mm;
    bool operator==(const End&) const = default;
};

End endOf(const fixtures::RoofLine& l, bool first, int moduleLen) {
    const int x = first ? l.x1 : l.x2, y = first ? l.y1 : l.y2, code = first ? l.heightCode1 : l.heightCode2;
    return {static_cast<int>(std::nearbyint(x / 10.0)), static_cast<int>(std::nearbyint(-y / 10.0)),
            static_cast<int>(std::nearbyint(moduleLen / 960.0 * (6150 - code)))};
}

// The closed outlines of one storey, traced as the roof builder walks the lines:
// in list order, one pass over the later lines for each start line.
std::vector<std::vector<End>> traceOutlines(const fixtures::Plan& plan, int storey) {
    const auto& lines = plan.roofLines;
    std::vector<bool> used(lines.size(), false);
    std::vector<std::vector<End>> outlines;
    const auto onStorey = [&](std::size_t i) { return !used[i] && lines[i].lineStorey % 10 == storey; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!onStorey(i)) continue;
        End a = endOf(lines[i], true, plan.moduleLen), b = endOf(lines[i], false, plan.moduleLen);
        if (i + 1 < lines.size()) {
            const End p = endOf(lines[i + 1], true, plan.moduleLen), q = endOf(lines[i + 1], false, plan.moduleLen);
            if (b == p || b == q) std::swap(a, b);
        }
        std::vector<End> points{b};
        used[i] = true;
        End start = b, current = a;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (!onStorey(j)) continue;
            const End j1 = endOf(lines[j], true, plan.moduleLen), j2 = endOf(lines[j], false, plan.moduleLen);
            if (!(current == j1 || current == j2)) {
                if (!(start == j1 || start == j2)) continue;
                std::swap(start, current);
            }
            points.push_back(current);
            used[j] = true;
            current = current == j1 ? j2 : j1;
            if (current == points.front()) {
                outlines.push_back(points);
                break;
            }
        }
    }
    return outlines;
}

// Millimetres between a point and the plane of an outline's first corners.
double offPlane(const std::vector<End>& outline, const End& p, int moduleLen) {
    const double unit = 10.0 * moduleLen / 960;  // millimetres of one roof-table unit
    const auto v = [&](const End& e) { return std::array<double, 3>{e.x * unit, e.y * unit, double(e.mm)}; };
    const auto sub = [](auto a, auto b) { return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
    const auto o = v(outline[0]);
    for (std::size_t k = 2; k < outline.size(); ++k) {
        const auto u = sub(v(outline[1]), o), w = sub(v(outline[k]), o);
        const std::array<double, 3> n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (len < 1e-6) continue;  // corners in one line span no plane
        const auto d = sub(v(p), o);
        return std::abs(d[0] * n[0] + d[1] * n[1] + d[2] * n[2]) / len;
    }
    return 0;
}

struct Box {
    int x1, y1, x2, y2;
};
Box boxOf(const fixtures::Room& r) {
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

// Millimetres from a storey's floor to the floor above.
int storeyHeight(const fixtures::Plan& plan, std::size_t storey) {
    return storey == 0 ? plan.beamHeights[0] : plan.beamHeights[storey] - plan.beamHeights[storey - 1];
}

class SamplePlanTest : public ::testing::TestWithParam<int> {
protected:
    const SamplePlan sample = appdir::samplePlans().at(static_cast<std::size_t>(GetParam()));
    const fixtures::Plan& plan = sample.plan;
};

TEST_P(SamplePlanTest, RoofLinesTraceIntoClosedFlatFaces) {
    for (int storey = 1; storey <= static_cast<int>(plan.storeys.size()); ++storey) {
        SCOPED_TRACE("storey " + std::to_string(storey));
        const auto outlines = traceOutlines(plan, storey);
        std::size_t traced = 0;
        for (const auto& outline : outlines) {
            EXPECT_GE(outline.size(), 3u);
            traced += outline.size();
            // Height codes keep about 2 mm, so a flat face stays within a few.
            for (const End& p : outline) EXPECT_LT(offPlane(outline, p, plan.moduleLen), 4.0);
        }
        // Every line but those under gable walls belongs to one face.
        const auto faceLines = std::count_if(plan.roofLines.begin(), plan.roofLines.end(), [&](const fixtures::RoofLine& l) {
            return l.lineStorey == storey && l.lineCode != YaneLineKind::WallUnder;
        });
        EXPECT_EQ(traced, static_cast<std::size_t>(faceLines));
    }
    EXPECT_GE(plan.roofLines.size(), 8u);
}

TEST_P(SamplePlanTest, RoomsDoNotOverlap) {
    for (const fixtures::Storey& storey : plan.storeys)
        for (std::size_t i = 0; i < storey.rooms.size(); ++i)
            for (std::size_t j = i + 1; j < storey.rooms.size(); ++j) {
                const Box a = boxOf(storey.rooms[i]), b = boxOf(storey.rooms[j]);
                const bool overlap = std::min(a.x2, b.x2) > std::max(a.x1, b.x1) && std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
                EXPECT_FALSE(overlap) << "rooms " << i << " and " << j;
            }
}

TEST_P(SamplePlanTest, WallLinesRunOnRoomEdgesInTheGrid) {
    for (std::size_t s = 0; s < plan.storeys.size(); ++s) {
        const fixtures::Storey& storey = plan.storeys[s];
        for (const fixtures::Wall& w : storey.walls) {
            // Every position keeps clear of zero (a roof corner there reads as
            // none) and lies on the quarter-module grid.
            for (const int v : {w.x1, w.y1, w.x2, w.y2}) {
                EXPECT_GT(v, 0);
                EXPECT_EQ(v % (appdir::ModuleUnits / 4), 0) << v;
            }
            const int kind = KabeKind::of(w.kabeCode);
            if (kind != KabeKind::Wall && !KabeKind::isOpening(kind)) continue;
            SCOPED_TRACE("line " + std::to_string(w.x1) + "," + std::to_string(w.y1) + " - " + std::to_string(w.x2) + "," +
                         std::to_string(w.y2));
            // Drawn from the smaller end, so that the builders put each roof height at its own end.
            EXPECT_TRUE((w.y1 == w.y2 && w.x1 < w.x2) || (w.x1 == w.x2 && w.y1 < w.y2));
            // The room edges on the line must cover the whole wall line.
            std::vector<std::pair<int, int>> edges;
            for (const fixtures::Room& r : storey.rooms) {
                const Box b = boxOf(r);
                if (w.y1 == w.y2 && (w.y1 == b.y1 || w.y1 == b.y2)) edges.emplace_back(b.x1, b.x2);
                if (w.x1 == w.x2 && (w.x1 == b.x1 || w.x1 == b.x2)) edges.emplace_back(b.y1, b.y2);
            }
            std::sort(edges.begin(), edges.end());
            int covered = w.y1 == w.y2 ? w.x1 : w.y1;
            for (const auto& [from, to] : edges)
                if (from <= covered) covered = std::max(covered, to);
            const bool onEdge = covered >= (w.y1 == w.y2 ? w.x2 : w.y2);
            EXPECT_TRUE(onEdge);
        }
    }
}

TEST_P(SamplePlanTest, OpeningsFitTheirStoreyAndHavePictures) {
    int entrances = 0;
    for (std::size_t s = 0; s < plan.storeys.size(); ++s)
        for (const fixtures::Wall& w : plan.storeys[s].walls) {
            const int kind = KabeKind::of(w.kabeCode);
            if (!KabeKind::isOpening(kind)) continue;
            SCOPED_TRACE("opening at " + std::to_string(w.x1) + "," + std::to_string(w.y1));
            const int open = std::abs(w.openHeight), code = FitCode::of(w.fitSpec);
            EXPECT_NE(w.openHeight, 0);
            EXPECT_LE(open, w.headHeight);
            EXPECT_LT(w.headHeight, storeyHeight(plan, s));
            EXPECT_NE(code, FitCode::LowFloorOpening);  // would be merged into an entrance door
            if (w.openHeight > 0 && code >= FitCode::EntranceFirst && code <= FitCode::EntranceLast) ++entrances;
            // An exterior sliding fitting below the entrance codes takes the
            // picture of its sash count; other counts would reach past the
            // panel pictures of the texture table.
            if (kind == KabeKind::HikiFitting && w.openHeight > 0 && code < FitCode::EntranceFirst) {
                EXPECT_GE(FitCode::sashCount(w.fitSpec), 2);
                EXPECT_LE(FitCode::sashCount(w.fitSpec), 4);
            }
        }
    EXPECT_EQ(entrances, 1);
}

TEST_P(SamplePlanTest, GableWallLinesStartInARoom) {
    for (const fixtures::RoofLine& l : plan.roofLines) {
        if (l.lineCode != YaneLineKind::WallUnder) continue;
        // The gable pass builds nothing when neither end lies inside a room.
        const auto inside = [&](int x, int y) {
            const auto& rooms = plan.storeys.at(static_cast<std::size_t>(l.lineStorey - 1)).rooms;
            return std::any_of(rooms.begin(), rooms.end(), [&](const fixtures::Room& r) {
                const Box b = boxOf(r);
                return r.heyaKind != HeyaKind::GlFloor && b.x1 < x && x < b.x2 && b.y1 < y && y < b.y2;
            });
        };
        EXPECT_TRUE(inside(l.x1, l.y1) || inside(l.x2, l.y2)) << l.x1 << "," << l.y1;
    }
}

INSTANTIATE_TEST_SUITE_P(EachPlan, SamplePlanTest, ::testing::Values(0, 1, 2));

}  // namespace
