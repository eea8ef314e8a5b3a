#pragma once

// Conversion of plan values into roof-table units, rounded with halves to even.

#include "platform/vb/Integer.h"
#include "roof/RoofGeometry.h"

namespace roof {

vb::Integer roofX(vb::Integer planX);
// The plan's y axis is mirrored: y = -(plan y) / 10.
vb::Integer roofY(vb::Integer planY);
// Height in millimetres of a roof-line end: ModuleLen / 960 × (6150 − code).
vb::Integer roofHeight(vb::Integer heightCode);

// The two ends of roof line n of YaneDataTbl.
RoofPoint roofLineStart(int n);
RoofPoint roofLineEnd(int n);

}  // namespace roof
