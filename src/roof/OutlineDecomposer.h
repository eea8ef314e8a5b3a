#pragma once

// The decomposition of one closed roof outline of storey Kai into triangle and
// quadrilateral pieces lying between neighbouring levels, from the lowest level
// upwards. The pieces go to the roof piece table and the horizontal lines
// between pieces on interior levels to the roof edge table as cut lines; the
// result lists what the roof meshes are built from.

#include <vector>

#include "roof/RoofGeometry.h"

namespace roof {

struct DecomposedOutline {
    // The outline as it stands once ordered; empty for fewer than three points.
    std::vector<RoofPoint> sideBand;
    std::vector<RoofPiece> pieces;
};

// Changes the outline in place and leaves it with its last index at 0.
DecomposedOutline decomposeOutline(Outline& outline);

}  // namespace roof
