/*
 * Decodes slots of the plan library index and holds the rules for two stored values, the module
 * length and the plan number.
 */
#include "shell/PlanFiles.h"

#include "platform/vb/Cp932.h"

vb::Integer validModuleLen(vb::Integer stored) { return stored < 1800 || stored > 2010 ? 1820 : stored; }

IdxSlot indexSlot(const PlanRec& record, int slot) {
    if (slot < 1 || slot > IdxSlotsPerRecord) throw vb::RuntimeError(vb::err::Subscript);
    // Slot 2 starts at byte 42; six slots fill 252 of the 256 bytes.
    const std::size_t base = static_cast<std::size_t>((slot - 1) * IdxSlotSize);
    IdxSlot s;
    s.inUse = record[base] == '1';
    s.planNo = vb::decodeCp932Field(&record[base + 1], 6);
    s.storeyCount = record[base + 7];
    s.structKind = record[base + 8];
    s.moduleLen = int16At(record, base + 9);
    s.scaleCode = int16At(record, base + 11);
    s.regDate = vb::decodeCp932Field(&record[base + 13], 6);
    s.marks = vb::decodeCp932Field(&record[base + 19], 23);
    return s;
}

bool isSafePlanNo(const std::string& planNo) {
    if (planNo == "." || planNo == "..") return false;
    // The explicit length 3 keeps the NUL in the set, where a plain literal would end.
    return planNo.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
