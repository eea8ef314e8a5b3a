#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <set>
#include <vector>

#include "ModelTestSupport.h"
#include "PlanSketch.h"
#include "SamplePlans.h"
#include "plans/SampleKinds.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using fixtures::Int16;

// Records on storey 2 of a plan without rooms or roofs: the structure then
// holds what the wall pass built and nothing else.
fixtures::Plan upperStoreyPlan(const std::vector<fixtures::Wall>& walls) {
    fixtures::Plan plan;
    plan.storeys.resize(2);
    plan.storeys[1].walls = walls;
    return plan;
}

// The highest point; the ground when nothing stands.
float topOf(const rm::MeshBuilder& mesh) {
    if (mesh.vertexCount() == 0) return 0;
    float top = -1e9f;
    for (int i = 0; i < mesh.vertexCount(); ++i) top = std::max(top, mesh.vertex(i).y);
    return top;
}

// The lowest point; the ground when nothing stands.
float bottomOf(const rm::MeshBuilder& mesh) {
    if (mesh.vertexCount() == 0) return 0;
    float bottom = 1e9f;
    for (int i = 0; i < mesh.vertexCount(); ++i) bottom = std::min(bottom, mesh.vertex(i).y);
    return bottom;
}

struct CodeCase {
    Int16 kabeCode;
    bool builds;
};

class WallCodes : public ModelTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(WallCodes, OnlyWallKindsAndChainHeadsBuild) {
    buildPlan(upperStoreyPlan({{0, 0, 1920, 0, GetParam().kabeCode}}));
    EXPECT_EQ(visual(1).faceCount() > 0, GetParam().builds) << GetParam().kabeCode;
}

INSTANTIATE_TEST_SUITE_P(Codes, WallCodes,
                         ::testing::Values(CodeCase{318, true}, CodeCase{1318, true}, CodeCase{305, false},
                                           CodeCase{301, false}, CodeCase{100, false}, CodeCase{101, true},
                                           CodeCase{1218, true}, CodeCase{18, true}, CodeCase{-1, false},
                                           CodeCase{-101, false}, CodeCase{-318, false}));

}  // namespace

namespace {

using namespace modeltest;

class WallPass : public ModelTest {};

// A post at a wall's end is inside the wall when walls are drawn as walls.
TEST_F(WallPass, PostsInsideWallEndsAreLeftOut) {
    const fixtures::Wall wall{0, 0, 1920, 0, 101};
    const fixtures::Wall post{0, 0, 0, 0, 3};
    buildPlan(upperStoreyPlan({wall}));
    const int wallOnly = visual(1).faceCount();
    buildPlan(upperStoreyPlan({wall, post}));
    EXPECT_EQ(visual(1).faceCount(), wallOnly);

    shared().SetVal(14) = 1;
    buildPlan(upperStoreyPlan({wall, post}));
    EXPECT_GT(visual(1).faceCount(), wallOnly);

    // A wall code of 301 carries the chain mark's hundreds digit and hides nothing.
    shared().SetVal(14) = 0;
    buildPlan(upperStoreyPlan({{0, 0, 1920, 0, 301}, post}));
    EXPECT_GT(visual(1).faceCount(), 0);
}

TEST_F(WallPass, HiddenFittingsKeepTheirWalls) {
    const fixtures::Wall window{0, 0, 1920, 0, 4, 11, 1100, 2000};
    buildPlan(upperStoreyPlan({window}));
    const int walls = visual(1).faceCount();
    EXPECT_GT(visual(3).faceCount(), 0);
    shared().SetVal(11) = 0;
    buildPlan(upperStoreyPlan({window}));
    EXPECT_EQ(visual(3).faceCount(), 0);
    EXPECT_EQ(visual(1).faceCount(), walls);
}

// The corners of the faces of one colour.
std::vector<rm::Vector> cornersInColour(const rm::MeshBuilder& mesh, float red, float green, float blue) {
    const rm::MeshData& d = mesh.data();
    std::vector<rm::Vector> corners;
    for (const rm::FaceRecord& f : d.faces) {
        if (std::fabs(f.color.red - red) > 0.005f || std::fabs(f.color.green - green) > 0.005f ||
            std::fabs(f.color.blue - blue) > 0.005f)
            continue;
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) corners.push_back(d.vertices[d.corners[f.firstCorner + k].vertex]);
    }
    return corners;
}
std::vector<rm::Vector> cornersInRow(const rm::MeshBuilder& mesh, int row) {
    const Shared& s = shared();
    return cornersInColour(mesh, s.ColTbl(row, 0), s.ColTbl(row, 1), s.ColTbl(row, 2));
}

std::set<long> heightsOf(const std::vector<rm::Vector>& corners) {
    std::set<long> heights;
    for (const rm::Vector& v : corners) heights.insert(std::lround(v.y * 1000));
    return heights;
}

// Whether the exterior frame of a glazed opening has a corner within a unit
// of x: the bars and the pane along the line have corners only at its ends,
// so only a centre bar gives one in the middle.
bool hasCentreBar(const rm::MeshBuilder& fittings, float middleX) {
    for (const rm::Vector& v : cornersInRow(fittings, 8))
        if (std::fabs(v.x - middleX) < 1) return true;
    return false;
}

struct FrameCase {
    Int16 kabeCode, fitSpec;
    bool centreBar;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.kabeCode << " " << c.fitSpec; }
};

class GlazedFrames : public ModelTest, public ::testing::WithParamInterface<FrameCase> {};

// Only a door or window (kind 4) of fitting variant 2 or more gets the centre bar.
TEST_P(GlazedFrames, CentreBarFromVariantTwo) {
    const FrameCase c = GetParam();
    buildPlan(upperStoreyPlan({{0, 0, 1920, 0, c.kabeCode, c.fitSpec, 1100, 2000}}));
    ASSERT_GT(visual(3).faceCount(), 0);
    EXPECT_EQ(hasCentreBar(visual(3), static_cast<float>(9.6 - build->OrgX)), c.centreBar);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlazedFrames,
                         ::testing::Values(FrameCase{4, 11, false}, FrameCase{4, 10011, false},
                                           FrameCase{4, 20011, true}, FrameCase{4, 30011, true},
                                           FrameCase{6, 20011, false}));

// A flat roof over a window whose head (2000 mm) stands above the roof: the
// wall above has no room left, and nothing of it hangs into the opening.
TEST_F(WallPass, RoofBelowAnOpeningHeadLeavesTheOpeningClear) {
    fixtures::Plan plan;
    plan.storeys.resize(1);
    plan.storeys[0].walls = {{0, 0, 1920, 0, 4, 11, 1100, 2000}};
    const int roofMm = plan.foundHeight + 1500;
    appdir::RoofSketch roof(plan, 1, 0);
    roof.face({{-0.5, -0.5, roofMm}, {2.5, -0.5, roofMm}, {2.5, 0.5, roofMm}, {-0.5, 0.5, roofMm}},
              {appdir::sample::Eave, appdir::sample::Verge, appdir::sample::Eave, appdir::sample::Verge});
    const double toScene = 96.0 / 1820 / 10;
    const double sill = (500 + 900) * toScene, head = (500 + 2000) * toScene;
    const struct {
        const char* mode;
        vb::Integer wallsAsWalls;
        double lowestAboveSill;  // the lowest structure point above the sill may lie this far under the head
    } modes[] = {{"walls", 1, 0}, {"pillars", 0, 2 * (105 * 0.5 * 96 / 1820 - 0.5) / 10}};
    for (const auto& m : modes) {
        shared().SetVal(13) = m.wallsAsWalls;
        shared().SetVal(14) = static_cast<vb::Integer>(1 - m.wallsAsWalls);
        buildPlan(plan);
        float lowest = 1e9f;
        for (int i = 0; i < visual(1).vertexCount(); ++i) {
            const float y = visual(1).vertex(i).y;
            if (y > sill + 1e-4) lowest = std::min(lowest, y);
        }
        EXPECT_NEAR(lowest, head - m.lowestAboveSill, 1e-4) << m.mode;
    }
}

// An upper wall four modules long on storey 1 whose first half lies under a
// roof that comes down below its 2400 mm line: that piece stands on the roof
// line, while the second half, out from under the roof, stands on the 2400 mm
// line again and rises to the storey height less 2400 mm and FoundHeight.
TEST_F(WallPass, EachUpperWallPieceStartsFromItsOwnLine) {
    fixtures::Plan plan;
    plan.storeys.resize(1);
    plan.storeys[0].walls = {{0, 0, 3840, 0, 8}};
    const int found = plan.foundHeight;
    appdir::RoofSketch roof(plan, 1, 0);
    roof.face({{-0.25, -0.25, found + 2600}, {2, -0.25, found + 2200}, {2, 0.25, found + 2200}, {-0.25, 0.25, found + 2600}},
              {appdir::sample::Eave, appdir::sample::Verge, appdir::sample::Eave, appdir::sample::Verge});
    buildPlan(plan);
    std::vector<rm::Vector> farEnd;
    for (int i = 0; i < visual(1).vertexCount(); ++i)
        if (visual(1).vertex(i).x + build->OrgX > 30) farEnd.push_back(visual(1).vertex(i));
    const auto key = [](double mm) { return std::lround(mm * 96 / 1820 / 10 * 1000); };
    EXPECT_EQ(heightsOf(farEnd), (std::set<long>{key(found + 2400), key(found + 2500)}));
}

// Walls drawn as pillars on a shown storey 1: the foundation is a grey lower
// block from the ground and, on it, a sill in the pillar colour up to the
// floor, of square section two BarHalf wide.
TEST_F(WallPass, PillarModeFoundationIsALowerBlockUnderASill) {
    fixtures::Plan plan;
    plan.storeys.resize(1);
    plan.storeys[0].walls = {{0, 0, 1920, 0, 1}};
    Shared& s = shared();
    s.SetVal(13) = 0;
    s.TexOn(6) = 0;
    buildPlan(plan);
    const double F = 500 * 96 / 1820.0, bar = 105 * 0.5 * 96 / 1820 - 0.5;  // tenth units
    const long lowerTop = std::lround((F - 2 * bar) / 10 * 1000), floor = std::lround(F / 10 * 1000);
    EXPECT_EQ(heightsOf(cornersInColour(visual(1), 0.7f, 0.7f, 0.7f)), (std::set<long>{0, lowerTop}));
    const std::set<long> pillarColour = heightsOf(cornersInRow(visual(1), 4));
    EXPECT_TRUE(pillarColour.count(lowerTop) && pillarColour.count(floor));
}

// The foundation under an opening record, alone on a hidden storey 1 (FoundHeight 500, FoundStep 450).
struct OpeningFoundation {
    Int16 fitSpec, openHeight, headHeight;
    double blockMm;
};

class FoundationUnderOpenings : public ModelTest, public ::testing::WithParamInterface<OpeningFoundation> {};

TEST_P(FoundationUnderOpenings, IsLoweredWhereTheFittingReachesBelowTheFloor) {
    const OpeningFoundation c = GetParam();
    fixtures::Plan plan;
    plan.storeys.resize(1);
    plan.storeys[0].walls = {{0, 0, 1920, 0, 4, c.fitSpec, c.openHeight, c.headHeight}};
    shared().SetVal(5) = 0;
    buildPlan(plan);
    EXPECT_NEAR(topOf(visual(1)), c.blockMm * 96 / 1820 / 10, 1e-4);
    EXPECT_GE(bottomOf(visual(1)), 0) << "no block reaches below the ground";
}

INSTANTIATE_TEST_SUITE_P(Cases, FoundationUnderOpenings,
                         ::testing::Values(OpeningFoundation{44, 2000, 2000, 50},    // low-floor entrance
                                           OpeningFoundation{44, -2000, 2000, 500},  // interior: no code 44
                                           OpeningFoundation{0, 0, 0, 500},          // 1800 mm from the floor
                                           OpeningFoundation{1, 2200, 2000, 300},    // 200 mm below the floor
                                           OpeningFoundation{1, 2500, 2000, 0},      // down to the ground: no block
                                           OpeningFoundation{1, 2700, 2000, 0}));    // deeper still: no block

// In pillar mode the foundation is a lower block with a sill of the pillar
// colour on it; where the foundation is lower than the sill is high, the lower
// block is left out rather than turned inside out below the ground, and the
// sill rests on the ground.
TEST_F(WallPass, NoFoundationBlockHasANegativeHeight) {
    shared().SetVal(13) = 0;
    shared().SetVal(14) = 1;
    shared().TexOn(6) = 0;  // the foundation's faces grey, the sill's in the pillar colour
    const double sill = 2 * (105 * 0.5 * 96 / 1820 - 0.5) / 10;  // the sill's height, scene units
    for (const Int16 foundMm : {0, 50, 85, 100, 500}) {
        SCOPED_TRACE(foundMm);
        fixtures::Plan plan;
        plan.foundHeight = foundMm;
        plan.storeys.resize(1);
        plan.storeys[0].walls = {{0, 0, 1920, 0, 1}};
        buildPlan(plan);
        const double floor = foundMm * 96.0 / 1820 / 10;
        // The lowest corner of the foundation's grey faces.
        const rm::MeshData& mesh = visual(1).data();
        float lowestGrey = 1e9f;
        for (const rm::FaceRecord& f : mesh.faces) {
            if (std::fabs(f.color.red - 0.7f) > 1.0f / 255 || std::fabs(f.color.blue - 0.7f) > 1.0f / 255) continue;
            for (std::uint32_t k = f.firstCorner; k < f.firstCorner + f.cornerCount; ++k)
                lowestGrey = std::min(lowestGrey, mesh.vertices[mesh.corners[k].vertex].y);
        }
        if (floor > sill) {
            EXPECT_NEAR(lowestGrey, 0, 1e-4) << "the lower block stands on the ground";
        } else {
            EXPECT_EQ(lowestGrey, 1e9f) << "no lower block";
        }
        EXPECT_GE(bottomOf(visual(1)), -1e-4) << "the sill reaches below the ground";
    }
}

}  // namespace

namespace {

using namespace modeltest;

// A wall under a sloping roof has the same shape whichever end it was drawn from.
TEST_F(WallPass, WallsFollowTheRoofWhicheverWayTheyAreDrawn) {
    fixtures::Plan plan = sampleNamed("000001").plan;
    buildPlan(plan);
    const auto forward = sortedCorners(visual(1));
    int reversed = 0;
    for (fixtures::Wall& w : plan.storeys[0].walls) {
        if (w.kabeCode != 1) continue;
        std::swap(w.x1, w.x2);
        std::swap(w.y1, w.y2);
        ++reversed;
    }
    ASSERT_GT(reversed, 0);
    buildPlan(plan);
    EXPECT_EQ(sortedCorners(visual(1)), forward);
}

}  // namespace
