#pragma once

// The byte layout of the plan library index "MPLNDAT.IDX" and of the plan
// files ".M1" and ".M2": fixed 256-byte records of little-endian 16-bit fields.

#include <cstdint>
#include <string>

#include "platform/vb/Integer.h"
#include "platform/vb/RecordFile.h"

using PlanRec = vb::RecordFile::Record;

inline constexpr int PlanItemsPerRecord = 14;
inline constexpr int PlanFieldsPerItem = 9;
inline constexpr const char* LibraryIndexName = "MPLNDAT.IDX";
inline constexpr const char* WallFileExtension = ".M1";
inline constexpr const char* RoofFileExtension = ".M2";

// Field f (1..9) of item j (1..14) of a plan record.
vb::Integer planField(const PlanRec& record, int item, int field);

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

IdxSlot indexSlot(const PlanRec& record, int slot);

// A plan number that can safely name a file in the data folder: no separator,
// no NUL, and not "." or "..".
bool isSafePlanNo(const std::string& planNo);
