/*
 * Runs a wall line through the roof query in one or two pieces. The record itself carries the
 * current piece: its ends are overwritten for each pass and put back at the end, so callbacks read
 * the line from the record and the heights from the state. The rule runs before the piece, and
 * only when both ends have a roof.
 */
#include "model/RoofClip.h"

#include "model/Units.h"
#include "roof/RoofHeightQueries.h"
#include "roof/WallCrossing.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace model {

void RoofClip(RoofIndex& roofs, WallRecord& r, double H0, const RoofRule& rule, const ClipPiece& piece) {
    const Shared& s = shared();
    RoofClipState c;
    c.SaveX1 = r.PX1;
    c.SaveY1 = r.PY1;
    c.SaveX2 = r.PX2;
    c.SaveY2 = r.PY2;
    c.CrossFlag = roof::YchkLineTo(r.PX1, r.PY1, r.PX2, r.PY2, c.CutBackX, c.CutBackY, c.CutOnX, c.CutOnY).toInteger();
    if (c.CrossFlag == 1) {
        // The first piece stops at the CutBack point; the second runs from the CutOn point to the
        // saved end.
        r.PX2 = c.CutBackX;
        r.PY2 = c.CutBackY;
    }
    c.KaiLimit = H0;
    c.PieceH1 = H0;
    for (;;) {
        roof::Hpxy(r.PX1, r.PY1, r.PX2, r.PY2, c.InX1, c.InY1, c.InX2, c.InY2);
        vb::Single h1 = 0, h2 = 0;
        c.Roof1 = roof::YchkLine(r.PX1, r.PY1, h1, c.InX1, c.InY1, &roofs);
        c.Roof2 = roof::YchkLine(r.PX2, r.PY2, h2, c.InX2, c.InY2, &roofs);
        // Without a roof over both ends the piece keeps the full height.
        c.PieceH2 = c.KaiLimit;
        const double limit = c.KaiLimit;
        if (c.roof1() != 0 && c.roof2() != 0) {
            rule(c);
            // Setting 15 at 0 caps the wall at its start height; otherwise it may rise to the
            // roof.
            if (s.SetVal(15) == 0) {
                if (c.PieceH1 > limit) c.PieceH1 = limit;
                if (c.PieceH2 > limit) c.PieceH2 = limit;
            }
            // A roof below the piece's base (the head of an opening, say)
            // leaves it no height; it must not hang down from its base.
            if (c.PieceH1 < 0) c.PieceH1 = 0;
            if (c.PieceH2 < 0) c.PieceH2 = 0;
        }
        piece(c);
        if (c.CrossFlag != 1) break;
        r.PX1 = c.CutOnX;
        r.PY1 = c.CutOnY;
        r.PX2 = c.SaveX2;
        r.PY2 = c.SaveY2;
        c.CrossFlag = 0;
        // The piece callback may have lowered PieceH1, so it is set again for the second pass.
        c.PieceH1 = c.KaiLimit;
    }
    r.PX1 = c.SaveX1;
    r.PY1 = c.SaveY1;
    r.PX2 = c.SaveX2;
    r.PY2 = c.SaveY2;
}

void roofAboveFloor(RoofClipState& c, double below) {
    const Shared& s = shared();
    const double d = s.Kai == 1 ? 0.0 : s.KaiTaka(s.Kai);
    // A roof at 5200 over a storey floor at 2900 with 2000 below the base leaves 300 mm.
    c.PieceH1 = tenths(c.roof1() - below - d);
    c.PieceH2 = tenths(c.roof2() - below - d);
}

void matchRoofToEnds(RoofClipState& c, const WallRecord& r) {
    // Only lines along an axis can be exchanged; a slanting line never is. This swaps the roof
    // values, so it must run before roofAboveFloor uses them.
    const bool against = r.PY1 == r.PY2 ? r.PX2 < r.PX1 : r.PX1 == r.PX2 && r.PY1 < r.PY2;
    if (against) SwapVar(c.Roof1, c.Roof2);
}

}  // namespace model
