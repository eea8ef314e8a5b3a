// Damaged plan files: every load ends in no data or an error number, never in
// a crash, a hang or a sanitizer report.

#include <gtest/gtest.h>

#include <set>

#include "PlanDamage.h"
#include "PlanFolder.h"
#include "platform/vb/Steps.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace {

using namespace planfolder;
using vb::answer::Ignore;
using vb::answer::Leave;

class BadPlanFilesTest : public PlanFolderTest {};

// A b + r or e - b outside 16 bits is the overflow error, as any Integer sum.
TEST_F(BadPlanFilesTest, SectionEndsAtTheLimitsOfSixteenBits) {
    // 32800 records: the first section runs to record 32767, so b + r of the next one overflows.
    Records big(32800);
    // Records count from 1, so index 32766 is record 32767, the last number a 16-bit Integer can
    // hold. The wall placed there must still be loaded before the overflow.
    big[0] = m1Header(1, {32767}, {0}, {0});
    big[32766] = record({item(1)});
    const Records roof{m2Header(2), record({roofLine(1)})};
    // Leave ends the load at its first error, so the roof line is absent from the first case,
    // while Ignore goes on and loads it. For an end of -32768, subtracting a start record of 1
    // already gives -32769, one below the range.
    const struct {
        const char* name;
        Records m1;
        Records m2;
        int answer;
        std::vector<std::int32_t> errors;
        Loaded loaded;
    } cases[] = {
        {"a section to record 32767, then Leave", big, roof, Leave, {6}, expect({{1}})},
        // Ignored, every later test and b + r fail once more: symbols and rooms.
        {"a section to record 32767, then Ignore", big, roof, Ignore, {6, 6, 6, 6}, expect({{1}}, {}, {}, {1})},
        {"a wall end of -32768", {m1Header(1, {-32768}, {0}, {0}), record({item(1)}), record({item(2)})}, roof,
         Ignore, {6}, expect({{1}}, {}, {}, {1})},
        {"a roof end of -32768", {}, {m2Header(-32768), record({roofLine(1)}), record({roofLine(2)})}, Leave, {6},
         expect({}, {}, {}, {1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeM1("P1", c.m1);
        writeM2("P1", c.m2);
        // Eight equal answers are more than enough, as the longest case expects four errors.
        EXPECT_EQ(load("P1", std::vector<int>(8, c.answer)), c.errors);
        EXPECT_EQ(loaded(), c.loaded);
    }
}

TEST_F(BadPlanFilesTest, RandomAndMutatedFilesEndInDataOrAnErrorNumber) {
    fixtures::Plan plan;
    plan.storeys.resize(3);
    // The valid plan holds walls, symbols, rooms and roof lines, so that mutated copies can damage
    // the sections of all four kinds.
    for (fixtures::Storey& storey : plan.storeys) {
        for (Int16 i = 1; i <= 20; ++i) storey.walls.push_back({i, i, 0, 0, 1, 2, 3, 4});
        for (Int16 i = 1; i <= 5; ++i) storey.symbols.push_back({i, 0, i, 0, 14});
        for (Int16 i = 1; i <= 16; ++i) storey.rooms.push_back({0, i, i, 0, 3});
    }
    for (Int16 i = 1; i <= 30; ++i) plan.roofLines.push_back({i, 0, 5000, i, 10, 5000, 3, 1});
    fixtures::writePlan(dir.string(), "VALID", plan);
    const std::string validM1 = fixtures::readBytes(path("VALID.M1"));
    const std::string validM2 = fixtures::readBytes(path("VALID.M2"));

    // Counted once the valid files have been read, so a difference at the end comes from the
    // rounds alone.
    const std::size_t openBefore = openFileCount();
    // The constant seed is there to repeat the same damage from run to run, which lets the round
    // number in the trace lead back to a failing pair of files.
    fixtures::PlanDamage damage(20240611);
    const std::set<std::int32_t> expectedNumbers{6, 9};
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        // One draw serves both files, so a round is either wholly random or wholly mutated.
        // Mutation starts from the valid bytes again and does not pile up over the rounds.
        const bool random = damage.below(3) == 0;
        fixtures::writeBytes(path("P1.M1"), random ? damage.randomFile() : damage.mutated(validM1));
        fixtures::writeBytes(path("P1.M2"), random ? damage.randomFile() : damage.mutated(validM2));

        std::size_t asked = 0;
        shared().PlanNo = "P1";
        // The handler returns a value, so it has to use EXPECT, as ASSERT can only return from a
        // void function. Ignore and Leave are mixed within a load, which drives it through many
        // ways of going on after an error.
        PlanLoad([&](std::int32_t number) {
            EXPECT_TRUE(expectedNumbers.count(number)) << "error " << number;
            ++asked;
            return damage.below(2) ? Ignore : Leave;
        });
        ASSERT_LT(asked, 100000u);
        const Shared& s = shared();
        for (int st = 1; st <= 5; ++st) {
            // A counter names the next free row, so an empty table reads 1, and a wall counter of
            // 3011 means 3010 rows in use.
            ASSERT_GE(s.KabeCnt(st), 1);
            ASSERT_LE(s.KabeCnt(st), 3011);
            ASSERT_GE(s.KigoCnt(st), 1);
            ASSERT_LE(s.KigoCnt(st), 4511);
            ASSERT_GE(s.HeyaCnt(st), 1);
            ASSERT_LE(s.HeyaCnt(st), 1011);
        }
        ASSERT_GE(s.YaneDataCnt, 1);
        ASSERT_LE(s.YaneDataCnt, 501);
    }
    EXPECT_EQ(openFileCount(), openBefore) << "every plan file is closed again";
}

}  // namespace
