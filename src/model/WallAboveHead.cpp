#include "model/WallAboveHead.h"

#include <algorithm>

#include "model/Assembly.h"
#include "model/RoofClip.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "shell/Shared.h"

namespace model {

void buildWallAboveHead(Assembly& a, WallRecord& r, vb::Integer headMm, const std::function<double()>& toTop,
                        double lowerBarTop) {
    const Shared& s = shared();
    const bool belowTop = headMm < storeyHeightMm(s.Kai);
    // Bars and walls held at the storey top leave nothing above such a head.
    if (!belowTop && !(wallMode() && s.SetVal(15) != 0)) return;
    const double H = tenths(headMm);
    // Above the storey top only the roof gives a piece its height.
    RoofClip(
        a.b.roofs(), r, belowTop ? toTop() : 0.0,
        [&](RoofClipState& c) {
            matchRoofToEnds(c, r);
            roofAboveFloor(c, headMm);
        },
        [&](RoofClipState& c) {
            if (wallMode()) {
                if (belowTop || c.PieceH1 > 0 || c.PieceH2 > 0)
                    sloped(a, r, c.PieceH1, c.PieceH2, r.KaiBase / 10 + H / 10);
                return;
            }
            c.PieceH1 = std::min(c.PieceH1, c.KaiLimit);
            c.PieceH1 = std::min(c.PieceH1, c.PieceH2);
            beam(a, r, r.KaiBase + H + c.PieceH1);
            beam(a, r, r.KaiBase + H + lowerBarTop);
        });
}

}  // namespace model
