#include <gtest/gtest.h>

#include <algorithm>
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

bool isSimple(const std::vector<RoofPoint>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (p[i].x == p[j].x && p[i].y == p[j].y) return false;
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

TEST_F(Decomposition, PiecesTileEveryOutlineInEveryOrientation) {
    std::mt19937 rng(20240518);
    int checked = 0;
    for (int sample = 0; sample < 3000; ++sample) {
        const std::vector<RoofPoint> pts = randomOutline(rng);
        // The outline as the cutting sees it: ordered, with its level crossings
        // (a triangle is one piece as it stands).
        const bool triangle = pts.size() == 3;
        Outline reference(pts);
        roof::normaliseOutline(reference);
        try {
            if (!triangle) roof::insertLevelCrossings(reference, roof::outlineLevels(reference));
        } catch (const vb::RuntimeError&) {
            continue;  // needs more than 51 points
        }
        const std::vector<RoofPoint> polygon = reference.points();
        if (!isSimple(polygon)) continue;  // rounded crossing points can fold a thin outline

        roof::redimRoofTables(1, 2000);
        Outline outline(pts);
        roof::DecomposedOutline d;
        try {
            d = roof::decomposeOutline(outline);
        } catch (const vb::RuntimeError&) {
            continue;  // more than 50 pieces
        }
        ++checked;
        const std::vector<vb::Integer> levels = roof::outlineLevels(reference);
        long long covered = 0;
        for (const RoofPiece& p : d.pieces) {
            const std::vector<RoofPoint> corners = cornersOf(p);
            const long long a = std::llabs(doubleArea(corners));
            covered += a;
            auto [lo, hi] = std::minmax_element(corners.begin(), corners.end(),
                                                [](const RoofPoint& u, const RoofPoint& v) { return u.y < v.y; });
            const auto k = std::find(levels.begin(), levels.end(), lo->y);
            ASSERT_NE(k, levels.end());
            ASSERT_TRUE(triangle || hi->y == lo->y || (k + 1 != levels.end() && *(k + 1) == hi->y))
                << "a piece spans more than one band, sample " << sample;
            if (a == 0) continue;
            double cx = 0, cy = 0;
            for (const RoofPoint& c : corners) {
                cx += c.x;
                cy += c.y;
            }
            cx /= static_cast<double>(corners.size());
            cy /= static_cast<double>(corners.size());
            ASSERT_TRUE(inside(polygon, cx, cy)) << "a piece outside its outline, sample " << sample;
        }
        ASSERT_EQ(covered, std::llabs(doubleArea(polygon))) << "sample " << sample;
    }
    EXPECT_GT(checked, 2000);
}

}  // namespace
