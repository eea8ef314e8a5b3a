/*
 * Builds the walls that have no opening, from a record whose y is negated first. Full and upper
 * walls hand RoofClip two callbacks, one turning roof heights into end heights and one building
 * the piece, and may be built in two pieces. Low walls do not ask for the roof. Outside wall mode
 * beams stand in for the wall surface, and a low wall also gets a post at each end.
 */
#include "model/PlainWalls.h"

#include <algorithm>

#include "model/Assembly.h"
#include "model/RoofClip.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "shell/Shared.h"

namespace model {

namespace {

// The bottom line of an upper wall above the storey floor, mm.
constexpr double UpperLineMm = 2400;
constexpr double LowWallMm = 900;

// The upper wall's height without a roof: the storey height less the line and FoundHeight, mm.
vb::Integer upperWallMm(int s) {
    const Shared& sh = shared();
    if (s == 1) return vb::sub16(vb::sub16(sh.KaiTaka(2), 2400), sh.KaiTaka(1));
    return vb::sub16(vb::sub16(vb::sub16(sh.KaiTaka(s + 1), 2400), sh.KaiTaka(s)), sh.KaiTaka(1));
}

}  // namespace

void buildWall(Assembly& a, WallRecord& r) {
    negateY(r);
    RoofClip(
        a.b.roofs(), r, r.WallHeight,
        [&](RoofClipState& c) {
            matchRoofToEnds(c, r);
            roofAboveFloor(c, 0);
        },
        [&](RoofClipState& c) {
            if (wallMode()) {
                sloped(a, r, c.PieceH1, c.PieceH2, r.KaiBase / 10);
                return;
            }
            // A beam cannot slope, so it lies at the lower end height and no higher than KaiLimit.
            if (c.PieceH1 > c.KaiLimit) c.PieceH1 = c.KaiLimit;
            if (c.PieceH2 < c.PieceH1) c.PieceH1 = c.PieceH2;
            beam(a, r, r.KaiBase + c.PieceH1);
        });
}

void buildUpperWall(Assembly& a, WallRecord& r) {
    negateY(r);
    // Both callbacks share this line by reference: the roof rule may lower it, and the piece then
    // takes its base from it.
    double upperLine = UpperLineMm;
    RoofClip(
        a.b.roofs(), r, tenths(upperWallMm(shared().Kai)),
        [&](RoofClipState& c) {
            matchRoofToEnds(c, r);
            // A roof under the line pulls the line down to it. On storey 1, roof heights 2000 and
            // 2600 give a line of 2000 and end heights of 0 and 600 mm.
            if (c.roof1() < upperLine) upperLine = c.roof1();
            if (c.roof2() < upperLine) upperLine = c.roof2();
            roofAboveFloor(c, upperLine);
        },
        [&](RoofClipState& c) {
            const double base = r.KaiBase + tenths(upperLine);
            if (wallMode()) {
                sloped(a, r, c.PieceH1, c.PieceH2, base / 10);
            } else {
                c.PieceH1 = c.PieceH2 = std::min(c.PieceH1, c.PieceH2);
                beam(a, r, base + c.PieceH1);
            }
            // The second piece must start again from 2400, as its roof may be higher or missing,
            // and without a roof the rule does not run.
            upperLine = UpperLineMm;
        });
}

void buildLowWall(Assembly& a, WallRecord& r) {
    negateY(r);
    const double L = tenths(LowWallMm);
    if (wallMode()) {
        // L / 20 is half the wall's height in scene units, so the wall is centred there and stands
        // on the floor.
        level(a, r, L, r.KaiBase / 10 + L / 20);
        return;
    }
    const double postY = (r.KaiBase + L / 2) / 10;
    // Both ends of the box are the same point, which makes it an upright post instead of a run of
    // wall.
    const Box first{r.PX1 / 10, r.PX1 / 10, r.PY1 / 10, r.PY1 / 10, L / 10, r.BarHalf / 10};
    const Box second{r.PX2 / 10, r.PX2 / 10, r.PY2 / 10, r.PY2 / 10, L / 10, r.BarHalf / 10};
    colouredBox(a, first, 4, r.PX1 / 10, postY, r.PY1 / 10, *a.StructMesh);
    colouredBox(a, second, 4, r.PX2 / 10, postY, r.PY2 / 10, *a.StructMesh);
    beam(a, r, r.KaiBase + L);
}

}  // namespace model
