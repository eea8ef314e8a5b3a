#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "RoofTestSupport.h"
#include "platform/vb/RuntimeError.h"
#include "roof/OutlineDecomposer.h"
#include "roof/OutlineLevels.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using roof::Outline;

using Cut = std::pair<RoofPoint, RoofPoint>;

class Decomposition : public RoofTest {
protected:
    void SetUp() override {
        RoofTest::SetUp();
        roof::redimRoofTables(1, roof::EdgesPerStorey);
        shared().Kai = 1;
    }
    std::vector<Cut> cuts() const {
        std::vector<Cut> result;
        for (const Edge& e : edges(1, YaneEdgeType::Cut)) result.push_back({e.a, e.b});
        return result;
    }
};

struct Case {
    const char* name;
    std::vector<RoofPoint> outline;
    std::vector<RoofPiece> pieces;
    std::vector<Cut> cuts;
};

// The decompositions worked out by hand for the outlines the roof lines make.
const Case cases[] = {
    {"three points", {{0, 5, 0}, {10, 5, 0}, {5, 0, 700}}, {tri({5, 0, 700}, {0, 5, 0}, {10, 5, 0})}, {}},
    {"rectangle drawn the other way",
     {{0, 0, 0}, {10, 0, 0}, {10, 5, 500}, {0, 5, 500}},
     {quad({10, 0, 0}, {0, 0, 0}, {0, 5, 500}, {10, 5, 500})},
     {}},
    {"crossing with an exact half",
     {{10, 0, 0}, {0, 0, 0}, {5, 10, 1000}, {9, 5, 500}},
     {quad({10, 0, 0}, {0, 0, 0}, {2, 5, 500}, {9, 5, 500}), tri({2, 5, 500}, {5, 10, 1000}, {9, 5, 500})},
     {{{2, 5, 500}, {9, 5, 500}}}},
    {"gable",
     {{10, 0, 0}, {0, 0, 0}, {0, 5, 1000}, {5, 10, 1800}, {10, 5, 1000}},
     {quad({10, 0, 0}, {0, 0, 0}, {0, 5, 1000}, {10, 5, 1000}), tri({0, 5, 1000}, {5, 10, 1800}, {10, 5, 1000})},
     {{{0, 5, 1000}, {10, 5, 1000}}}},
    {"diamond",
     {{5, 0, 0}, {0, 5, 1000}, {5, 10, 1800}, {10, 5, 1000}},
     {tri({5, 0, 0}, {0, 5, 1000}, {10, 5, 1000}), tri({0, 5, 1000}, {5, 10, 1800}, {10, 5, 1000})},
     {{{0, 5, 1000}, {10, 5, 1000}}}},
    {"crossing on the closing edge",
     {{10, 0, 0}, {0, 4, 400}, {3, 10, 1000}, {12, 7, 700}},
     {tri({10, 0, 0}, {0, 4, 400}, {11, 4, 400}), quad({11, 4, 400}, {0, 4, 400}, {2, 7, 700}, {12, 7, 700}),
      tri({2, 7, 700}, {3, 10, 1000}, {12, 7, 700})},
     {{{0, 4, 400}, {11, 4, 400}}, {{2, 7, 700}, {12, 7, 700}}}},
    {"L-shaped",
     {{20, 0, 0}, {0, 0, 0}, {0, 20, 1800}, {10, 20, 1800}, {10, 10, 900}, {20, 10, 900}},
     {quad({20, 0, 0}, {0, 0, 0}, {0, 10, 900}, {20, 10, 900}),
      quad({10, 10, 900}, {0, 10, 900}, {0, 20, 1800}, {10, 20, 1800})},
     {{{0, 10, 900}, {20, 10, 900}}}},
    // An eave drawn as two lines: every point takes part, the roof has no hole.
    {"two levels with five points",
     {{10, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 5, 500}, {10, 5, 500}},
     {quad({10, 0, 0}, {5, 0, 0}, {0, 0, 0}, {10, 5, 500}), tri({0, 0, 0}, {0, 5, 500}, {10, 5, 500})},
     {}},
    // A U open towards greater y: the level above the notch's floor is cut in
    // two parts, and the notch itself stays open.
    {"notch opening towards greater y",
     {{30, 0, 0}, {0, 0, 0}, {0, 20, 2000}, {10, 20, 2000}, {10, 10, 1000}, {20, 10, 1000}, {20, 20, 2000},
      {30, 20, 2000}},
     {quad({30, 0, 0}, {0, 0, 0}, {0, 10, 1000}, {30, 10, 1000}),
      quad({30, 10, 1000}, {20, 10, 1000}, {20, 20, 2000}, {30, 20, 2000}),
      quad({10, 10, 1000}, {0, 10, 1000}, {0, 20, 2000}, {10, 20, 2000})},
     {{{0, 10, 1000}, {10, 10, 1000}}, {{20, 10, 1000}, {30, 10, 1000}}}},
    // An edge along the middle level with the outline below it: once the
    // band below is cut, the rest runs out along that level and back, and
    // the last piece is only what lies above the level.
    {"edge along a level with the outline below it",
     {{0, 0, 0}, {-20, 10, 1000}, {-30, 10, 1000}, {-40, 14, 1400}, {-36, 10, 1000}, {-10, 0, 0}},
     {tri({0, 0, 0}, {-20, 10, 1000}, {-10, 0, 0}), tri({-10, 0, 0}, {-20, 10, 1000}, {-36, 10, 1000}),
      tri({-30, 10, 1000}, {-40, 14, 1400}, {-36, 10, 1000})},
     {{{-20, 10, 1000}, {-36, 10, 1000}}}},
    // A notch from the top down to the lowest level, where its apex touches
    // the lowest edge: the two sides of the notch are roofed apart.
    {"notch touching the lowest edge",
     {{0, 10, 1000}, {15, 10, 1000}, {20, 0, 2000}, {25, 10, 1000}, {40, 10, 1000}, {40, 0, 2000}, {0, 0, 2000}},
     {quad({40, 0, 2000}, {20, 0, 2000}, {25, 10, 1000}, {40, 10, 1000}),
      quad({20, 0, 2000}, {0, 0, 2000}, {0, 10, 1000}, {15, 10, 1000})},
     {}},
    {"notch meeting the lowest edge's end",
     {{0, 10, 1000}, {15, 10, 1000}, {20, 0, 2000}, {25, 10, 1000}, {40, 10, 1000}, {40, 0, 2000}, {20, 0, 2000},
      {0, 0, 2000}},
     {quad({40, 0, 2000}, {20, 0, 2000}, {25, 10, 1000}, {40, 10, 1000}),
      quad({20, 0, 2000}, {0, 0, 2000}, {0, 10, 1000}, {15, 10, 1000})},
     {}},
    {"two notches touching the lowest edge",
     {{0, 10, 1000}, {10, 10, 1000}, {15, 0, 2000}, {20, 10, 1000}, {30, 10, 1000}, {35, 0, 2000}, {40, 10, 1000},
      {50, 10, 1000}, {50, 0, 2000}, {0, 0, 2000}},
     {quad({50, 0, 2000}, {35, 0, 2000}, {40, 10, 1000}, {50, 10, 1000}),
      quad({35, 0, 2000}, {15, 0, 2000}, {20, 10, 1000}, {30, 10, 1000}),
      quad({15, 0, 2000}, {0, 0, 2000}, {0, 10, 1000}, {10, 10, 1000})},
     {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DecompositionCases : public Decomposition, public ::testing::WithParamInterface<Case> {};

TEST_P(DecompositionCases, PiecesAndCutLines) {
    const Case& c = GetParam();
    Outline outline(c.outline);
    const roof::DecomposedOutline d = roof::decomposeOutline(outline);
    EXPECT_EQ(d.pieces, c.pieces);
    EXPECT_EQ(pieces(), c.pieces) << "the table holds what the meshes get";
    EXPECT_EQ(cuts(), c.cuts);
    EXPECT_EQ(d.sideBand.size(), c.outline.size());
    EXPECT_EQ(outline.last(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outlines, DecompositionCases, ::testing::ValuesIn(cases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return n;
                         });

TEST_F(Decomposition, SideBandIsTheOrderedOutline) {
    Outline outline({{0, 0, 0}, {10, 0, 0}, {10, 5, 500}, {0, 5, 500}});
    const auto d = roof::decomposeOutline(outline);
    const std::vector<RoofPoint> expected{{10, 0, 0}, {0, 0, 0}, {0, 5, 500}, {10, 5, 500}};
    EXPECT_EQ(d.sideBand, expected);
}

TEST_F(Decomposition, StartPointTieTakesTheLowerHeight) {
    Outline outline({{10, 0, 500}, {0, 5, 0}, {10, 0, 200}});
    const auto d = roof::decomposeOutline(outline);
    ASSERT_FALSE(d.sideBand.empty());
    EXPECT_EQ(d.sideBand.front(), (RoofPoint{10, 0, 200}));
}

TEST_F(Decomposition, OneOrTwoPointsBuildNothing) {
    for (const std::vector<RoofPoint>& pts : {std::vector<RoofPoint>{{1, 1, 1}}, {{1, 1, 1}, {2, 2, 2}}}) {
        Outline outline(pts);
        const auto d = roof::decomposeOutline(outline);
        EXPECT_TRUE(d.sideBand.empty());
        EXPECT_TRUE(d.pieces.empty());
        EXPECT_EQ(outline.last(), 0);
    }
    EXPECT_EQ(shared().YaneMenCnt(1), 0);
    EXPECT_EQ(shared().YaneLineCnt(1), 0);
}

TEST_F(Decomposition, CrossingPointBeyondCapacityIsTheSubscriptError) {
    // 51 points: a long upright edge and a slope of 49 points, each on a level
    // of its own that the upright edge has to be cut at.
    std::vector<RoofPoint> pts{{0, 0, 0}, {0, 60, 1000}};
    for (int k = 0; k <= 48; ++k) pts.push_back({static_cast<vb::Integer>(10 + k), static_cast<vb::Integer>(60 - k), 900});
    Outline outline(pts);
    try {
        roof::decomposeOutline(outline);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Subscript);
    }
}

TEST_F(Decomposition, FiftyFirstPieceOfAStoreyIsTheSubscriptError) {
    const std::vector<RoofPoint> gable{{10, 0, 0}, {0, 0, 0}, {0, 5, 1000}, {5, 10, 1800}, {10, 5, 1000}};
    for (int i = 0; i < 25; ++i) {
        Outline outline(gable);
        roof::decomposeOutline(outline);
    }
    EXPECT_EQ(shared().YaneMenCnt(1), 50);
    Outline outline(gable);
    try {
        roof::decomposeOutline(outline);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Subscript);
        EXPECT_EQ(shared().YaneMenCnt(1), 51);
    }
}

// --- Soundness over many outlines -------------------------------------------

bool segmentsCross(RoofPoint a, RoofPoint b, RoofPoint c, RoofPoint d) {
    const auto orient = [](RoofPoint p, RoofPoint q, RoofPoint r) {
        const long long v = static_cast<long long>(q.x - p.x) * (r.y - p.y) - static_cast<long long>(q.y - p.y) * (r.x - p.x);
        return (v > 0) - (v < 0);
    };
    const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4 && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0) return true;
    const auto onSeg = [](RoofPoint p, RoofPoint q, RoofPoint r) {  // r on pq, collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (o1 == 0 && onSeg(a, b, c)) || (o2 == 0 && onSeg(a, b, d)) || (o3 == 0 && onSeg(c, d, a)) ||
           (o4 == 0 && onSeg(c, d, b));
}

bool samePlace(RoofPoint a, RoofPoint b) { return a.x == b.x && a.y == b.y; }

// Two non-neighbouring edges may meet only at `pinch`, where the outline
// touches itself, and then only in that point.
bool meetOnlyAt(RoofPoint a, RoofPoint b, RoofPoint c, RoofPoint d, const std::optional<RoofPoint>& pinch) {
    if (!segmentsCross(a, b, c, d)) return true;
    if (!pinch) return false;
    const auto through = [&](RoofPoint p, RoofPoint q) { return segmentsCross(p, q, *pinch, *pinch); };
    const bool bothLevel = a.y == b.y && c.y == d.y && a.y == c.y;
    const bool overlap = bothLevel && std::max(std::min(a.x, b.x), std::min(c.x, d.x)) <
                                          std::min(std::max(a.x, b.x), std::max(c.x, d.x));
    return through(a, b) && through(c, d) && !overlap;
}

// Simple, or simple but for touching itself at `pinch`.
bool isSimple(const std::vector<RoofPoint>& p, const std::optional<RoofPoint>& pinch = std::nullopt) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (!meetOnlyAt(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], pinch)) return false;
        }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (samePlace(p[i], p[j]) && !(pinch && samePlace(p[i], *pinch))) return false;
    return true;
}

// Strictly inside by crossing count (the point is never on the boundary here).
bool inside(const std::vector<RoofPoint>& poly, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Star-shaped outlines around the origin: simple, and most of them notched in
// every direction.
std::vector<RoofPoint> randomOutline(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(3, 9), radius(8, 60), height(0, 5000);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    std::vector<double> angles(static_cast<std::size_t>(count(rng)));
    for (double& a : angles) a = angle(rng);
    std::sort(angles.begin(), angles.end());
    std::vector<RoofPoint> pts;
    for (double a : angles) {
        const int r = radius(rng);
        pts.push_back({static_cast<vb::Integer>(std::lround(r * std::cos(a))),
                       static_cast<vb::Integer>(std::lround(r * std::sin(a))), static_cast<vb::Integer>(height(rng))});
    }
    return pts;
}

// A random outline on one side of x = 0 (`side` -1 or 1) above y = 0 with the
// origin as its lowest point there, walked anticlockwise from the origin.
std::vector<RoofPoint> randomHalf(std::mt19937& rng, int side) {
    std::uniform_int_distribution<int> count(2, 6), across(1, 60), up(1, 60), height(0, 5000), onLevel(0, 3);
    std::vector<RoofPoint> pts{{0, 0, static_cast<vb::Integer>(height(rng))}};
    for (int n = count(rng); n > 0; --n) {
        const int y = onLevel(rng) == 0 ? 0 : up(rng);
        pts.push_back({static_cast<vb::Integer>(side * across(rng)), static_cast<vb::Integer>(y),
                       static_cast<vb::Integer>(height(rng))});
    }
    double cx = 0, cy = 0;
    for (const RoofPoint& p : pts) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<double>(pts.size());
    cy /= static_cast<double>(pts.size());
    const auto angle = [&](const RoofPoint& p) { return std::atan2(p.y - cy, p.x - cx); };
    std::sort(pts.begin(), pts.end(), [&](const RoofPoint& a, const RoofPoint& b) { return angle(a) < angle(b); });
    std::rotate(pts.begin(), std::find_if(pts.begin(), pts.end(), [](const RoofPoint& p) { return p.x == 0; }),
                pts.end());
    return pts;
}

// Two halves that touch at the origin on the lowest level, walked one after
// the other: a notch from above whose apex lies on the lowest level. Where
// both halves have a level edge at the origin, half of the time the outline
// runs straight through it, as a ridge drawn as one line does.
std::vector<RoofPoint> randomPinchedOutline(std::mt19937& rng) {
    std::vector<RoofPoint> pts = randomHalf(rng, -1);
    const std::vector<RoofPoint> right = randomHalf(rng, 1);
    const bool straight = pts.back().y == 0 && right[1].y == 0 && rng() % 2 == 0;
    pts.insert(pts.end(), right.begin() + (straight ? 1 : 0), right.end());
    std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(rng() % pts.size()), pts.end());
    if (rng() % 2 == 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

enum class Tiling { Sound, Skipped };

// Decomposes the outline and checks that its pieces tile it: each lies in one
// band between neighbouring levels and inside the outline, and together they
// cover its area exactly. An outline the check cannot judge is skipped.
Tiling expectTiling(const std::vector<RoofPoint>& pts, const std::optional<RoofPoint>& pinch, int sample) {
    // The outline as the cutting sees it: ordered, with its level crossings
    // (a triangle is one piece as it stands).
    const bool triangle = pts.size() == 3;
    Outline reference(pts);
    roof::normaliseOutline(reference);
    try {
        if (!triangle) roof::insertLevelCrossings(reference, roof::outlineLevels(reference));
    } catch (const vb::RuntimeError&) {
        return Tiling::Skipped;  // needs more than 51 points
    }
    const std::vector<RoofPoint> polygon = reference.points();
    if (!isSimple(polygon, pinch)) return Tiling::Skipped;  // rounded crossing points can fold a thin outline

    roof::redimRoofTables(1, 2000);
    Outline outline(pts);
    roof::DecomposedOutline d;
    try {
        d = roof::decomposeOutline(outline);
    } catch (const vb::RuntimeError&) {
        return Tiling::Skipped;  // more than 50 pieces
    }
    const std::vector<vb::Integer> levels = roof::outlineLevels(reference);
    long long covered = 0;
    for (const RoofPiece& p : d.pieces) {
        const std::vector<RoofPoint> corners = cornersOf(p);
        const long long a = std::llabs(doubleArea(corners));
        covered += a;
        auto [lo, hi] = std::minmax_element(corners.begin(), corners.end(),
                                            [](const RoofPoint& u, const RoofPoint& v) { return u.y < v.y; });
        const auto k = std::find(levels.begin(), levels.end(), lo->y);
        EXPECT_NE(k, levels.end()) << "sample " << sample;
        EXPECT_TRUE(triangle || hi->y == lo->y || (k != levels.end() && k + 1 != levels.end() && *(k + 1) == hi->y))
            << "a piece spans more than one band, sample " << sample;
        if (a == 0) continue;
        double cx = 0, cy = 0;
        for (const RoofPoint& c : corners) {
            cx += c.x;
            cy += c.y;
        }
        cx /= static_cast<double>(corners.size());
        cy /= static_cast<double>(corners.size());
        EXPECT_TRUE(inside(polygon, cx, cy)) << "a piece outside its outline, sample " << sample;
    }
    EXPECT_EQ(covered, std::llabs(doubleArea(polygon))) << "sample " << sample;
    return Tiling::Sound;
}

TEST_F(Decomposition, PiecesTileEveryOutlineInEveryOrientation) {
    std::mt19937 rng(20240518);
    int checked = 0;
    for (int sample = 0; sample < 3000 && !HasFailure(); ++sample)
        if (expectTiling(randomOutline(rng), std::nullopt, sample) == Tiling::Sound) ++checked;
    EXPECT_GT(checked, 2000);
}

TEST_F(Decomposition, PiecesTileOutlinesThatTouchThemselvesOnTheLowestLevel) {
    std::mt19937 rng(20261219);
    int checked = 0;
    for (int sample = 0; sample < 3000 && !HasFailure(); ++sample)
        if (expectTiling(randomPinchedOutline(rng), RoofPoint{0, 0, 0}, sample) == Tiling::Sound) ++checked;
    EXPECT_GT(checked, 2000);
}

}  // namespace
