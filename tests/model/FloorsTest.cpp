// The floor pass on small plans of rooms only: the structure then holds the
// floors and nothing else.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>

#include "ModelTestSupport.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using fixtures::Int16;

// Scene height of a level `mm` above the ground, in thousandths (module 1820 mm).
long level(double mm) { return std::lround(mm * 96 / 1820 / 10 * 1000); }

fixtures::Plan roomsOnly(int storeys, Int16 kind) {
    fixtures::Plan plan;
    plan.storeys.resize(static_cast<std::size_t>(storeys));
    for (fixtures::Storey& s : plan.storeys) s.rooms.push_back({0, 0, 1920, 1920, kind});
    return plan;
}

class Floors : public ModelTest {};

// Each storey's switch shows its own floors only. The storey-1 block reaches
// 0.1 above its floor level, an upper floor 0.2.
TEST_F(Floors, EachStoreyFollowsItsOwnSwitch) {
    const long storey1 = level(500) + 100, storey2 = level(3500) + 200;
    for (const bool first : {true, false})
        for (const bool second : {true, false}) {
            SCOPED_TRACE(testing::Message() << "storey 1 " << first << ", storey 2 " << second);
            shared().SetVal(5) = first ? 1 : 0;
            shared().SetVal(6) = second ? 1 : 0;
            buildPlan(roomsOnly(2, 1));
            const std::set<long> heights = heightsOf(visual(1));
            EXPECT_EQ(heights.count(storey1) == 1, first);
            EXPECT_EQ(heights.count(storey2) == 1, second);
        }
}

// The corners of a step slab over the plan square 0 .. 960, each coordinate
// stored with 10000 added; the signs of Y1 (direction) and of HeyaShape, Y3,
// X3 and the kind (steps 1, 2, 4, 8) give its level.
struct StepCase {
    int direction, steps;
    double topMm;  // above the ground; the slab is a fifteenth of the storey height thick
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.direction << " x " << c.steps; }
};

fixtures::Room stepSlab(int direction, int steps) {
    const auto sign = [&](int bit) { return steps & bit ? 1 : -1; };
    return {0,
            static_cast<Int16>(direction * 10000),
            10960,
            10000,
            static_cast<Int16>(sign(8) * 10960),
            static_cast<Int16>(sign(4) * 10960),
            static_cast<Int16>(sign(2) * 10000),
            static_cast<Int16>(sign(1) * 10960)};
}

class StepSlabs : public ModelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepSlabs, AreAFifteenthOfTheStoreyThick) {
    const StepCase c = GetParam();
    fixtures::Plan plan;
    plan.storeys.resize(1);
    plan.storeys[0].rooms.push_back(stepSlab(c.direction, c.steps));
    buildPlan(plan);
    EXPECT_EQ(heightsOf(visual(1)), (std::set<long>{level(c.topMm - 200), level(c.topMm)}));
}

// Storey 1: floor at 500 mm, 3000 mm high, so one step is 200 mm.
INSTANTIATE_TEST_SUITE_P(Cases, StepSlabs,
                         ::testing::Values(StepCase{1, 0, 500}, StepCase{1, 3, 1100}, StepCase{1, 15, 3500},
                                           StepCase{-1, 1, 300}));

// Whether a lone storey-1 room's floor is textured under the two floor texture
// switches: kind 6 has a switch of its own, every other kind follows the floor switch.
struct TextureCase {
    Int16 kind;
    vb::Integer ownSwitch, floorSwitch;
    bool textured;
    friend void PrintTo(const TextureCase& c, std::ostream* os) {
        *os << "kind " << c.kind << ", switches " << c.ownSwitch << " " << c.floorSwitch;
    }
};

class FloorTextures : public ModelTest, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(FloorTextures, KindSixHasASwitchOfItsOwn) {
    const TextureCase c = GetParam();
    shared().TexOn(12) = c.ownSwitch;
    shared().TexOn(17) = c.floorSwitch;
    buildPlan(roomsOnly(1, c.kind));
    bool textured = false;
    for (const rm::FaceRecord& f : visual(1).data().faces) textured = textured || f.texture != nullptr;
    EXPECT_EQ(textured, c.textured);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorTextures,
                         ::testing::Values(TextureCase{6, 1, 0, true}, TextureCase{6, 0, 1, false},
                                           TextureCase{1, 1, 0, false}, TextureCase{1, 0, 1, true}));

}  // namespace
