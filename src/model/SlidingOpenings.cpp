/*
 * Builds a sliding opening: the walls on the full line first, then the fitting by Hiki on the line
 * cut back at wall ends.
 */
#include "elements/Fittings.h"
#include "model/Assembly.h"
#include "model/OpeningWalls.h"
#include "model/Openings.h"
#include "shell/Codes.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace model {

void cutAtWalls(Assembly& a, WallRecord& r) {
    // The cut distance is one and a half times WallHalf: 6 gives 9.
    LineCut(a.b.wallEnds(), r.PX1, r.PY1, r.PX2, r.PY2, static_cast<vb::Single>(1.5 * r.WallHalf));
}

void buildSlidingOpening(Assembly& a, WallRecord& r) {
    const Shared& s = shared();
    const OpeningCodes codes = prepareOpening(a, r);
    buildWallAbove(a, r);
    buildWallBelow(a, r);
    if (!fittingShown(codes.InteriorFlag)) return;
    const vb::Integer sashes = FitCode::sashCount(r.FitSpec);
    cutAtWalls(a, r);
    // KaiTaka(1) must count once on every storey. On storey 1 the next line adds it; on storey 2,
    // 1800 + 500 + 2900 gives 5200.
    if (s.Kai > 1) r.HeadHeight = vb::add16(r.HeadHeight, s.KaiTaka(1));
    const vb::Integer hi = vb::add16(r.HeadHeight, s.KaiTaka(s.Kai));
    Hiki(a.b, codes.InteriorFlag, r.PX1, r.PX2, r.PY1, r.PY2, r.OpenHeight, hi, sashes, r.WallHalf, r.FitSpec);
    a.groupToFit();
}

}  // namespace model
