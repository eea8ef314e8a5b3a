#pragma once

// The byte layout of the plan library index "MPLNDAT.IDX" and of the plan
// files ".M1" and ".M2": fixed 256-byte records of little-endian 16-bit fields.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/vb/Integer.h"
#include "platform/vb/RecordFile.h"
#include "platform/vb/RuntimeError.h"

using PlanRec = vb::RecordFile::Record;

inline constexpr int PlanItemsPerRecord = 14;
inline constexpr int PlanFieldsPerItem = 9;
inline constexpr const char* LibraryIndexName = "MPLNDAT.IDX";
inline constexpr const char* WallFileExtension = ".M1";
inline constexpr const char* RoofFileExtension = ".M2";

// The 16-bit little-endian integer at a byte offset of a record.
inline vb::Integer int16At(const PlanRec& record, std::size_t offset) {
    return static_cast<vb::Integer>(static_cast<std::uint16_t>(record[offset] | (record[offset + 1] << 8)));
}

// Fields 1..9 of item j (1..14) of a plan record, field f at index f - 1.
using PlanItem = std::array<vb::Integer, PlanFieldsPerItem>;
static_assert(sizeof(PlanItem) == 18, "an item place is nine 16-bit fields without padding");
inline PlanItem planItem(const PlanRec& record, int item) {
    if (item < 1 || item > PlanItemsPerRecord) throw vb::RuntimeError(vb::err::Subscript);
    const std::size_t start = static_cast<std::size_t>(item - 1) * sizeof(PlanItem);
    PlanItem fields;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(fields.data(), &record[start], sizeof fields);  // the file's byte order already
    } else {
        for (std::size_t f = 0; f < fields.size(); ++f) fields[f] = int16At(record, start + f * 2);
    }
    return fields;
}

// Field f (1..9) of a decoded item.
inline vb::Integer fieldOf(const PlanItem& item, int field) { return item[static_cast<std::size_t>(field - 1)]; }

// Field f (1..9) of item j (1..14) of a plan record; any other place raises
// the subscript error.
inline vb::Integer planField(const PlanRec& record, int item, int field) {
    if (field < 1 || field > PlanFieldsPerItem) throw vb::RuntimeError(vb::err::Subscript);
    return fieldOf(planItem(record, item), field);
}

// ".M1" header: the last record of the section of kind k (1 walls, 2 symbols,
// 3 rooms) and storey s is field s of item k.
inline constexpr int M1ModuleItem = 6;
inline constexpr int M1HeightsItem = 7;
inline constexpr int M1StoreysItem = 8;
// ".M2" header: the last record of the roof-line section.
inline vb::Integer m2RoofSectionEnd(const PlanRec& header) { return planField(header, 1, 2); }

// A module length as the system takes it: 1800..2010 mm, any other value 1820.
vb::Integer validModuleLen(vb::Integer stored);

// One plan slot of a library index record (slot 1..6).
struct IdxSlot {
    bool inUse = false;       // the slot's first byte is "1"
    std::string planNo;       // 6 characters, blank-padded
    std::uint8_t storeyCount = 0;
    std::uint8_t structKind = 0;
    vb::Integer moduleLen = 0;
    vb::Integer scaleCode = 0;
    std::string regDate;      // 6 characters: year in the century, month, day
    std::string marks;        // 23 flag characters
};
inline constexpr int IdxSlotsPerRecord = 6;
inline constexpr int IdxSlotSize = 42;

// Slot 1..6 of an index record; any other slot raises the subscript error.
IdxSlot indexSlot(const PlanRec& record, int slot);

// A plan number that can safely name a file in the data folder: no separator,
// no NUL, and not "." or "..".
bool isSafePlanNo(const std::string& planNo);
