#pragma once

// RoofClip: a wall line split once where it passes under a roof edge, each
// piece with two end heights that follow the roof over it. The kind using it
// gives the start height, its roof rule and its piece.

#include <functional>

#include "model/WallRecord.h"
#include "platform/vb/Value.h"
#include "shell/RoofIndex.h"

namespace model {

struct RoofClipState {
    vb::Integer CrossFlag = 0;
    float CutBackX = 0, CutBackY = 0, CutOnX = 0, CutOnY = 0;
    float SaveX1 = 0, SaveY1 = 0, SaveX2 = 0, SaveY2 = 0;
    float InX1 = 0, InY1 = 0, InX2 = 0, InY2 = 0;
    // Roof heights over the piece's ends, mm above the storey-1 floor; 0 for none.
    vb::Value Roof1, Roof2;
    double KaiLimit = 0;
    double PieceH1 = 0, PieceH2 = 0;

    double roof1() const { return Roof1.isEmpty() ? 0.0 : Roof1.toDouble(); }
    double roof2() const { return Roof2.isEmpty() ? 0.0 : Roof2.toDouble(); }
};

// Sets PieceH1 and PieceH2 from Roof1 and Roof2 (both non-zero).
using RoofRule = std::function<void(RoofClipState&)>;
// Builds one piece from the record's current line and the state's heights.
using ClipPiece = std::function<void(RoofClipState&)>;

// Runs the protocol over the record's line (y negated); the line is whole again
// afterwards. Each piece starts from H0 at both ends, so a second piece that
// no roof covers stands at the full height rather than at the first piece's.
// The roof never takes an end height below 0. The roof heights are asked
// through the storey's roof index.
void RoofClip(RoofIndex& roofs, WallRecord& r, double H0, const RoofRule& rule, const ClipPiece& piece);

// The plain wall's rule: the roof height above the storey floor at each end,
// less `below` mm (what lies under the wall's base above that floor).
void roofAboveFloor(RoofClipState& c, double below);

// The sloped wall takes its first height at the smaller-x end along x and at
// the larger-z end along z: on a line drawn the other way the roof heights
// are exchanged so that each stands where it was measured.
void matchRoofToEnds(RoofClipState& c, const WallRecord& r);

}  // namespace model
