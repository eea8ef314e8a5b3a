#include "elements/ElementMesh.h"
#include "model/Assembly.h"
#include "model/GlazedFitting.h"
#include "model/OpeningWalls.h"
#include "model/Openings.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "shell/Codes.h"

namespace model {

namespace {

// The half of the opening beside the fitting: a wall-coloured panel from the
// sill to the head, or in pillar mode a bar's cube in the middle of the opening.
void buildHalfPanel(Assembly& a, const WallRecord& r, bool fittingFirst) {
    const float xm = (r.PX1 + r.PX2) / 20, ym = (r.PY1 + r.PY2) / 20;
    const double C = tenths(vb::sub16(r.HeadHeight, r.OpenHeight) + r.OpenHeight / 2.0) / 10;
    const double y = r.KaiBase / 10 + C;
    if (!wallMode()) {
        colouredBox(a, {xm, xm, ym, ym, r.BarHalf / 5, r.BarHalf / 10}, 4, xm, y, ym, *a.StructMesh);
        return;
    }
    const double O = tenths(r.OpenHeight) / 10, t = r.WallHalf / 10.0;
    if (fittingFirst)
        colouredBox(a, {xm, r.PX2 / 10, ym, r.PY2 / 10, O, t}, 3, xm, y, r.PY2 / 10, *a.StructMesh);
    else
        colouredBox(a, {r.PX1 / 10, xm, r.PY1 / 10, ym, O, t}, 3, r.PX1 / 10, y, ym, *a.StructMesh);
}

}  // namespace

void buildDoubleLeafOpening(Assembly& a, WallRecord& r) {
    const OpeningCodes codes = prepareOpening(a, r);
    const bool fittingFirst = FitCode::variant(r.FitSpec) == 1;
    buildWallAbove(a, r);
    buildWallBelow(a, r);
    buildHalfPanel(a, r, fittingFirst);
    if (!fittingShown(codes.InteriorFlag)) return;
    if (fittingFirst) {
        r.PX2 = (r.PX1 + r.PX2) / 2;
        r.PY2 = (r.PY1 + r.PY2) / 2;
    } else {
        r.PX1 = (r.PX1 + r.PX2) / 2;
        r.PY1 = (r.PY1 + r.PY2) / 2;
    }
    cutAtWalls(a, r);
    buildFrame(a, r, codes.InteriorFlag, false);
    buildPane(a, r, codes.InteriorFlag);
}

}  // namespace model
