#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "PlanSketch.h"
#include "plans/SampleKinds.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using fixtures::Int16;
using fixtures::Wall;

// Storey 2 of the default plan: floor 3500 mm above the ground, 3000 mm high.
constexpr double FloorMm = 3500;
constexpr double StoreyMm = 3000;

// Chain records on storey 2 of a plan without rooms or roofs: the structure
// then holds what the wall pass built and nothing else.
fixtures::Plan chainPlan(const std::vector<Wall>& walls) {
    fixtures::Plan plan;
    plan.storeys.resize(2);
    plan.storeys[1].walls = walls;
    return plan;
}

// Scene height of a level `mm` millimetres above the storey floor (module 1820 mm).
double level(double mm) { return (FloorMm + mm) * 96 / 1820 / 10; }

constexpr Int16 Head = 318;
constexpr Int16 Window = 304;
constexpr Int16 Panel = 301;
// A glazed member with its sill 1100 mm below a head 2000 mm above the floor.
Wall glazed(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Int16 open = 1100, Int16 head = 2000) {
    return {x1, y1, x2, y2, Window, 11, open, head};
}
// The head keeps heights of its own, which the chain never takes.
Wall head(Int16 x1, Int16 y1, Int16 x2, Int16 y2) { return {x1, y1, x2, y2, Head, 11, 300, 600}; }

bool isRimColour(const rm::ColorRGBA& c) {
    return std::fabs(c.red - 0.8f) < 0.005f && std::fabs(c.green - 0.6f) < 0.005f && c.blue < 0.005f;
}

long key(double y) { return std::lround(y * 1000); }

// The rim and slab faces of a build: each board is a closed box of six faces,
// each slab layer one face with its twin.
struct Closing {
    std::vector<rm::FaceRecord> boards;  // in the fittings
    std::vector<rm::FaceRecord> slabs;   // in the structure
};

Closing closingOf(const rm::MeshBuilder& structure, const rm::MeshBuilder& fittings) {
    Closing c;
    for (const rm::FaceRecord& f : fittings.data().faces)
        if (isRimColour(f.color)) c.boards.push_back(f);
    for (const rm::FaceRecord& f : structure.data().faces)
        if (isRimColour(f.color)) c.slabs.push_back(f);
    return c;
}

class WallChains : public ModelTest {
protected:
    Closing closing() const { return closingOf(visual(1), visual(3)); }
    // The corners of a slab face in scene units, taken in the face's order.
    std::vector<rm::Vector> cornersOf(const rm::FaceRecord& f) const {
        const rm::MeshData& d = visual(1).data();
        std::vector<rm::Vector> corners;
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) corners.push_back(d.vertices[d.corners[f.firstCorner + k].vertex]);
        return corners;
    }
    // A plan point in scene units.
    rm::Vector at(double x, double y, double height) const {
        return {static_cast<float>(x / 100 - build->OrgX), static_cast<float>(height),
                static_cast<float>(-y / 100 - build->OrgZ)};
    }
};

struct HeightCase {
    const char* what;
    std::vector<Wall> walls;
    std::vector<double> levels;  // mm above the storey floor
    friend void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.what; }
};

class ChainHeights : public WallChains, public ::testing::WithParamInterface<HeightCase> {};

// With the fittings off the structure holds only the low-wall entries: solid
// wall from the floor to the sill line and wall from the head line to the
// storey top, both lines the highest among the members.
TEST_P(ChainHeights, LowWallsStopAtTheChainsSillAndHeadLines) {
    const HeightCase& c = GetParam();
    shared().SetVal(11) = 0;
    buildPlan(chainPlan(c.walls));
    std::set<long> expected;
    for (double mm : c.levels) expected.insert(key(level(mm)));
    EXPECT_EQ(heightsOf(visual(1)), expected);
    EXPECT_EQ(visual(3).faceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainHeights,
    ::testing::Values(
        HeightCase{"head alone: floor to top", {head(0, 0, 960, 0)}, {0, StoreyMm}},
        HeightCase{"one member", {head(0, 0, 960, 0), glazed(960, 0, 960, 960)}, {0, 900, 2000, StoreyMm}},
        HeightCase{"sill and head from different members",
                   {head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 960, 0, 960, 1000, 2100)},
                   {0, 1000, 2100, StoreyMm}},
        HeightCase{"interior member: a negative height counts as 0",
                   {head(0, 0, 960, 0), glazed(960, 0, 960, 960, -1800, 1800)},
                   {0, 1800, StoreyMm}},
        HeightCase{"member at the head's first end is not collected",
                   {head(0, 0, 960, 0), glazed(0, 0, 0, 960)},
                   {0, StoreyMm}},
        HeightCase{"member drawn towards the chain", {head(0, 0, 960, 0), glazed(960, 960, 960, 0)},
                   {0, 900, 2000, StoreyMm}},
        HeightCase{"a marked post is no member",
                   {head(0, 0, 960, 0), {960, 0, 960, 960, 303}, glazed(960, 960, 0, 960)},
                   {0, StoreyMm}},
        HeightCase{"head line at the storey top: no wall above it",
                   {head(0, 0, 960, 0), glazed(960, 0, 960, 960, 1100, 3000)},
                   {0, 1900}},
        HeightCase{"opening down to the floor: no wall below it",
                   {head(0, 0, 960, 0), glazed(960, 0, 960, 960, 2000, 2000)},
                   {2000, StoreyMm}}));

struct OutlineCase {
    const char* what;
    std::vector<Wall> walls;
    std::vector<std::array<double, 2>> outline;  // plan points; empty: no closing pieces
    friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.what; }
};

class ChainOutlines : public WallChains, public ::testing::WithParamInterface<OutlineCase> {};

// Three or more entries get a rim of boards and a slab at the head and the sill
// line along the outline of the chain's points, closed back to the first.
TEST_P(ChainOutlines, CloseThreeOrMoreEntriesWithRimsAndSlabs) {
    const OutlineCase& c = GetParam();
    buildPlan(chainPlan(c.walls));
    const Closing closing = this->closing();
    const std::size_t n = c.outline.size();
    ASSERT_EQ(closing.boards.size(), 2 * 6 * n);  // two rims of n boards
    ASSERT_EQ(closing.slabs.size(), n == 0 ? 0u : 8u);
    if (n == 0) return;

    const double head = level(2000), sill = level(900);
    // Head slab 0.1 above and below the head line, sill slab from the sill line 0.2 up.
    const double layers[4] = {head + 0.1, head - 0.1, sill, sill + 0.2};
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        const std::vector<rm::Vector> corners = cornersOf(closing.slabs[static_cast<std::size_t>(2 * layer)]);
        ASSERT_EQ(corners.size(), n);
        for (std::size_t k = 0; k < n; ++k) {
            const rm::Vector p = at(c.outline[k][0], c.outline[k][1], layers[layer]);
            EXPECT_NEAR(corners[k].x, p.x, 1e-4) << k;
            EXPECT_NEAR(corners[k].y, p.y, 1e-4) << k;
            EXPECT_NEAR(corners[k].z, p.z, 1e-4) << k;
        }
        EXPECT_EQ(closing.slabs[static_cast<std::size_t>(2 * layer + 1)].cornerCount, n);  // the twin
    }

    // Board k of each rim runs from point k to the next, the last back to point 0;
    // boards are 0.2 high, centred on the line, and an axis-parallel board reaches
    // half its thickness past each end.
    const rm::MeshData& fit = visual(3).data();
    const double half = shared().KaiTaka(8) * 0.5 * 96 / 1820 / 20;
    for (std::size_t b = 0; b < 2 * n; ++b) {
        SCOPED_TRACE(b);
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (std::size_t f = 6 * b; f < 6 * b + 6; ++f)
            for (std::uint32_t k = 0; k < closing.boards[f].cornerCount; ++k) {
                const rm::Vector v = fit.vertices[fit.corners[closing.boards[f].firstCorner + k].vertex];
                const float xyz[3] = {v.x, v.y, v.z};
                for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], xyz[i]), hi[i] = std::max(hi[i], xyz[i]);
            }
        const double y = b < n ? head : sill;
        const rm::Vector p = at(c.outline[b % n][0], c.outline[b % n][1], y);
        const rm::Vector q = at(c.outline[(b + 1) % n][0], c.outline[(b + 1) % n][1], y);
        EXPECT_NEAR(lo[1], y - 0.1, 1e-4);
        EXPECT_NEAR(hi[1], y + 0.1, 1e-4);
        // An oblique board is cut square at its ends instead.
        double reachX = half, reachZ = half;
        if (p.x != q.x && p.z != q.z) {
            const double length = std::hypot(q.x - p.x, q.z - p.z);
            reachX = half * std::fabs(q.z - p.z) / length;
            reachZ = half * std::fabs(q.x - p.x) / length;
        }
        EXPECT_NEAR(lo[0], std::min(p.x, q.x) - reachX, 1e-4);
        EXPECT_NEAR(hi[0], std::max(p.x, q.x) + reachX, 1e-4);
        EXPECT_NEAR(lo[2], std::min(p.z, q.z) - reachZ, 1e-4);
        EXPECT_NEAR(hi[2], std::max(p.z, q.z) + reachZ, 1e-4);
    }
}

// Eleven entries in a row: the chain list's full capacity.
std::vector<Wall> longChain() {
    std::vector<Wall> walls{head(0, 0, 96, 0)};
    for (Int16 k = 1; k <= 10; ++k) walls.push_back(glazed(static_cast<Int16>(96 * k), 0, static_cast<Int16>(96 * (k + 1)), 0));
    return walls;
}
std::vector<std::array<double, 2>> longOutline() {
    std::vector<std::array<double, 2>> points;
    for (int k = 0; k <= 11; ++k) points.push_back({96.0 * k, 0});
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainOutlines,
    ::testing::Values(
        OutlineCase{"two entries: none", {head(0, 0, 960, 0), glazed(960, 0, 960, 960)}, {}},
        OutlineCase{"open bay",
                    {head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 960, 0, 960)},
                    {{0, 0}, {960, 0}, {960, 960}, {0, 960}}},
        // The outline comes back to the head's first end; that point is not repeated.
        OutlineCase{"closed square",
                    {head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 960, 0, 960), {0, 960, 0, 0, Panel}},
                    {{0, 0}, {960, 0}, {960, 960}, {0, 960}}},
        // Back at its start the chain is complete: a member touching the head's
        // first end is not taken on, however late the outline closes.
        OutlineCase{"closed square ends at its start",
                    {head(0, 0, 960, 0), glazed(0, 0, 0, -960, 1100, 2500), {0, 960, 0, 0, Panel},
                     glazed(960, 0, 960, 960), glazed(960, 960, 0, 960)},
                    {{0, 0}, {960, 0}, {960, 960}, {0, 960}}},
        // A member listed before the one that reaches it is found on the next pass.
        OutlineCase{"members out of order",
                    {head(0, 0, 960, 0), glazed(960, 960, 0, 960), glazed(960, 0, 960, 960)},
                    {{0, 0}, {960, 0}, {960, 960}, {0, 960}}},
        // Two members at the free end: the lower index is taken, the other passed over.
        OutlineCase{"fork",
                    {head(0, 0, 960, 0), glazed(960, 0, 1920, 0), glazed(960, 0, 960, 960),
                     glazed(1920, 0, 1920, 960)},
                    {{0, 0}, {960, 0}, {1920, 0}, {1920, 960}}},
        OutlineCase{"eleven entries", longChain(), longOutline()},
        // The chain ends where it would take a member on again.
        OutlineCase{"loop back to an inner point",
                    {head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 960, 0, 960), glazed(0, 960, 960, 0)},
                    {{0, 0}, {960, 0}, {960, 960}, {0, 960}, {960, 0}}},
        OutlineCase{"member drawn twice",
                    {head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 0, 960, 960)},
                    {{0, 0}, {960, 0}, {960, 960}, {960, 0}}}));

// Fittings off: no panels, frames, glass, rims or slabs; the interior-fitting
// switch plays no part in a chain, whose fittings are all exterior.
TEST_F(WallChains, FittingSwitches) {
    const std::vector<Wall> bay{head(0, 0, 960, 0), glazed(960, 0, 960, 960), glazed(960, 960, 0, 960),
                                {0, 960, 0, 0, Panel}};
    shared().SetVal(11) = 0;
    buildPlan(chainPlan(bay));
    EXPECT_EQ(visual(3).faceCount(), 0);
    EXPECT_TRUE(closing().slabs.empty());
    const int lowWalls = visual(1).faceCount();

    shared().SetVal(11) = 1;
    shared().SetVal(12) = 0;
    buildPlan(chainPlan(bay));
    const Closing closing = this->closing();
    EXPECT_EQ(visual(1).faceCount(), lowWalls + static_cast<int>(closing.slabs.size()));
    EXPECT_GT(visual(3).faceCount(), static_cast<int>(closing.boards.size()));  // frames, glass and the panel
}

// A plain-wall member becomes a thin panel of the wall colour between the
// chain's sill and head lines, a little shorter than the opening.
TEST_F(WallChains, PanelsStandBetweenTheChainLines) {
    buildPlan(chainPlan({head(0, 0, 960, 0), glazed(960, 0, 960, 960), {960, 960, 0, 960, Panel}}));
    const rm::MeshData& fit = visual(3).data();
    const Shared& s = shared();
    std::set<long> heights;
    for (const rm::FaceRecord& f : fit.faces) {
        if (std::fabs(f.color.red - s.ColTbl(3, 0)) > 0.005f || std::fabs(f.color.green - s.ColTbl(3, 1)) > 0.005f ||
            std::fabs(f.color.blue - s.ColTbl(3, 2)) > 0.005f)
            continue;
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) heights.insert(key(fit.vertices[fit.corners[f.firstCorner + k].vertex].y));
    }
    const double t = s.KaiTaka(8) * 0.5 * 96 / 1820;  // tenth units
    EXPECT_EQ(heights, (std::set<long>{key(level(900) + t / 30), key(level(2000) - t / 30)}));
}

// A sliding member's fitting fills the opening between the chain's sill and
// head lines, counted from its own storey's floor (storey 1 stands on the
// foundation, storey 2 on the beam of storey 1).
TEST_F(WallChains, SlidingMembersStandOnTheirStoreysFloor) {
    const Wall sliding{960, 0, 960, 960, 302, 11, 1100, 2000};
    for (const std::size_t storey : {1u, 2u}) {
        SCOPED_TRACE(storey);
        fixtures::Plan plan;
        plan.storeys.resize(storey);
        plan.storeys.back().walls = {head(0, 0, 960, 0), sliding};
        buildPlan(plan);
        const double floorMm = storey == 1 ? plan.foundHeight : plan.foundHeight + plan.beamHeights[0];
        const std::set<long> heights = heightsOf(visual(3));
        ASSERT_FALSE(heights.empty());
        EXPECT_NEAR(*heights.begin(), key((floorMm + 900) * 96 / 1820 / 10), 1);
        EXPECT_NEAR(*heights.rbegin(), key((floorMm + 2000) * 96 / 1820 / 10), 1);
    }
}

// Pillar mode: a bar under the storey top, a bar on the head line and a rail
// whose top is the sill line; nothing stands on the floor.
TEST_F(WallChains, PillarModeDrawsBarsAndARail) {
    shared().SetVal(13) = 0;
    shared().SetVal(11) = 0;
    buildPlan(chainPlan({head(0, 0, 960, 0), glazed(960, 0, 960, 960)}));
    const std::set<long> heights = heightsOf(visual(1));
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(*heights.rbegin(), key(level(StoreyMm)));
    EXPECT_TRUE(heights.count(key(level(2000))));
    EXPECT_TRUE(heights.count(key(level(900))));
    EXPECT_GT(*heights.begin(), key(level(0)));
}

// The west end wall of a house two modules wide and three deep under a gable
// roof whose ridge runs along x: the roof over the wall rises from both ends to
// the middle. A lone chain head is a wall up to the roof, as a plain wall is.
TEST_F(WallChains, ChainHeadsDrawnBothWaysFitUnderTheRoof) {
    using namespace appdir::sample;
    fixtures::Plan plan;
    plan.storeys.resize(1);
    const int wallTop = plan.foundHeight + plan.beamHeights[0];
    const appdir::Pitch pitch{wallTop + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double o = Overhang, w = 2, d = 3, ridge = 1.5;
    appdir::RoofSketch roof(plan, 1, 0);
    roof.face({{-o, -o, pitch.at(-o)}, {w + o, -o, pitch.at(-o)}, {w + o, ridge, pitch.at(ridge)}, {-o, ridge, pitch.at(ridge)}},
              {Eave, Verge, Ridge, Verge});
    roof.face({{w + o, d + o, pitch.at(-o)}, {-o, d + o, pitch.at(-o)}, {-o, ridge, pitch.at(ridge)}, {w + o, ridge, pitch.at(ridge)}},
              {Eave, Verge, Ridge, Verge});

    plan.storeys[0].walls = {{0, 0, 0, 2880, 1}};
    buildPlan(plan);
    const auto plainWall = sortedCorners(visual(1));
    ASSERT_FALSE(plainWall.empty());
    for (const bool reversed : {false, true}) {
        Wall h = head(0, 0, 0, 2880);
        if (reversed) std::swap(h.y1, h.y2);
        plan.storeys[0].walls = {h};
        buildPlan(plan);
        EXPECT_EQ(sortedCorners(visual(1)), plainWall) << (reversed ? "drawn towards smaller z" : "drawn forward");
    }
}

}  // namespace
