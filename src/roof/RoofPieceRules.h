#pragma once

// Rules on one roof piece that the piece store and the piece mesh share.

#include "roof/RoofGeometry.h"

namespace roof {

// Turns a quadrilateral whose first corners run back along one level into the
// triangle it really is; any other piece is left as it is.
void simplifyPiece(RoofPiece& piece);

// The direction in which the piece slopes, 0 to 4, which chooses its texture mapping.
int slopeCase(const RoofPiece& piece);

// True when all corners lie on one level: such a piece covers no area.
bool isFlat(const RoofPiece& piece);

}  // namespace roof
