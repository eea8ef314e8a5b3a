// The roof builder as a whole, on small houses.

#include <gtest/gtest.h>

#include <filesystem>

#include "RoofTestSupport.h"
#include "platform/vb/RuntimeError.h"
#include "roof/RoofHeightQueries.h"
#include "roof/RoofTables.h"
#include "roof/Yane.h"
#include "shell/Codes.h"
#include "shell/Shared.h"
#include "support/ErrorOf.h"

namespace {

using namespace rooftest;
using fixtures::Int16;

constexpr Int16 H = 3, W = 2;  // line codes: height line, line with a wall under it

class Houses : public RoofTest {
protected:
    static fixtures::Plan plan() {
        fixtures::Plan p = emptyPlan();
        p.foundHeight = 0;  // heights come back as the roof tables hold them
        return p;
    }
    // As a post asks: the point is its own inner point.
    static double roofAt(float x, float y) { return roofAt(x, y, x, y); }
    // As the wall pass asks at a wall end, with the end pulled in along the wall.
    static double roofAt(float x, float y, float xb, float yb) {
        shared().Kai = 1;
        float h = 0;
        return roof::YchkLine(x, y, h, xb, yb).toDouble();
    }
    struct Probe {
        const char* where;
        float x, y;
        double height;
    };
    void expectHeights(const std::vector<Probe>& probes, const std::string& context = {}) {
        for (const Probe& p : probes) EXPECT_NEAR(roofAt(p.x, p.y), p.height, 0.01) << p.where << " " << context;
    }
    // Builds the house from its outlines, turned by 0 to 3 quarter turns, and
    // probes the turned points: a house's roof cannot depend on how it lies.
    void expectInEveryOrientation(const std::vector<std::vector<RoofPoint>>& house, const std::vector<Probe>& probes);
};

// Gable roof over 200 × 100: eaves at 3000 on y = 0 and y = 100, ridge at 4000 on y = 50.
void addGable(fixtures::Plan& p) {
    addOutline(p, {{0, 0, 3000}, {200, 0, 3000}, {200, 50, 4000}, {0, 50, 4000}}, 1, {H, W, H, W});
    addOutline(p, {{0, 50, 4000}, {200, 50, 4000}, {200, 100, 3000}, {0, 100, 3000}}, 1, {H, W, H, W});
}

TEST_F(Houses, GableOverARectangle) {
    fixtures::Plan p = plan();
    addGable(p);
    build(p);
    EXPECT_EQ(pieces(), (std::vector<RoofPiece>{quad({200, 0, 3000}, {0, 0, 3000}, {0, 50, 4000}, {200, 50, 4000}),
                                                quad({200, 50, 4000}, {0, 50, 4000}, {0, 100, 3000}, {200, 100, 3000})}));
    EXPECT_EQ(edges(1).size(), 8u);
    EXPECT_EQ(edges(1, YaneEdgeType::Cut).size(), 0u);
    EXPECT_EQ(meshes.groups, 1);
    EXPECT_EQ(meshes.sideBands.size(), 2u);
    EXPECT_EQ(meshes.pieces.size(), 2u);
    EXPECT_EQ(shared().YaneFlg, YaneFlg::Built);
    expectHeights({{"eave", 100, 0, 3000},
                   {"ridge", 100, 50, 4000},
                   {"slope", 100, 25, 3500},
                   {"outside", 300, 50, 0},
                   {"gable wall under the ridge", 0, 50, 4000}});
    EXPECT_EQ(roofAt(0, 75), 0) << "on the outline's border only edges answer a post";
    EXPECT_EQ(roofAt(0, 75, 6, 75), 3500) << "a wall end on the gable, asked from inside";
}

TEST_F(Houses, HipRoof) {
    fixtures::Plan p = plan();
    addOutline(p, {{0, 0, 3000}, {200, 0, 3000}, {150, 50, 4000}, {50, 50, 4000}});
    addOutline(p, {{50, 50, 4000}, {150, 50, 4000}, {200, 100, 3000}, {0, 100, 3000}});
    addOutline(p, {{0, 0, 3000}, {50, 50, 4000}, {0, 100, 3000}});
    addOutline(p, {{200, 0, 3000}, {200, 100, 3000}, {150, 50, 4000}});
    build(p);
    EXPECT_EQ(shared().YaneMenCnt(1), 4);
    expectHeights({{"eave", 100, 0, 3000},
                   {"ridge", 100, 50, 4000},
                   {"inside a hip end", 20, 40, 3400},
                   {"under the ridge line in a hip end", 20, 50, 3400},
                   {"at the ridge end", 50, 50, 4000},
                   {"on a hip line", 25, 25, 3500},
                   {"outside", 250, 50, 0}});
}

// An L-shaped house: a main block of 300 × 100 with gable ends, and a narrower
// wing of 80 on the main block's y = 100 side whose lower roof cuts a notch
// with two valleys into the main roof.
std::vector<std::vector<RoofPoint>> lHouse() {
    return {
        {{0, 0, 3000}, {300, 0, 3000}, {300, 50, 4000}, {0, 50, 4000}},
        {{0, 100, 3000}, {180, 100, 3000}, {220, 60, 3800}, {260, 100, 3000}, {300, 100, 3000}, {300, 50, 4000},
         {0, 50, 4000}},
        {{180, 100, 3000}, {180, 220, 3000}, {220, 220, 3800}, {220, 60, 3800}},
        {{260, 100, 3000}, {220, 60, 3800}, {220, 220, 3800}, {260, 220, 3000}},
    };
}

// A quarter turn in roof-table units, `turns` times.
RoofPoint turned(RoofPoint p, int turns) {
    for (int t = 0; t < turns; ++t) p = {static_cast<vb::Integer>(-p.y), p.x, p.z};
    return p;
}

void Houses::expectInEveryOrientation(const std::vector<std::vector<RoofPoint>>& house,
                                      const std::vector<Probe>& probes) {
    for (int turns = 0; turns < 4; ++turns) {
        SetUp();
        fixtures::Plan p = plan();
        for (std::vector<RoofPoint> outline : house) {
            for (RoofPoint& pt : outline) pt = turned(pt, turns);
            addOutline(p, outline);
        }
        build(p);
        const std::string context = std::to_string(turns) + " quarter turns";
        EXPECT_EQ(meshes.sideBands.size(), house.size()) << context;
        for (Probe probe : probes) {
            const RoofPoint at = turned({static_cast<vb::Integer>(probe.x), static_cast<vb::Integer>(probe.y), 0}, turns);
            probe.x = at.x;
            probe.y = at.y;
            expectHeights({probe}, context);
        }
        TearDown();
    }
}

TEST_F(Houses, LShapedWithTwoValleysInEveryOrientation) {
    expectInEveryOrientation(lHouse(), {
                                           {"main roof, eave side", 100, 20, 3400},
                                           {"main roof, wing side", 100, 80, 3400},
                                           {"main ridge", 100, 50, 4000},
                                           {"wing over the notch, west", 210, 95, 3600},
                                           {"wing over the notch, east", 240, 90, 3400},
                                           {"wing ridge", 220, 150, 3800},
                                           {"main roof beside the notch", 250, 70, 3600},
                                           {"outside, beside the wing", 100, 150, 0},
                                       });
}

// A T-shaped house: the main block of the L-shaped one with a wing of 80 whose
// ridge is as high as the main ridge, so its valleys meet the main ridge and
// the notch's apex lies on the main face's lowest (or highest) level. The main
// ridge is one line, which the apex touches.
std::vector<std::vector<RoofPoint>> tHouse() {
    return {
        {{0, 0, 3000}, {300, 0, 3000}, {300, 50, 4000}, {0, 50, 4000}},
        {{0, 100, 3000}, {180, 100, 3000}, {220, 50, 4000}, {260, 100, 3000}, {300, 100, 3000}, {300, 50, 4000},
         {0, 50, 4000}},
        {{180, 100, 3000}, {180, 220, 3000}, {220, 220, 4000}, {220, 50, 4000}},
        {{260, 100, 3000}, {220, 50, 4000}, {220, 220, 4000}, {260, 220, 3000}},
    };
}

TEST_F(Houses, TShapedWithValleysUpToTheMainRidgeInEveryOrientation) {
    expectInEveryOrientation(tHouse(), {
                                           {"main roof, eave side", 100, 20, 3400},
                                           {"main roof, wing side", 100, 80, 3400},
                                           {"main ridge", 100, 50, 4000},
                                           {"main roof beside the wing", 280, 80, 3400},
                                           {"main roof beside the notch", 175, 70, 3600},
                                           {"wing over the notch, west", 210, 90, 3750},
                                           {"wing over the notch, east", 235, 95, 3625},
                                           {"wing under its ridge by the main ridge", 220, 60, 4000},
                                           {"wing ridge", 220, 150, 4000},
                                           {"outside, beside the wing", 100, 150, 0},
                                       });
}

TEST_F(Houses, LeanToWithHalfMillimetreHeights) {
    // Module 1800: a code step is 1.875 mm. The eave lies 1612 codes below the
    // datum (3022.5 mm → 3022), the high side 2132 (3997.5 mm → 3998).
    fixtures::Plan p = emptyPlan(1, 1800);
    p.foundHeight = 0;
    const Int16 low = 6150 - 1612, high = 6150 - 2132;
    p.roofLines = {{0, 0, low, 1000, 0, low, H, 1},
                   {1000, 0, low, 1000, -600, high, W, 1},
                   {1000, -600, high, 0, -600, high, H, 1},
                   {0, -600, high, 0, 0, low, W, 1}};
    build(p);
    EXPECT_EQ(pieces(), (std::vector<RoofPiece>{quad({100, 0, 3022}, {0, 0, 3022}, {0, 60, 3998}, {100, 60, 3998})}));
    shared().Kai = 1;
    float h = 0;
    EXPECT_EQ(roof::YchkLine(50, 0, h, 50, 0), vb::Value(vb::Integer{3022}));
    expectHeights({{"high side", 50, 60, 3998}, {"middle", 50, 30, 3510}});
    EXPECT_EQ(roofAt(0, 30, 6, 30), 3510) << "a side wall's end";
}

TEST_F(Houses, HiddenRoofIsStoredButNotBuilt) {
    fixtures::Plan p = plan();
    addGable(p);
    shared().SetVal(0) = 0;
    build(p);
    EXPECT_EQ(shared().YaneMenCnt(1), 2);
    EXPECT_TRUE(meshes.pieces.empty());
    EXPECT_TRUE(meshes.sideBands.empty());
    EXPECT_EQ(meshes.groups, 1);
    EXPECT_EQ(shared().YaneFlg, YaneFlg::Clear);
}

TEST_F(Houses, SecondStoreyRoof) {
    fixtures::Plan p = emptyPlan(2);
    p.foundHeight = 0;
    addOutline(p, {{0, 0, 6000}, {100, 0, 6000}, {100, 50, 7000}, {0, 50, 7000}}, 2);
    build(p);
    EXPECT_EQ(shared().YaneMenCnt(1), 0);
    EXPECT_EQ(shared().YaneMenCnt(2), 1);
    ASSERT_EQ(meshes.pieces.size(), 1u);
    EXPECT_EQ(meshes.pieces[0].storey, 2);
    EXPECT_EQ(shared().Kai, 3);
    EXPECT_EQ(shared().ElmNo, 5);
}

class RoofBuilder : public RoofTest {};

TEST_F(RoofBuilder, OneRoofLineStopsAfterTheWallCleanUp) {
    fixtures::Plan p = emptyPlan();
    p.storeys[0].walls = {{0, 0, 0, 300, 2}, {0, 100, 0, 100, KabeKind::Post}};
    p.roofLines = {{0, 0, 5150, 100, 0, 5150, 3, 1}};
    build(p);
    EXPECT_EQ(shared().KabeTbl(5, 1, 2), 0) << "the post inside the opening is gone";
    EXPECT_EQ(shared().YaneLineCnt(1), 0);
    EXPECT_EQ(shared().YaneMenCnt(1), 0);
    EXPECT_EQ(shared().YaneLineTbl.upper(2), 50) << "the tables keep the model assembly's size";
    EXPECT_EQ(shared().YaneFlg, YaneFlg::Clear);
    EXPECT_EQ(meshes.groups, 0);
    EXPECT_EQ(shared().Kai, 2);
    EXPECT_EQ(shared().ElmNo, 3);
}

// A re-read that fails before it has taken any item of the plan ends the
// build with its error, which the build's own handler reports.
TEST_F(RoofBuilder, ReReadThatTakesNothingEndsTheBuild) {
    {
        SCOPED_TRACE("the first wall damaged");
        fixtures::Plan p = emptyPlan();
        addGable(p);
        p.storeys[0].walls = {{0, 0, 100, 0, -32768}};  // its absolute value overflows in the loader
        writePlan(p);
        roof::redimRoofTables(1, 50);
        EXPECT_EQ(errorOf([&] { roof::Yane(progress, meshes, recordReloadError); }), vb::err::Overflow);
    }
    {
        SCOPED_TRACE("no wall, and a roof file that cannot be opened");
        fixtures::Plan p = emptyPlan();
        addGable(p);
        writePlan(p);
        // A link to itself: the file is there but cannot be opened.
        const std::filesystem::path roofFile = std::filesystem::path(folder) / "P1.M2";
        std::filesystem::remove(roofFile);
        std::filesystem::create_symlink(roofFile.filename(), roofFile);
        roof::redimRoofTables(1, 50);
        EXPECT_EQ(errorOf([&] { roof::Yane(progress, meshes, recordReloadError); }), vb::err::DeviceIo);
    }
    EXPECT_TRUE(reloadErrors.empty()) << "the re-read itself asks nothing then";
    EXPECT_EQ(meshes.groups, 0);
}

// A re-read cut short after it has taken items reports its failure and keeps
// what it read, as the first load of the plan did, and the build goes on.
TEST_F(RoofBuilder, ReReadCutShortReportsAndGoesOnWithWhatItRead) {
    const auto line = [](int k) {  // a lone roof line far off, of a kind that gives no edge
        const auto y = static_cast<Int16>(-20000 + 10 * k);
        return fixtures::RoofLine{20000, y, 5150, 20100, y, 5150, 1, 1};
    };
    const auto wall = [](int k) {
        const auto y = static_cast<Int16>(k);
        return fixtures::Wall{0, y, 100, y, 1};
    };
    struct C {
        const char* name;
        int walls, roofLinesBefore, roofLinesAfter;
        Int16 wallAfter, roofEnd;  // the code of one wall after the others; the roof section's end (0: as written)
        std::int32_t error;
        vb::Integer kabeCnt, yaneDataCnt, pieceCount;
    };
    const C cases[] = {
        // 492 lines, the gable's 8 and one line more: the gable is in the first 500.
        {"501 roof lines", 0, 492, 1, 0, 0, vb::err::Subscript, 1, 501, 2},
        // The roof lines are not read after a full wall table, so no roof is built.
        {"3011 walls on one storey", 3011, 0, 0, 0, 0, vb::err::Subscript, 3011, 1, 0},
        // Nor after a damaged wall: the walls before it stay.
        {"a damaged wall after two", 2, 0, 0, -32768, 0, vb::err::Overflow, 3, 1, 0},
        // A roof section end that overflows once the first record is read: the
        // gable's lines stand in that record.
        {"a damaged roof section end", 1, 0, 0, 0, -32768, vb::err::Overflow, 2, 9, 2},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fixtures::Plan p = emptyPlan();
        for (int k = 0; k < c.walls; ++k) p.storeys[0].walls.push_back(wall(k));
        if (c.wallAfter != 0) p.storeys[0].walls.push_back({0, 500, 100, 500, c.wallAfter});
        for (int k = 0; k < c.roofLinesBefore; ++k) p.roofLines.push_back(line(k));
        addGable(p);
        for (int k = 0; k < c.roofLinesAfter; ++k) p.roofLines.push_back(line(c.roofLinesBefore + k));
        writePlan(p);
        if (c.roofEnd != 0) {
            std::vector<fixtures::Record> roof = fixtures::m2Records(p);
            roof[0].items[0][1] = c.roofEnd;
            fixtures::writeRecords(folder + "/P1.M2", roof);
        }
        roof::redimRoofTables(1, roof::EdgesBeforeRoofBuild);
        EXPECT_NO_THROW(roof::Yane(progress, meshes, recordReloadError));
        EXPECT_EQ(reloadErrors, std::vector<std::int32_t>{c.error});
        EXPECT_EQ(shared().KabeCnt(1), c.kabeCnt);
        EXPECT_EQ(shared().YaneDataCnt, c.yaneDataCnt);
        EXPECT_EQ(shared().YaneMenCnt(1), c.pieceCount);
        EXPECT_EQ(meshes.pieces.size(), static_cast<std::size_t>(c.pieceCount));
        TearDown();
    }
}

TEST_F(RoofBuilder, RunningTwiceGivesTheSameTables) {
    fixtures::Plan p = emptyPlan();
    addGable(p);
    p.storeys[0].walls = {{0, 0, 100, 0, 7, 1044, 2000}, {100, 0, 300, 0, 4, 1085, 2000}};
    build(p);
    const auto firstPieces = pieces();
    const auto firstEdges = edges();
    const vb::Integer firstWall = shared().KabeTbl(1, 1, 2);
    roof::redimRoofTables(1, 50);
    roof::Yane(progress, meshes, recordReloadError);
    EXPECT_EQ(pieces(), firstPieces);
    EXPECT_EQ(edges(), firstEdges);
    EXPECT_EQ(shared().KabeTbl(1, 1, 2), firstWall);
    EXPECT_EQ(firstWall, 0) << "the entrance reaches over the low-floor opening";
}

}  // namespace
