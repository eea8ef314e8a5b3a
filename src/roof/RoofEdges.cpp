/*
 * Sizes the roof edge table, then goes through the whole roof-line list once per storey and
 * appends an edge for each matching line. The shared Kai and ElmNo serve as loop counters. It has
 * to run before traceRoofOutlines, which sets field 7 of the lines it uses to 0 and so would hide
 * them here.
 */
#include "roof/RoofEdges.h"

#include "roof/RoofTables.h"
#include "roof/RoofUnits.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

// The edge type of a roof-line kind; 0 for kinds that give no edge.
vb::Integer edgeTypeOf(vb::Integer kind) {
    switch (kind) {
    case YaneLineKind::WallUnder: return YaneEdgeType::WallUnder;
    case YaneLineKind::Height3:
    case YaneLineKind::Height4:
    case YaneLineKind::Height5: return YaneEdgeType::Height;
    case YaneLineKind::Break6:
    case YaneLineKind::Break7: return YaneEdgeType::Break;
    default: return 0;
    }
}

}  // namespace

void fillRoofEdges() {
    Shared& s = shared();
    const vb::Integer storeys = s.KaiTaka(9);
    redimRoofTables(storeys, EdgesPerStorey);
    for (s.Kai = 1; s.Kai <= storeys; s.Kai = vb::add16(s.Kai, 1)) {
        const vb::Integer lines = vb::sub16(s.YaneDataCnt, 1);
        for (s.ElmNo = 1; s.ElmNo <= lines; s.ElmNo = vb::add16(s.ElmNo, 1)) {
            const int n = s.ElmNo;
            const vb::Integer code = s.YaneDataTbl(7, n);
            // The last digit of field 8 picks the storey: 23 belongs to storey 3.
            if (code == 0 || s.YaneDataTbl(8, n) % 10 != s.Kai) continue;
            const vb::Integer type = edgeTypeOf(YaneLineKind::of(code));
            if (type == 0) continue;
            appendRoofEdge(s.Kai, roofLineStart(n), roofLineEnd(n), type);
        }
    }
}

}  // namespace roof
