// Damaged plan files: every load ends in no data or an error number, never in
// a crash, a hang or a sanitizer report.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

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
    big[0] = m1Header(1, {32767}, {0}, {0});
    big[32766] = record({item(1)});
    const Records roof{m2Header(2), record({roofLine(1)})};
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
        EXPECT_EQ(load("P1", std::vector<int>(8, c.answer)), c.errors);
        EXPECT_EQ(loaded(), c.loaded);
    }
}

class Damage {
public:
    explicit Damage(unsigned seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Random bytes: whole records, a partial one, or nothing.
    std::string randomFile() {
        std::string bytes(static_cast<std::size_t>(below(12 * 256)), '\0');
        for (char& b : bytes) b = static_cast<char>(below(256));
        return bytes;
    }

    // A valid file with some 16-bit fields changed, then cut or lengthened.
    std::string mutated(std::string bytes) {
        const int records = static_cast<int>(bytes.size() / 256);
        for (int n = below(6); n-- > 0;) {
            const std::size_t at = fieldToDamage(records);
            const auto v = static_cast<std::uint16_t>(damagedValue());
            bytes[at] = static_cast<char>(v & 0xFF);
            bytes[at + 1] = static_cast<char>(v >> 8);
        }
        switch (below(4)) {
        case 0: bytes.resize(static_cast<std::size_t>(below(static_cast<int>(bytes.size()) + 1))); break;
        case 1: bytes.append(static_cast<std::size_t>(below(3 * 256)), static_cast<char>(below(256))); break;
        default: break;
        }
        return bytes;
    }

private:
    // The byte offset of field `index` (0..125) of record `record` (0-based).
    static std::size_t field(int record, int index) { return static_cast<std::size_t>(record * 256 + index * 2); }

    // The header, whose ends steer the walk; an item's kind; or any field.
    std::size_t fieldToDamage(int records) {
        switch (below(3)) {
        case 0: return field(0, below(126));
        case 1: return field(below(records), below(14) * 9 + 4);
        default: return field(below(records), below(126));
        }
    }

    Int16 damagedValue() {
        static constexpr Int16 extremes[] = {0, 1, -1, 2, 3, 5, 6, 14, 255, 32767, -32767, 3010, 3011};
        switch (below(3)) {
        case 0: return -32768;
        case 1: return extremes[below(static_cast<int>(std::size(extremes)))];
        default: return static_cast<Int16>(below(65536) - 32768);
        }
    }

    std::mt19937 rng_;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(BadPlanFilesTest, RandomAndMutatedFilesEndInDataOrAnErrorNumber) {
    fixtures::Plan plan;
    plan.storeys.resize(3);
    for (fixtures::Storey& storey : plan.storeys) {
        for (Int16 i = 1; i <= 20; ++i) storey.walls.push_back({i, i, 0, 0, 1, 2, 3, 4});
        for (Int16 i = 1; i <= 5; ++i) storey.symbols.push_back({i, 0, i, 0, 14});
        for (Int16 i = 1; i <= 16; ++i) storey.rooms.push_back({0, i, i, 0, 3});
    }
    for (Int16 i = 1; i <= 30; ++i) plan.roofLines.push_back({i, 0, 5000, i, 10, 5000, 3, 1});
    fixtures::writePlan(dir.string(), "VALID", plan);
    const std::string validM1 = readBytes(path("VALID.M1"));
    const std::string validM2 = readBytes(path("VALID.M2"));

    const std::size_t openBefore = openFileCount();
    Damage damage(20240611);
    const std::set<std::int32_t> expectedNumbers{6, 9};
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const bool random = damage.below(3) == 0;
        writeBytes(path("P1.M1"), random ? damage.randomFile() : damage.mutated(validM1));
        writeBytes(path("P1.M2"), random ? damage.randomFile() : damage.mutated(validM2));

        std::size_t asked = 0;
        shared().PlanNo = "P1";
        PlanLoad([&](std::int32_t number) {
            EXPECT_TRUE(expectedNumbers.count(number)) << "error " << number;
            ++asked;
            return damage.below(2) ? Ignore : Leave;
        });
        ASSERT_LT(asked, 100000u);
        const Shared& s = shared();
        for (int st = 1; st <= 5; ++st) {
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
