#pragma once

// The shared plan, settings and interface state. There is exactly one
// instance for the whole run (shared()); tests reset it with resetShared().

#include <string>

#include "platform/vb/Integer.h"
#include "platform/vb/Table.h"

struct Shared {
    using Integer = vb::Integer;
    using Single = vb::Single;
    template <std::size_t Rank>
    using IntTable = vb::Table<Integer, Rank>;

    // Plan tables (field, storey, item) and their next-free-item counts (storey).
    IntTable<3> KabeTbl;
    IntTable<1> KabeCnt;
    IntTable<3> KigoTbl;
    IntTable<1> KigoCnt;
    IntTable<3> HeyaTbl;
    IntTable<1> HeyaCnt;
    // Roof lines of all storeys (field, item) and the next free item.
    IntTable<2> YaneDataTbl;
    Integer YaneDataCnt = 0;
    // Storey header, 1..15.
    IntTable<1> KaiTaka;
    Integer ModuleLen = 0;

    // Roof tables per storey, made by each build.
    IntTable<3> YaneLineTbl;  // (storey, field 1..7, edge)
    IntTable<1> YaneLineCnt;  // (storey)
    IntTable<3> YaneMenTbl;   // (storey, field 1..12, piece)
    IntTable<1> YaneMenCnt;   // (storey)

    // Display settings, numbered from 0.
    IntTable<1> SetVal;
    vb::Table<Single, 2> ColTbl;
    IntTable<1> TexOn;
    vb::Table<std::string, 1> TexName;
    vb::Table<Single, 2> DspPos;
    Integer DspPosFlg = 0;

    // Interface and build state.
    Integer Kai = 0;
    Integer ElmNo = 0;
    Integer CgMode = 0;
    Integer YaneFlg = 0;
    Integer EndFlg = 0;
    Integer IdoKbn = 0;
    std::string PlanNo;
    vb::Table<std::string, 1> DataPath;
    std::string AppDir;
    std::string CmdLine;
    Single PageTop = 0;
};

// The one instance.
Shared& shared();

// Back to the state before start-up: no tables, every value 0 or empty.
void resetShared();
