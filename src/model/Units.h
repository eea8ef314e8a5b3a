#pragma once

// Tenth units (a tenth of a scene unit, 96 to a module) and the storey levels
// every phase works with. Millimetre sums of stored values are 16-bit.

#include <string>

#include "platform/vb/Integer.h"

namespace model {

// Millimetres in tenth units: mm x (96 / ModuleLen).
double tenths(double mm);
// One metre in scene units, the repeat length of every texture.
double textureRepeat();

// The height of storey s in mm.
vb::Integer storeyHeightMm(int s);
// The floor level of storey s above the ground in mm (16-bit sum).
vb::Integer floorLevelMm(int s);
// The floor level of storey s in tenth units.
double kaiBase(int s);
// Half the wall thickness in tenth units.
float wallHalf();

// The phase text of a storey: its number, then the text.
std::string storeyText(int s, const char* text);

}  // namespace model
