/*
 * Builds one glazed opening on its record. The wall above and below uses the whole line, so
 * cutAtWalls, which shortens that line for the frame and pane, comes after both. buildWallBelow
 * also makes OpenHeight positive for the fitting.
 */
#include "model/Assembly.h"
#include "model/GlazedFitting.h"
#include "model/OpeningWalls.h"
#include "model/Openings.h"
#include "shell/Codes.h"

namespace model {

void buildGlazedOpening(Assembly& a, WallRecord& r, vb::Integer kind) {
    const OpeningCodes codes = prepareOpening(a, r);
    buildWallAbove(a, r);
    buildWallBelow(a, r);
    // Bare openings and folding doors are holes in the wall only.
    if (kind != KabeKind::DoorWindow && kind != KabeKind::Fix) return;
    if (!fittingShown(codes.InteriorFlag)) return;
    cutAtWalls(a, r);
    const bool centreBar = kind == KabeKind::DoorWindow && FitCode::variant(r.FitSpec) > 1;
    buildFrame(a, r, codes.InteriorFlag, centreBar);
    buildPane(a, r, codes.InteriorFlag);
}

}  // namespace model
