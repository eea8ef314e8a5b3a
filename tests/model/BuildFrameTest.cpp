#include <gtest/gtest.h>

#include "support/ErrorOf.h"

#include <array>
#include <cmath>
#include <vector>
#include <functional>
#include <ostream>

#include "ModelTestSupport.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "platform/vb/RuntimeError.h"
#include "scene/Dx7D3drmSupport.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;

class BuildFrame : public ModelTest {};

// Adds up the frame's own lights and, by recursion, those of its descendants, so a light counts
// wherever it hangs in the tree.
int lightsUnder(const rm::Frame& frame) {
    int n = static_cast<int>(frame.lights().size());
    for (const auto& child : frame.children()) n += lightsUnder(*child);
    return n;
}

// A mesh without vertices answers -1e9, which no expected height comes near, so an empty mesh
// fails the comparison.
float topOf(const rm::MeshBuilder& mesh) {
    float top = -1e9f;
    for (int i = 0; i < mesh.vertexCount(); ++i) top = std::max(top, mesh.vertex(i).y);
    return top;
}


TEST_F(BuildFrame, SetUpFailureBuildsAndRendersNothing) {
    window.rect = {100, 50, 100, 50};  // no client area
    ASSERT_NO_THROW(buildSample("000001"));
    EXPECT_FALSE(build->BildFrame);
    EXPECT_EQ(window.presents, 0);
    // Comparing the whole list shows that the build stopped in its first phase: one more recorded
    // phase would fail here.
    EXPECT_EQ(progress.phases, std::vector<std::string>{"初期設定中"});
}

TEST_F(BuildFrame, RebuildStartsFromAFreshScene) {
    buildSample("000001");
    buildSample("000001");
    const rm::Frame& scene = *build->DxSup().Scene();
    // Two builds that shared one scene would add up their lights and model frames; the counts must
    // stay those of a single build.
    EXPECT_EQ(lightsUnder(scene), 2);
    EXPECT_EQ(build->BildFrame->parent(), &scene);
    int modelFrames = 0;
    // Child frames without visuals are passed over, so what is counted is frames that carry
    // meshes.
    for (const auto& child : scene.children()) modelFrames += child->visuals().empty() ? 0 : 1;
    EXPECT_EQ(modelFrames, 1);
}

// Every corner of the four visuals, rounded to a thousandth of a scene unit.
std::vector<std::vector<std::array<long, 3>>> geometryOf(const rm::Frame& model) {
    // One entry per visual, in the frame's order. An empty mesh still gives an empty entry, so the
    // outer size is the number of visuals, and whole models can be compared with ==.
    std::vector<std::vector<std::array<long, 3>>> all;
    for (const auto& visual : model.visuals()) {
        auto& corners = all.emplace_back();
        for (int i = 0; i < visual->vertexCount(); ++i) {
            const rm::Vector v = visual->vertex(i);
            corners.push_back({std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)});
        }
    }
    return all;
}

TEST_F(BuildFrame, RebuildGivesTheFirstBuildsModel) {
    // A low-floor opening (fitting code 44) beside an entrance: the roof phase
    // folds it into the entrance, which must not carry over into the next build.
    fixtures::Plan plan = boxHouse();
    // The two walls meet at (960, 1920), which is what puts the opening directly beside the
    // entrance.
    plan.storeys[0].walls[2] = {0, 1920, 960, 1920, 4, 44, 2000, 2000};
    plan.storeys[0].walls[3] = {960, 1920, 1920, 1920, 2, 90, 2000, 2000};
    buildPlan(plan);
    // The corners are copied out as numbers because the rebuild below puts another model in place
    // of this frame.
    const auto first = geometryOf(*build->BildFrame);
    ASSERT_EQ(first.size(), 4u);
    aaa(*build);  // "3D表示": the same settings, no load in between
    EXPECT_EQ(geometryOf(*build->BildFrame), first);
}

TEST_F(BuildFrame, ModelStandsAtTheStartOrTheSavedView) {
    buildSample("000001");
    const rm::Vector start = build->BildFrame->position(nullptr);
    EXPECT_FLOAT_EQ(start.y, -20.0f);
    EXPECT_NEAR(start.z, 70.71068f, 1e-5);

    // The model turned a quarter round its vertical, the camera looking down.
    Shared& s = shared();
    const float rows[6][3] = {{1, 2, 30}, {1, 0, 0}, {0, 1, 0}, {0, 5, -10}, {0, -1, 0}, {0, 0, 1}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) s.DspPos(r, c) = rows[r][c];
    s.DspPosFlg = 1;
    buildSample("000001");
    const rm::Frame& model = *build->BildFrame;
    const rm::Frame& camera = *build->DxSup().Camera();
    const rm::Orientation modelTurn = model.orientation(nullptr), cameraTurn = camera.orientation(nullptr);
    const rm::Vector restored[6] = {model.position(nullptr),  modelTurn.direction,  modelTurn.up,
                                    camera.position(nullptr), cameraTurn.direction, cameraTurn.up};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(restored[r].x, rows[r][0], 1e-5);
        EXPECT_NEAR(restored[r].y, rows[r][1], 1e-5);
        EXPECT_NEAR(restored[r].z, rows[r][2], 1e-5);
    }
}

TEST_F(BuildFrame, SettingsLeaveOutRoofsFurnitureAndHiddenStoreys) {
    buildSample("000002");
    // The face count with the settings untouched, kept as the baseline for the reduced build.
    const int allFaces = visual(1).faceCount();

    Shared& s = shared();
    for (int i = 0; i <= 4; ++i) s.SetVal(i) = 0;  // no roofs
    s.SetVal(6) = 0;                               // storey 2 hidden
    // Without a fresh recorder, the first build's storey 2 phases would still be in the list and
    // be counted below.
    progress = RecordingProgress{};
    buildSample("000002");
    // Leaving things out empties meshes but does not remove them: the frame still has four
    // visuals, and visual 2 is there with no faces.
    EXPECT_EQ(build->BildFrame->visuals().size(), 4u);
    EXPECT_EQ(visual(2).faceCount(), 0);
    EXPECT_LT(visual(1).faceCount(), allFaces);
    for (const char* hidden : {"2階の壁・建具整理中", "2階の什器整理中"})
        EXPECT_EQ(std::count(progress.phases.begin(), progress.phases.end(), hidden), 0) << hidden;
    // The floor and ceiling phase of storey 2 is still reported once although the storey is
    // hidden; its wall and furniture phases are not.
    EXPECT_EQ(std::count(progress.phases.begin(), progress.phases.end(), "2階の床・天井整理中"), 1);

    // Storey 2 is shown again while the roofs stay off, so the next two builds differ in the
    // furniture setting alone.
    s.SetVal(6) = 1;
    s.SetVal(17) = 0;  // no furniture
    buildSample("000002");
    const int withoutFurniture = visual(1).faceCount();
    s.SetVal(17) = 1;
    buildSample("000002");
    EXPECT_LT(withoutFurniture, visual(1).faceCount());
}

// The top of a lone room's storey-1 floor, in mm: low floors drop by the
// foundation step; and its ceiling, measured from that floor (0: none).
struct FloorCase {
    fixtures::Int16 foundHeight;
    fixtures::Int16 kind;
    double floorMm;
    double ceilingMm;
};

class FloorLevels : public ModelTest, public ::testing::WithParamInterface<FloorCase> {
protected:
    // Builds the case's room alone, with ceilings shown or not; the top of the structure in scene units.
    float topWithCeilings(bool ceilings) {
        const FloorCase c = GetParam();
        fixtures::Plan plan;
        plan.foundHeight = c.foundHeight;
        plan.storeys.resize(1);
        plan.storeys[0].rooms.push_back({0, 0, 1920, 1920, c.kind});
        shared().SetVal(10) = ceilings ? 1 : 0;
        buildPlan(plan);
        return topOf(visual(1));
    }
};

TEST_P(FloorLevels, LowFloorsDropByTheFoundationStep) {
    const FloorCase c = GetParam();
    const float top = topWithCeilings(false);
    // The storey-1 block of a rectangle room reaches 0.1 above its floor level.
    EXPECT_NEAR(top, c.floorMm * 96 / 1820 / 10 + 0.1, 1e-4);
}

// A ceiling slab is 0.2 thick, centred on the ceiling level: 2400 mm above the
// room's floor, 2850 mm above a low floor's.
TEST_P(FloorLevels, CeilingsStandAboveTheRoomsOwnFloor) {
    const FloorCase c = GetParam();
    const double topMm = c.ceilingMm == 0 ? c.floorMm : c.ceilingMm;
    EXPECT_NEAR(topWithCeilings(true), topMm * 96 / 1820 / 10 + 0.1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorLevels,
                         ::testing::Values(FloorCase{600, 1, 600, 3000}, FloorCase{600, 5, 150, 3000},
                                           FloorCase{500, 6, 50, 0}, FloorCase{499, 5, 50, 2900},
                                           FloorCase{300, 5, 50, 2900}));

// Starts inside out, so the first vertex sets both corners. For an empty mesh lo stays above hi,
// and the sizes come out hugely negative.
struct Extent {
    rm::Vector lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Extent extentOf(const rm::MeshBuilder& mesh) {
    Extent e;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const rm::Vector v = mesh.vertex(i);
        e.lo = {std::min(e.lo.x, v.x), std::min(e.lo.y, v.y), std::min(e.lo.z, v.z)};
        e.hi = {std::max(e.hi.x, v.x), std::max(e.hi.y, v.y), std::max(e.hi.z, v.z)};
    }
    return e;
}

// A lone room's slabs: one of no thickness or no depth is left out, the others
// keep their size.
TEST_F(BuildFrame, SlabsOfNoThicknessOrDepthAreLeftOut) {
    fixtures::Plan plan;
    plan.foundHeight = 0;
    plan.storeys.resize(1);
    plan.storeys[0].rooms.push_back({0, 0, 1920, 1920, 1});
    buildPlan(plan);
    // The storey-1 floor has no thickness: only the base slab remains.
    const Extent e = extentOf(visual(1));
    // Plan coordinates shrink by 100, so 1920 becomes 19.2, whereas heights in mm go through 96 /
    // 1820 / 10.
    EXPECT_NEAR(e.hi.x - e.lo.x, 19.2, 1e-4);
    EXPECT_NEAR(e.hi.z - e.lo.z, 19.2, 1e-4);
    EXPECT_NEAR(e.lo.y, 0, 1e-4);
    EXPECT_NEAR(e.hi.y, 0.2, 1e-4);
    shared().SetVal(10) = 1;  // the ceiling keeps its 0.2
    buildPlan(plan);
    // A ceiling at 2400 mm lies at 12.6593 scene units; half of its 0.2 thickness puts the top at
    // 12.7593.
    EXPECT_NEAR(extentOf(visual(1)).hi.y, 2400 * 96 / 1820.0 / 10 + 0.1, 1e-4);
    shared().SetVal(10) = 0;

    // A room of no depth has no slabs at all.
    plan.foundHeight = 500;
    // Both y values are 960. The foundation height of 500 gives the floor a thickness again, so
    // the empty mesh can be put down to the missing depth.
    plan.storeys[0].rooms[0] = {0, 960, 1920, 960, 1};
    buildPlan(plan);
    EXPECT_EQ(visual(1).vertexCount(), 0);
}

TEST_F(BuildFrame, ErrorsEndTheBuild) {
    // A chain of twelve entries: one more than the chain list holds.
    fixtures::Plan longChain = boxHouse();
    longChain.storeys[0].walls = {{0, 0, 96, 0, 318}};
    // Entry k runs from 96k to 96(k + 1), starting where the one before it ends: with the head,
    // the chain reaches from 0 to 1152. The casts are needed because Int16 arithmetic yields int,
    // which braces refuse to narrow.
    for (fixtures::Int16 k = 1; k <= 11; ++k)
        longChain.storeys[0].walls.push_back({static_cast<fixtures::Int16>(96 * k), 0,
                                              static_cast<fixtures::Int16>(96 * (k + 1)), 0, 301});
    // Run-time error 9 is a subscript out of range, and the failed build must leave no model frame
    // behind.
    EXPECT_EQ(errorOf([&] { buildPlan(longChain); }), 9);
    EXPECT_FALSE(build->BildFrame);

    // A head height whose size does not fit 16 bits.
    fixtures::Plan overflow = boxHouse();
    // The magnitude, 32768, is one more than the largest 16-bit value, 32767, hence run-time error
    // 6, overflow.
    overflow.storeys[0].walls[2].headHeight = -32768;
    EXPECT_EQ(errorOf([&] { buildPlan(overflow); }), 6);
}

// Legal plans at the edges of the data: each builds the whole model.
struct PlanCase {
    const char* what;
    std::function<void(fixtures::Plan&)> edit;  // applied to the box house
    // GoogleTest finds this by argument lookup and names a failing case by its text instead of
    // dumping the struct's bytes.
    friend void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.what; }
};

class PlansThatBuild : public ModelTest, public ::testing::WithParamInterface<PlanCase> {};

// In wall mode and in pillar mode.
TEST_P(PlansThatBuild, IntoTheWholeModel) {
    fixtures::Plan plan = boxHouse();
    GetParam().edit(plan);
    // The same edited plan is built twice, walls first. A failed ASSERT leaves the test body, so
    // pillar mode is then not tried.
    for (const vb::Integer wallsAsWalls : {1, 0}) {
        shared().SetVal(13) = wallsAsWalls;
        ASSERT_EQ(errorOf([&] { buildPlan(plan); }), 0) << wallsAsWalls;
        ASSERT_TRUE(build->BildFrame);
        EXPECT_EQ(build->BildFrame->visuals().size(), 4u);
        EXPECT_GT(visual(1).faceCount(), 0);
        EXPECT_GT(visual(3).faceCount(), 0);
    }
}

// Recodes the box house's third wall and leaves its position and heights alone; the edit needs at
// least three walls on storey 1.
void setWindow(fixtures::Plan& plan, fixtures::Int16 kabeCode, fixtures::Int16 fitSpec) {
    fixtures::Wall& w = plan.storeys[0].walls[2];
    w.kabeCode = kabeCode;
    w.fitSpec = fitSpec;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlansThatBuild,
    ::testing::Values(PlanCase{"one-sash storm-shutter window", [](auto& p) { setWindow(p, 2, 1029); }},
                      PlanCase{"five-sash window", [](auto& p) { setWindow(p, 2, 5030); }},
                      PlanCase{"sliding fitting code 99", [](auto& p) { setWindow(p, 2, 99); }},
                      PlanCase{"glazed code past the table", [](auto& p) { setWindow(p, 4, 99); }},
                      PlanCase{"negative FitSpec", [](auto& p) { setWindow(p, 2, -40); }},
                      PlanCase{"walls of no thickness", [](auto& p) { p.wallThick = 0; }},
                      PlanCase{"foundation height 0", [](auto& p) { p.foundHeight = 0; }},
                      PlanCase{"room of no depth", [](auto& p) { p.storeys[0].rooms[0].y2 = 0; }},
                      PlanCase{"window sill down to the ground",
                               [](auto& p) { p.storeys[0].walls[2].openHeight = 2500; }},
                      // The last member leads back to the first one's start.
                      PlanCase{"chain looping back to an inner point",
                               [](auto& p) {
                                   // The head ends at (960, 0), and the three members after it
                                   // form a closed triangle through that point. Following ends to
                                   // starts without noting used walls would circle there without
                                   // ever coming back to the head.
                                   p.storeys[0].walls = {{960, -960, 960, 0, 318},
                                                         {960, 0, 1920, 0, 301},
                                                         {1920, 0, 1920, 960, 301},
                                                         {1920, 960, 960, 0, 301}};
                               }},
                      PlanCase{"chain member drawn twice",
                               [](auto& p) {
                                   // Both copies start where the head ends, so either could be the
                                   // next link, and neither has a successor at (1920, 0).
                                   p.storeys[0].walls = {{960, -960, 960, 0, 318},
                                                         {960, 0, 1920, 0, 301},
                                                         {960, 0, 1920, 0, 301}};
                               }}));

}  // namespace
