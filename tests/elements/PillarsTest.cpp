#include <gtest/gtest.h>

#include <algorithm>

#include "ElementsFixture.h"
#include "elements/Pillars.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

// Module length 1920: 1 mm is 0.05 tenth units. The pillars stand on h1 = 25
// (the 500 mm foundation) with the storey height h2 = 150 (3000 mm).
class Pillars : public elementstest::ElementsTest {
protected:
    static constexpr float h1 = 25, h2 = 150;

    void SetUp() override {
        ElementsTest::SetUp();
        build.OrgX = 1;
        build.OrgZ = 2;
        roof::redimRoofTables(2, roof::EdgesPerStorey);
    }
    // A flat roof piece over x0..x1, y -100..200 of a storey, `mm` above the ground,
    // with two edges far away.
    void roofOver(float x0, float x1, int mm, int storey = 1) {
        const auto i = [](float v) { return static_cast<vb::Integer>(v); };
        const vb::Integer z = static_cast<vb::Integer>(mm);
        roof::appendRoofPiece(storey, {4, {{{i(x0), -100, z}, {i(x1), -100, z}, {i(x1), 200, z}, {i(x0), 200, z}}}});
        for (const vb::Integer y : {900, 950})
            roof::appendRoofEdge(storey, {900, y, 100}, {950, y, 100}, YaneEdgeType::WallUnder);
    }
    // Hasira's top heights over C1..C4, in tenth units above the ground.
    std::array<float, 4> tops() {
        std::array<float, 4> t{};
        for (int k = 0; k < 4; ++k) t[k] = build.MBuild->vertex(k).y * 10;
        return t;
    }
    std::pair<float, float> heightRange() {
        float lo = 1e9f, hi = -1e9f;
        for (const rm::Vector& v : build.MBuild->data().vertices) {
            lo = std::min(lo, v.y);
            hi = std::max(hi, v.y);
        }
        return {lo * 10, hi * 10};
    }
};

using Tops = std::array<float, 4>;

TEST_F(Pillars, NoRoofGivesTheStoreyHeight) {
    Hasira(build, 100, 50, 10, 20, h1, h2);
    ASSERT_EQ(build.MBuild->vertexCount(), 8);
    EXPECT_EQ(build.MBuild->faceCount(), 12);
    EXPECT_EQ(tops(), (Tops{175, 175, 175, 175}));
    // C1 = (X1 - YAT, Y1 + TAT) in scene units, the origin taken off; its foot on h1.
    const rm::Vector c1 = build.MBuild->vertex(4);
    EXPECT_FLOAT_EQ(c1.x, 8 - 1);
    EXPECT_FLOAT_EQ(c1.y, 2.5f);
    EXPECT_FLOAT_EQ(c1.z, 6 - 2);

    HasiraO(build, 100, 50, 10, 10, h1, h2);
    EXPECT_EQ(heightRange(), (std::pair{h1, h1 + h2}));
}

TEST_F(Pillars, CornersFollowTheRoofThatCoversThem) {
    struct C {
        const char* name;
        int roofMm;      // above the ground; the storey-1 floor is at 500
        int upperLimit;  // SetVal(15)
        Tops tops;       // C1..C4: C1 and C4 lie under the roof
    };
    const C cases[] = {
        {"lower roof, beam limit", 2500, 0, {125, 175, 175, 125}},
        {"lower roof, roof limit", 2500, 1, {125, 175, 175, 125}},
        {"higher roof, beam limit", 4500, 0, {175, 175, 175, 175}},
        {"higher roof, roof limit", 4500, 1, {225, 175, 175, 225}},
    };
    for (const C& c : cases) {
        roof::redimRoofTables(2, roof::EdgesPerStorey);
        roofOver(0, 100, c.roofMm);
        shared().SetVal(15) = static_cast<vb::Integer>(c.upperLimit);
        Hasira(build, 100, 50, 10, 10, h1, h2);
        EXPECT_EQ(tops(), c.tops) << c.name;
    }
}

TEST_F(Pillars, UpperStoreyCountsFromItsOwnFloor) {
    // The roof 4000 mm above the storey-1 floor; storey 2's floor at 3000.
    roofOver(0, 200, 4500, 2);
    shared().Kai = 2;
    const float foot = 175;
    Hasira(build, 100, 50, 10, 10, foot, h2);
    EXPECT_EQ(tops(), (Tops{foot + 50, foot + 50, foot + 50, foot + 50}));
}

TEST_F(Pillars, RoundPillarTakesTheLowestRoofOverItsCorners) {
    struct C {
        const char* name;
        float x0, x1;  // the roof's extent in x; the pillar spans 90 .. 110
        int roofMm, upperLimit;
        float height;
    };
    const C cases[] = {
        {"under a lower roof", 0, 200, 2500, 0, 100},
        {"first corner outside, the others under a lower roof", 100, 200, 2500, 0, 100},
        {"higher roof, roof limit", 0, 200, 4500, 1, 200},
        {"higher roof, beam limit", 0, 200, 4500, 0, h2},
    };
    for (const C& c : cases) {
        roof::redimRoofTables(2, roof::EdgesPerStorey);
        roofOver(c.x0, c.x1, c.roofMm);
        shared().SetVal(15) = static_cast<vb::Integer>(c.upperLimit);
        HasiraO(build, 100, 50, 10, 10, h1, h2);
        EXPECT_EQ(heightRange(), (std::pair{h1, h1 + c.height})) << c.name;
    }
    // Centred on the pillar's point, radius TAT.
    float minX = 1e9f, maxX = -1e9f;
    for (const rm::Vector& v : build.MBuild->data().vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR((minX + maxX) / 2, 10 - 1, 1e-5);
    EXPECT_NEAR(maxX - minX, 2, 1e-5);
}

}  // namespace
