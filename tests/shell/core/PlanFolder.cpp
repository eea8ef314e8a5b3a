/*
 * Builds plan records, runs PlanLoad on a fresh folder and reads the filled tables back as plain
 * lists of ids. A test writes its files with writeM1 and writeM2, calls load, then compares
 * loaded() with expect(), which both give five storeys. All of it goes through the one Shared
 * object, so SetUp must run before a load, and a second load in the same test starts from what the
 * first one left.
 */
#include "PlanFolder.h"

#include <unistd.h>

#include <algorithm>
#include <ostream>

#include "platform/vb/Steps.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace planfolder {

Record record(const std::vector<Item>& items) {
    Record r;
    // No bounds are checked, so the caller must not pass more items than a record has places.
    std::copy(items.begin(), items.end(), r.items.begin());
    return r;
}

Item item(Int16 id, Int16 kind) { return {id, 0, 0, 0, kind, 0, 0, 0, 0}; }

Item roofLine(Int16 id, Int16 lineCode) { return {id, 0, 6000, 0, 0, 6000, lineCode, 1, 0}; }

Record m1Header(Int16 storeys, std::vector<Int16> wallEnds, std::vector<Int16> symbolEnds,
                std::vector<Int16> roomEnds, Int16 moduleLen) {
    Record h;
    const std::vector<Int16>* ends[] = {&wallEnds, &symbolEnds, &roomEnds};
    // Items 0 to 2 hold the ends of walls, symbols and rooms, one field per storey: wallEnds {3,
    // 0} sets items[0][0] to 3 and items[0][1] to 0.
    for (std::size_t k = 0; k < 3; ++k) std::copy(ends[k]->begin(), ends[k]->end(), h.items[k].begin());
    h.items[5][0] = moduleLen;
    h.items[6] = {500, 3000, 6000, 9000, 12000, 15000, 1, 105, 0};
    h.items[7][0] = storeys;
    h.items[7][1] = 1234;  // not the module length, whatever it looks like
    return h;
}

Record m2Header(Int16 roofEnd) {
    Record h;
    h.items[0][1] = roofEnd;
    // One more than the roof end, so a load that took this field for the end would read a record
    // too many.
    h.items[0][2] = static_cast<Int16>(roofEnd + 1);
    return h;
}

namespace {

void printIds(const std::vector<int>& ids, std::ostream* os) {
    *os << "{";
    for (std::size_t i = 0; i < ids.size(); ++i) *os << (i ? "," : "") << ids[i];
    *os << "}";
}

std::vector<std::vector<int>> fiveStoreys(std::vector<std::vector<int>> ids) {
    // Pads storeys not named with empty lists, so {{21}} equals a load that filled storey 1 only.
    ids.resize(5);
    return ids;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Loaded.
void PrintTo(const Loaded& loaded, std::ostream* os) {
    const std::pair<const char*, const std::vector<std::vector<int>>*> tables[] = {
        {"walls", &loaded.walls}, {"symbols", &loaded.symbols}, {"rooms", &loaded.rooms}};
    for (const auto& [name, storeys] : tables) {
        *os << name << " ";
        for (const auto& ids : *storeys) printIds(ids, os);
        *os << " ";
    }
    *os << "roofs ";
    printIds(loaded.roofs, os);
}

Loaded expect(std::vector<std::vector<int>> walls, std::vector<std::vector<int>> symbols,
              std::vector<std::vector<int>> rooms, std::vector<int> roofs) {
    return {fiveStoreys(std::move(walls)), fiveStoreys(std::move(symbols)), fiveStoreys(std::move(rooms)),
            std::move(roofs)};
}

Loaded loaded() {
    const Shared& s = shared();
    Loaded result{fiveStoreys({}), fiveStoreys({}), fiveStoreys({}), {}};
    for (int st = 1; st <= 5; ++st) {
        // A counter stands one past the last item: 1 means empty, and 4 means items 1 to 3.
        for (int i = 1; i < s.KabeCnt(st); ++i) result.walls[st - 1].push_back(s.KabeTbl(1, st, i));
        for (int i = 1; i < s.KigoCnt(st); ++i) result.symbols[st - 1].push_back(s.KigoTbl(1, st, i));
        for (int i = 1; i < s.HeyaCnt(st); ++i) result.rooms[st - 1].push_back(s.HeyaTbl(1, st, i));
    }
    for (int i = 1; i < s.YaneDataCnt; ++i) result.roofs.push_back(s.YaneDataTbl(1, i));
    return result;
}

void PlanFolderTest::SetUp() {
    resetShared();
    Shared& s = shared();
    createDisplaySettings(s);
    createPlanTables(s);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running at the same time out of each other's folders.
    dir = fs::temp_directory_path() /
          ("plan-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    s.DataPath(1) = dir.string() + "/";
}

void PlanFolderTest::TearDown() {
    fs::remove_all(dir);
    resetShared();
}

void PlanFolderTest::writeM1(const std::string& base, const Records& records, std::size_t trailing) const {
    fixtures::writeRecords(path(base + ".M1"), records, trailing);
}

void PlanFolderTest::writeM2(const std::string& base, const Records& records) const {
    fixtures::writeRecords(path(base + ".M2"), records);
}

std::vector<std::int32_t> PlanFolderTest::load(const std::string& planNo, const std::vector<int>& answers) {
    std::vector<std::int32_t> asked;
    shared().PlanNo = planNo;
    PlanLoad([&](std::int32_t number) {
        asked.push_back(number);
        // The number is already recorded here, so the first error takes answers[0].
        return asked.size() <= answers.size() ? answers[asked.size() - 1] : vb::answer::Leave;
    });
    return asked;
}

std::size_t openFileCount() {
    std::size_t n = 0;
    // The descriptor the iteration itself uses is counted too, so compare counts only with each
    // other.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace planfolder
