/*
 * Prepares an opening's record and builds the wall pieces around the hole. prepareOpening comes
 * first, since it reads the interior flag from the sign of OpenHeight, which buildWallBelow later
 * removes. The piece above goes through RoofClip and may slope or split; the piece below is level.
 * Both are solid in wall mode and beams otherwise.
 */
#include "model/OpeningWalls.h"

#include <algorithm>

#include "model/Assembly.h"
#include "model/RoofClip.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

// The head to the top of the storey, mm (16-bit).
vb::Integer aboveHeadMm(int s, vb::Integer head) {
    const Shared& sh = shared();
    if (s == 1) return vb::sub16(sh.KaiTaka(2), head);
    // Above storey 1 the head counts from this storey's own floor, so that level comes off too:
    // 5700 - 2000 - 2900 leaves 800.
    return vb::sub16(vb::sub16(sh.KaiTaka(s + 1), head), sh.KaiTaka(s));
}

}  // namespace

OpeningCodes prepareOpening(const Assembly& a, WallRecord& r) {
    const OpeningCodes codes{r.OpenHeight > 1 ? FitCode::of(r.FitSpec) : vb::Integer{0},
                             vb::Integer(r.OpenHeight < 0 ? 1 : 0)};
    negateY(r);
    r.HeadHeight = vb::abs16(r.HeadHeight);
    // The default applies only when both heights are 0; a record with one of them set keeps its
    // values.
    if (r.HeadHeight == 0 && r.OpenHeight == 0) r.HeadHeight = r.OpenHeight = 1800;
    if (codes.FitCode == FitCode::LowFloorOpening) r.HeadHeight = vb::sub16(r.HeadHeight, a.FoundStep);
    return codes;
}

void buildWallAbove(Assembly& a, WallRecord& r) {
    const int s = shared().Kai;
    if (r.HeadHeight >= storeyHeightMm(s)) return;
    const double H0 = tenths(aboveHeadMm(s, r.HeadHeight));
    const double H = tenths(r.HeadHeight);
    RoofClip(
        a.b.roofs(), r, H0,
        [&](RoofClipState& c) {
            matchRoofToEnds(c, r);
            roofAboveFloor(c, r.HeadHeight);
        },
        [&](RoofClipState& c) {
            if (wallMode()) {
                sloped(a, r, c.PieceH1, c.PieceH2, r.KaiBase / 10 + H / 10);
                return;
            }
            // The beam is level, so it takes the lowest of the two ends and H0: ends 30 and 20
            // with H0 25 give first 25, then 20. A second beam marks the head.
            if (c.PieceH1 > H0) c.PieceH1 = H0;
            if (c.PieceH2 < c.PieceH1) c.PieceH1 = c.PieceH2;
            beam(a, r, r.KaiBase + H + c.PieceH1);
            beam(a, r, r.KaiBase + H);
        });
}

void buildWallBelow(Assembly& a, WallRecord& r) {
    r.OpenHeight = vb::abs16(r.OpenHeight);
    // An opening that reaches the floor has no sill, so nothing is built.
    if (r.OpenHeight >= r.HeadHeight) return;
    const double S = tenths(vb::sub16(r.HeadHeight, r.OpenHeight));
    if (wallMode())
        level(a, r, S, r.KaiBase / 10 + S / 20);
    else
        beam(a, r, r.KaiBase + S);
}

bool fittingShown(vb::Integer interiorFlag) {
    const Shared& s = shared();
    return interiorFlag == 0 ? s.SetVal(11) == 1 : s.SetVal(12) == 1;
}

}  // namespace model
