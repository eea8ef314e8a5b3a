#pragma once

// What every single opening record (kinds 2, 4 .. 7, 11) shares: its codes and
// heights, the wall above it stopped under the roof and the wall below it.

#include "model/WallRecord.h"

namespace model {

struct Assembly;

struct OpeningCodes {
    vb::Integer FitCode;       // FitSpec Mod 100 for an exterior fitting, else 0
    vb::Integer InteriorFlag;  // 1 for an interior fitting
};

// The codes from the heights as stored; y negated, the head made positive,
// 1800 mm for an opening without heights, the head lowered for a low-floor opening.
OpeningCodes prepareOpening(const Assembly& a, WallRecord& r);

// The wall from the head to the storey top or the roof, when the head is below the storey top.
void buildWallAbove(Assembly& a, WallRecord& r);
// OpenHeight made positive, then the wall from the floor to the sill when there is one.
void buildWallBelow(Assembly& a, WallRecord& r);

// Whether the fitting of this flag is shown by the settings.
bool fittingShown(vb::Integer interiorFlag);

}  // namespace model
