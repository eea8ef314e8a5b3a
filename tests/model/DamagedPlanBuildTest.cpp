// Damaged and extreme plans through the whole load and build: each ends in a
// model or in a run-time error with its number, never in a crash, a hang or a
// sanitizer report. The damage is seeded, so every run sees the same plans.
//
// MRN3D_DAMAGE_SEED and MRN3D_DAMAGE_ROUNDS run other or more rounds. Each
// round is seeded with the seed plus its number; when the rounds come from
// there, each round's seed is printed before it and its outcome after, so a
// crash names its plan.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "PlanDamage.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Steps.h"
#include "roof/PlanReload.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using fixtures::Int16;

// A two-storey house with the kinds the sample plans leave out: a wall chain,
// an upper wall, a low wall, a post, a triangle room, a low floor and a step.
fixtures::Plan everyKind() {
    fixtures::Plan plan = boxHouse();
    plan.storeys.resize(2);
    fixtures::Storey& one = plan.storeys[0];
    one.rooms.push_back({1920, 0, 2880, 960, 5});
    one.rooms.push_back({1920, 960, 2880, 1920, 1, 1920, 1920, 10000});
    one.rooms.push_back({-480, 0, 0, 960, 101});
    one.walls.push_back({1920, 0, 2880, 0, 8, 0, 0, 600});
    one.walls.push_back({2880, 0, 2880, 960, 18, 0, 0, 900});
    one.walls.push_back({2880, 960, 2880, 960, 3});
    one.symbols.push_back({240, 240, 720, 720, 14, 80, 0});
    fixtures::Storey& two = plan.storeys[1];
    two.rooms.push_back({0, 0, 1920, 1920, 2});
    two.walls = {
        {0, 0, 960, 0, 318, 11, 300, 600},      // the chain's head
        {960, 0, 1920, 0, 304, 1021, 1100, 2000},
        {1920, 0, 1920, 1920, 304, 5030, 1100, 2000},
        {1920, 1920, 0, 1920, 301},
        {0, 1920, 0, 0, 1},
    };
    // A flat roof over storey 2, its eaves all round at one height.
    const Int16 eave = fixtures::heightCode(6300, plan.moduleLen);
    plan.roofLines = {
        {-100, -100, eave, 2000, -100, eave, 3, 2},
        {2000, -100, eave, 2000, 2000, eave, 3, 2},
        {2000, 2000, eave, -100, 2000, eave, 3, 2},
        {-100, 2000, eave, -100, -100, eave, 3, 2},
    };
    return plan;
}

struct PlanBytes {
    std::string m1, m2;
};

PlanBytes bytesOf(const fixtures::Plan& plan) {
    return {fixtures::fileBytes(fixtures::m1Records(plan)), fixtures::fileBytes(fixtures::m2Records(plan))};
}

std::vector<fixtures::Plan> validPlans() {
    std::vector<fixtures::Plan> plans{boxHouse(), everyKind()};
    for (const appdir::SamplePlan& sample : appdir::samplePlans()) plans.push_back(sample.plan);
    return plans;
}

// Random files, damaged files, edited plans, or edited plans damaged.
PlanBytes damagedPlan(fixtures::PlanDamage& damage, const fixtures::Plan& source) {
    switch (damage.below(8)) {
    case 0: return {damage.randomFile(), damage.randomFile()};
    case 1: {
        const PlanBytes valid = bytesOf(source);
        return {damage.mutated(valid.m1), damage.mutated(valid.m2)};
    }
    case 2: {
        const PlanBytes valid = bytesOf(source);
        return damage.below(2) ? PlanBytes{damage.mutated(valid.m1), valid.m2} : PlanBytes{valid.m1, damage.mutated(valid.m2)};
    }
    case 3: {
        const PlanBytes edited = bytesOf(damage.edited(source));
        return {damage.mutated(edited.m1), damage.mutated(edited.m2)};
    }
    default: return bytesOf(damage.edited(source));
    }
}

// Every vertex of the model is a finite point.
bool allFinite(const rm::Frame& model) {
    for (const auto& visual : model.visuals())
        for (int i = 0; i < visual->vertexCount(); ++i) {
            const rm::Vector v = visual->vertex(i);
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
        }
    return true;
}

class DamagedPlanBuild : public ModelTest {
protected:
    // Writes the plan, loads it answering the loader's errors at random and
    // builds it under display settings drawn at random. Answers the build's
    // error number, 0 for a model.
    std::int32_t loadAndBuild(fixtures::PlanDamage& damage, const PlanBytes& plan) {
        Shared& s = shared();
        fixtures::writeBytes(s.DataPath(1) + "P1.M1", plan.m1);
        fixtures::writeBytes(s.DataPath(1) + "P1.M2", plan.m2);
        s.PlanNo = "P1";
        readBeforeFailing = true;
        bool failed = false;
        PlanLoad([&](std::int32_t) {
            if (!failed) readBeforeFailing = anyItemRead();
            failed = true;
            return damage.below(2) ? vb::answer::Ignore : vb::answer::Leave;
        });

        drawDialogSwitches(damage);
        return buildOnce();
    }

    // Whether the plan tables hold an item.
    static bool anyItemRead() {
        const Shared& s = shared();
        for (int storey = 1; storey <= 5; ++storey)
            if (s.KabeCnt(storey) > 1 || s.KigoCnt(storey) > 1 || s.HeyaCnt(storey) > 1) return true;
        return s.YaneDataCnt > 1;
    }

    // The failure with which the build's re-read of the plan ends the build, 0 for none.
    static std::int32_t reReadFailure() {
        try {
            roof::reloadPlan([](std::int32_t) { return vb::answer::Leave; });
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }

    std::int32_t buildOnce() {
        shared().Kai = 1;
        shared().ElmNo = 0;
        try {
            aaa(*build);
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }

    // Whether the last load had read items when it first failed (or never failed).
    bool readBeforeFailing = true;

    // The shared state and the build as start-up leaves them.
    void startAfresh() {
        TearDown();
        SetUp();
        window.rect = {0, 0, 80, 60};  // a small picture: the render is seen, not looked at
    }
};

// One damaged item or section end in an otherwise sound plan: the loader
// stops there, each build reports it once (its two re-reads of the plan ask
// once) and builds the house from what was read before it, on a rebuild
// alike. Only a damage before any item ends the build, with its error.
TEST_F(DamagedPlanBuild, OneDamagedItemCostsWhatFollowsItNotTheHouse) {
    using Records = std::vector<fixtures::Record>;
    constexpr Int16 Damaged = -32768;  // its absolute value overflows in 16 bits
    const struct {
        const char* where;
        std::function<fixtures::Plan()> plan;
        std::function<void(Records& m1, Records& m2)> damageFiles;  // after the plan is written as records
        std::int32_t error;
        bool model, roof;
    } cases[] = {
        {"a room on storey 2 after a good one", [] {
             fixtures::Plan p = everyKind();
             p.storeys[1].rooms.push_back({0, 0, 960, 960, Damaged});
             return p;
         }, nullptr, vb::err::Overflow, true, false},
        {"a wall in the middle of storey 1's walls", [] {
             fixtures::Plan p = boxHouse();
             p.storeys[0].walls.insert(p.storeys[0].walls.begin() + 2, {0, 960, 1920, 960, Damaged});
             return p;
         }, nullptr, vb::err::Overflow, true, false},
        {"a wall on storey 2", [] {
             fixtures::Plan p = everyKind();
             p.storeys[1].walls[2].kabeCode = Damaged;
             return p;
         }, nullptr, vb::err::Overflow, true, false},
        {"a symbol between two", [] {
             fixtures::Plan p = everyKind();
             p.storeys[0].symbols.push_back({960, 240, 1440, 720, Damaged});
             p.storeys[0].symbols.push_back({240, 960, 720, 1440, 14, 80, 0});
             return p;
         }, nullptr, vb::err::Overflow, true, false},
        {"the end of storey 1's wall section", boxHouse,
         [](Records& m1, Records&) { m1[0].items[0][0] = Damaged; }, vb::err::Overflow, true, false},
        // The roof lines of the first record are read before the end is used.
        {"the end of the roof-line section", everyKind,
         [](Records&, Records& m2) { m2[0].items[0][1] = Damaged; }, vb::err::Overflow, true, true},
        {"a 501st roof line", [] {
             fixtures::Plan p = everyKind();
             for (Int16 k = 0; p.roofLines.size() < 501; ++k)  // far off, of a kind that gives no edge
                 p.roofLines.push_back({20000, static_cast<Int16>(-20000 + 10 * k), 5150, 20100,
                                        static_cast<Int16>(-20000 + 10 * k), 5150, 1, 1});
             return p;
         }, nullptr, vb::err::Subscript, true, true},
        {"storey 1's first wall", [] {
             fixtures::Plan p = boxHouse();
             p.storeys[0].walls[0].kabeCode = Damaged;
             return p;
         }, nullptr, vb::err::Overflow, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        startAfresh();
        // The plan opened before has a roof: none of it may stay beside this one's walls.
        shared().PlanNo = appdir::samplePlans().front().entry.planNo;
        PlanLoad([](std::int32_t) { return vb::answer::Leave; });
        ASSERT_GT(shared().YaneDataCnt, 2);

        const fixtures::Plan plan = c.plan();
        Records m1 = fixtures::m1Records(plan), m2 = fixtures::m2Records(plan);
        if (c.damageFiles) c.damageFiles(m1, m2);
        fixtures::writeRecords(shared().DataPath(1) + "P1.M1", m1);
        fixtures::writeRecords(shared().DataPath(1) + "P1.M2", m2);
        shared().PlanNo = "P1";
        loadErrors.clear();
        PlanLoad([&](std::int32_t number) {
            loadErrors.push_back(number);
            return vb::answer::Leave;
        });
        ASSERT_EQ(loadErrors, std::vector<int>{c.error}) << "the opening's load reports it";
        ASSERT_GT(shared().KaiTaka(9), 0);

        if (!c.model) {
            EXPECT_EQ(buildOnce(), c.error);
            EXPECT_TRUE(reloadErrors.empty()) << "the build's own handler reports it";
            EXPECT_FALSE(build->BildFrame);
            continue;
        }
        ASSERT_EQ(buildOnce(), 0);
        EXPECT_EQ(reloadErrors, std::vector<int>{c.error}) << "the build reports it once";
        ASSERT_TRUE(build->BildFrame);
        EXPECT_GT(visual(1).faceCount(), 0) << "storey 1 stands";
        EXPECT_EQ(visual(2).faceCount() > 0, c.roof);
        std::vector<std::vector<std::array<long, 3>>> first;
        for (int v = 0; v < 4; ++v) first.push_back(sortedCorners(visual(v)));

        ASSERT_EQ(buildOnce(), 0) << "a rebuild";
        EXPECT_EQ(reloadErrors, (std::vector<int>{c.error, c.error}));
        for (int v = 0; v < 4; ++v) EXPECT_EQ(sortedCorners(visual(v)), first[static_cast<std::size_t>(v)]) << v;
    }
}

TEST_F(DamagedPlanBuild, EveryPlanEndsInAModelOrAnErrorNumber) {
    const std::vector<fixtures::Plan> valid = validPlans();
    const bool fromOutside = std::getenv("MRN3D_DAMAGE_ROUNDS") != nullptr;
    const unsigned seed = fromEnvironment("MRN3D_DAMAGE_SEED", 9006954);
    const unsigned rounds = fromEnvironment("MRN3D_DAMAGE_ROUNDS", 200);
    // Overflow, a subscript, a division by zero, and an invalid call into the scene.
    const std::set<std::int32_t> buildErrors{5, 6, 9, 11};
    std::map<std::int32_t, int> outcomes;
    for (unsigned round = 0; round < rounds; ++round) {
        const unsigned roundSeed = seed + round;
        SCOPED_TRACE("seed " + std::to_string(roundSeed));
        if (fromOutside) std::fprintf(stderr, "seed %u\n", roundSeed);
        fixtures::PlanDamage damage(roundSeed);
        const fixtures::Plan& source = valid[static_cast<std::size_t>(damage.below(static_cast<int>(valid.size())))];
        const PlanBytes plan = damagedPlan(damage, source);
        startAfresh();
        const std::int32_t number = loadAndBuild(damage, plan);
        if (fromOutside) std::fprintf(stderr, "seed %u: outcome %d\n", roundSeed, number);
        ++outcomes[number];
        if (number != 0) {
            EXPECT_TRUE(buildErrors.count(number)) << "error " << number;
            // A plan that loads anything is built from what loaded: the re-read never ends its build.
            if (readBeforeFailing) {
                EXPECT_EQ(reReadFailure(), 0) << "error " << number;
            }
            // Retry in the error box builds again from the stored plan and fails alike.
            EXPECT_EQ(buildOnce(), number);
            continue;
        }
        ASSERT_TRUE(build->BildFrame);
        EXPECT_EQ(build->BildFrame->visuals().size(), 4u);
        EXPECT_TRUE(allFinite(*build->BildFrame));
    }
    for (const auto& [number, count] : outcomes) std::printf("outcome %d (0 a model): %d plans\n", number, count);
    EXPECT_GT(outcomes[0], static_cast<int>(rounds) / 4) << "most damage still leaves a house to build";
}

}  // namespace
