/*
 * Turns a single opening's record into build-ready heights, then builds the wall over its head and
 * under its sill. prepareOpening has to come first, since both builders expect negated y and a
 * positive HeadHeight.
 */
#include "model/OpeningWalls.h"

#include "model/Assembly.h"
#include "model/Units.h"
#include "model/WallAboveHead.h"
#include "model/WallPieces.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

// The head to the top of the storey, mm (16-bit).
vb::Integer aboveHeadMm(int s, vb::Integer head) {
    const Shared& sh = shared();
    if (s == 1) return vb::sub16(sh.KaiTaka(2), head);
    // Heights above storey 1 count from its floor, so the storey's own level comes off too;
    // KaiTaka(1) is the foundation.
    return vb::sub16(vb::sub16(sh.KaiTaka(s + 1), head), sh.KaiTaka(s));
}

}  // namespace

OpeningCodes prepareOpening(const Assembly& a, WallRecord& r) {
    // Taken while OpenHeight still has its sign, which marks an interior fitting; buildWallBelow
    // drops it.
    const OpeningCodes codes{r.OpenHeight > 1 ? FitCode::of(r.FitSpec) : vb::Integer{0},
                             vb::Integer(r.OpenHeight < 0 ? 1 : 0)};
    negateY(r);
    r.HeadHeight = vb::abs16(r.HeadHeight);
    if (r.HeadHeight == 0 && r.OpenHeight == 0) r.HeadHeight = r.OpenHeight = 1800;
    if (codes.FitCode == FitCode::LowFloorOpening) r.HeadHeight = vb::sub16(r.HeadHeight, a.FoundStep);
    return codes;
}

void buildWallAbove(Assembly& a, WallRecord& r) {
    buildWallAboveHead(
        a, r, r.HeadHeight, [&] { return tenths(aboveHeadMm(shared().Kai, r.HeadHeight)); }, 0);
}

void buildWallBelow(Assembly& a, WallRecord& r) {
    r.OpenHeight = vb::abs16(r.OpenHeight);
    if (r.OpenHeight >= r.HeadHeight) return;
    // Head 2000 and opening 1800 leave 200 mm of wall; S / 20 is half its height in scene units.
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
