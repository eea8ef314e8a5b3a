#include "shell/PlanLoad.h"

#include <array>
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
// `end`, handing every item place of every record read to `take`; `b` ends at
// the section's last record. Returns false when the load must leave.
// `emptyWhenZero`: an end of 0 makes the section empty (".M1" only).
// Every test and counter update is a step of its own. A test that fails and
// is ignored ends the section, so that a walk always comes to an end.
template <typename Take>
bool walkSection(const vb::Steps& step, const vb::RecordFile& file, Integer& b, Integer end, bool emptyWhenZero,
                 PlanRec& record, Take take) {
    Integer r = 1;
    for (;;) {
        bool skip = true;
        if (!step(skip, [&] { return vb::add16(b, r) > file.recordCount() || (emptyWhenZero && end == 0); }))
            return false;
        if (skip) break;
        if (!step([&] { file.read(vb::add16(b, r), record); })) return false;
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

// Copies fields 1..fields of an item into table(field, storey, count) and advances the count.
void takeItem(const PlanRec& record, int item, std::size_t fields, vb::Table<Integer, 3>& table, Integer& count,
              int storey) {
    const PlanItem values = planItem(record, item);
    if (vb::abs16(fieldOf(values, 5)) < 1) return;
    const Integer c = count;
    table.setRun(1, std::span<const Integer>(values).first(fields), storey, c);
    count = vb::add16(c, 1);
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

    struct Kind {
        vb::Table<Integer, 3>& table;
        vb::Table<Integer, 1>& count;
        std::size_t fields;
    };
    const std::array<Kind, 3> kinds{Kind{s.KabeTbl, s.KabeCnt, 9}, Kind{s.KigoTbl, s.KigoCnt, 8},
                                    Kind{s.HeyaTbl, s.HeyaCnt, 8}};
    PlanRec record{};
    Integer b = 1;
    for (int k = 1; k <= 3; ++k) {
        const Kind& kind = kinds[static_cast<std::size_t>(k - 1)];
        for (int st = 1; st <= storeys; ++st) {
            const Integer end = planField(header, k, st);
            const bool more = walkSection(step, *file, b, end, true, record, [&](int item) {
                takeItem(record, item, kind.fields, kind.table, kind.count(st), st);
            });
            if (!more) return false;
        }
    }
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

    PlanRec record{};
    Integer b = 1;
    const bool done = walkSection(step, *file, b, end, false, record, [&](int item) {
        const PlanItem values = planItem(record, item);
        if (fieldOf(values, 7) <= 0) return;
        const Integer c = s.YaneDataCnt;
        s.YaneDataTbl.setRun(1, std::span<const Integer>(values), c);
        s.YaneDataCnt = vb::add16(c, 1);
    });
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
