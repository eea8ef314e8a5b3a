#include "shell/PlanLoad.h"

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "platform/vb/RecordFile.h"
#include "shell/PlanFiles.h"
#include "shell/Shared.h"

namespace {

using vb::Integer;

std::string withoutTrailingBlanks(const std::string& planNo) {
    const std::size_t last = planNo.find_last_not_of(' ');
    return last == std::string::npos ? planNo : planNo.substr(0, last + 1);
}

// The plan file with the given extension, when the plan number may name one.
std::optional<vb::RecordFile> openPlanFile(const Shared& s, const char* extension) {
    if (!isSafePlanNo(s.PlanNo)) return std::nullopt;
    return vb::RecordFile::openExisting(s.DataPath(1) + s.PlanNo + extension);
}

// Walks the records of one section, from the record after `b` up to record
// `end`, handing every item place of every record read to `take` (through
// `record`, which points at the record read, or at an empty one when the read
// failed); `b` ends at the section's last record. Returns false when the load
// must leave.
// `emptyWhenZero`: an end of 0 makes the section empty (".M1" only).
// Every test and counter update is a step of its own. A test that fails and
// is ignored ends the section, so that a walk always comes to an end.
// `takeAll` may take every item of a record read at once, when no item step
// could fail, and says whether it did; otherwise the items go one by one.
template <typename Take, typename TakeAll>
bool walkSection(const vb::Steps& step, const vb::RecordFile& file, Integer& b, Integer end, bool emptyWhenZero,
                 const PlanRec*& record, Take take, TakeAll takeAll) {
    static constexpr PlanRec Empty{};
    Integer r = 1;
    for (;;) {
        bool skip = true;
        if (!step(skip, [&] { return vb::add16(b, r) > file.recordCount() || (emptyWhenZero && end == 0); }))
            return false;
        if (skip) break;
        if (!step([&] {
                record = &Empty;
                record = &file.view(vb::add16(b, r));
            }))
            return false;
        if (!takeAll(*record))
            for (int item = 1; item <= PlanItemsPerRecord; ++item)
                if (!step([&] { take(item); })) return false;
        bool more = false;
        if (!step(more, [&] { return r < vb::sub16(end, b); })) return false;
        if (!more) break;
        // r + b stays below `end` here, so this cannot overflow.
        if (!step([&] { r = vb::add16(r, 1); })) return false;
    }
    return step([&] { b = vb::add16(b, r); });
}

// Copies fields 1..Fields of an item into table(field, storey, count) and
// advances the count. Fields is fixed per table, so the copy is a few moves.
template <std::size_t Fields>
void takeItem(const PlanRec& record, int item, vb::Table<Integer, 3>& table, Integer& count, int storey) {
    const PlanItem values = planItem(record, item);
    if (vb::abs16(fieldOf(values, 5)) < 1) return;
    const Integer c = count;
    table.setRun(1, std::span<const Integer, Fields>(values.data(), Fields), storey, c);
    count = vb::add16(c, 1);
}

// Every item of a record as takeItem takes them, when none of them can fail:
// each one's field 5 has a magnitude, and the count stays within the table
// however many of them are kept. Otherwise false, with nothing taken.
template <std::size_t Fields>
bool takeRecord(const PlanRec& record, vb::Table<Integer, 3>& table, Integer& count, int storey) {
    const long first = count;
    if (Fields > static_cast<std::size_t>(table.upper(0)) || table.lower(0) > 1 || storey < table.lower(1) ||
        storey > table.upper(1) || first < table.lower(2) || first + PlanItemsPerRecord - 1 > table.upper(2))
        return false;
    std::array<PlanItem, PlanItemsPerRecord> items;
    for (int item = 1; item <= PlanItemsPerRecord; ++item) {
        items[static_cast<std::size_t>(item - 1)] = planItem(record, item);
        if (fieldOf(items[static_cast<std::size_t>(item - 1)], 5) == std::numeric_limits<Integer>::min())
            return false;
    }
    Integer c = count;
    for (const PlanItem& values : items) {
        if (fieldOf(values, 5) == 0) continue;
        table.setRun(1, std::span<const Integer, Fields>(values.data(), Fields), storey, c);
        ++c;
    }
    count = c;
    return true;
}

// The sections of one kind (1 walls, 2 symbols, 3 rooms) of every storey, each
// item copied with Fields fields. Returns false when the load must leave.
template <std::size_t Fields>
bool takeSections(const vb::Steps& step, const vb::RecordFile& file, const PlanRec& header, int kind, int storeys,
                  vb::Table<Integer, 3>& table, vb::Table<Integer, 1>& counts, Integer& b, const PlanRec*& record) {
    for (int st = 1; st <= storeys; ++st) {
        const Integer end = planField(header, kind, st);
        // The count is found once per section; when that fails and is ignored,
        // each item asks again and fails as it would.
        Integer* count = nullptr;
        if (!step([&] { count = &counts(st); })) return false;
        const bool more = walkSection(
            step, file, b, end, true, record,
            [&](int item) { takeItem<Fields>(*record, item, table, count ? *count : counts(st), st); },
            [&](const PlanRec& read) { return count && takeRecord<Fields>(read, table, *count, st); });
        if (!more) return false;
    }
    return true;
}

// The ".M1" header: module length and storey header.
bool takeWallHeader(Shared& s, const vb::Steps& step, const PlanRec& header) {
    if (!step([&] { s.ModuleLen = validModuleLen(planField(header, M1ModuleItem, 1)); })) return false;
    for (int i = 1; i <= 8; ++i)
        if (!step([&] { s.KaiTaka(i) = planField(header, M1HeightsItem, i); })) return false;
    return step([&] {
        const Integer storeys = planField(header, M1StoreysItem, 1);
        s.KaiTaka(9) = storeys < 1 || storeys > 5 ? Integer{3} : storeys;
    }) && step([&] { s.KaiTaka(10) = s.ModuleLen; }) &&
           step([&] { s.KaiTaka(11) = planField(header, M1StoreysItem, 3); });
}

// The ".M1" part: header, then walls, symbols and rooms of every storey.
bool loadWallFile(Shared& s, const vb::Steps& step) {
    std::optional<vb::RecordFile> file;
    if (!step([&] { file = openPlanFile(s, WallFileExtension); })) return false;
    if (!file) return true;
    if (file->recordCount() < 2) {
        file->close();
        return true;
    }

    PlanRec header{};
    if (!step([&] { file->read(1, header); })) return false;
    if (!takeWallHeader(s, step, header)) return false;
    int storeys = 0;
    if (!step([&] { storeys = s.KaiTaka(9); })) return false;

    if (!step([&] {
            s.KabeTbl.redim({{1, 9}, {1, 5}, {0, 3010}});
            s.KigoTbl.redim({{1, 8}, {1, 5}, {0, 4510}});
            s.HeyaTbl.redim({{1, 8}, {1, 5}, {0, 1010}});
        }))
        return false;

    const PlanRec* record = nullptr;
    Integer b = 1;
    if (!takeSections<9>(step, *file, header, 1, storeys, s.KabeTbl, s.KabeCnt, b, record) ||
        !takeSections<8>(step, *file, header, 2, storeys, s.KigoTbl, s.KigoCnt, b, record) ||
        !takeSections<8>(step, *file, header, 3, storeys, s.HeyaTbl, s.HeyaCnt, b, record))
        return false;
    return step([&] { file->close(); });
}

// The ".M2" part: the roof lines of section 1.
void loadRoofFile(Shared& s, const vb::Steps& step) {
    std::optional<vb::RecordFile> file;
    if (!step([&] { file = openPlanFile(s, RoofFileExtension); })) return;
    if (!file) return;
    if (file->recordCount() < 2) {
        file->close();
        return;
    }
    PlanRec header{};
    if (!step([&] { file->read(1, header); })) return;
    const Integer end = m2RoofSectionEnd(header);

    const PlanRec* record = nullptr;
    Integer b = 1;
    const bool done = walkSection(step, *file, b, end, false, record, [&](int item) {
        const PlanItem values = planItem(*record, item);
        if (fieldOf(values, 7) <= 0) return;
        const Integer c = s.YaneDataCnt;
        s.YaneDataTbl.setRun(1, std::span<const Integer, PlanFieldsPerItem>(values), c);
        s.YaneDataCnt = vb::add16(c, 1);
    }, [](const PlanRec&) { return false; });
    if (done) (void)step([&] { file->close(); });
}

}  // namespace

void PlanLoad(const vb::ErrorAsker& ask) {
    Shared& s = shared();
    const vb::Steps step(ask);

    if (!step([&] { s.PlanNo = withoutTrailingBlanks(s.PlanNo); })) return;
    if (!step([&] { s.YaneFlg = 0; })) return;
    // The roof lines go first, so that a load cut short never leaves the
    // previous plan's roof beside this plan's walls.
    if (!step([&] {
            s.YaneDataTbl.redim({{1, 10}, {1, 500}});
            s.YaneDataCnt = 1;
        }))
        return;
    if (!step([&] {
            for (int st = 1; st <= 5; ++st) {
                s.KabeCnt(st) = 1;
                s.KigoCnt(st) = 1;
                s.HeyaCnt(st) = 1;
            }
        }))
        return;
    if (!loadWallFile(s, step)) return;
    loadRoofFile(s, step);
}
