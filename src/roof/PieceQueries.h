#pragma once

// The lowest height of the roof pieces of storey Kai over a point (roof-table
// units), leaving out pieces lower than the limit h (millimetres). Empty when
// the storey has no pieces, 0 when none qualifies, else a 16-bit integer (a
// height taken from the table) or a single (an interpolated height).

#include "platform/vb/Integer.h"
#include "platform/vb/Value.h"
#include "shell/RoofIndex.h"

namespace roof {

// The point must lie strictly inside a piece's bounding box.
vb::Value YchkMen(vb::Single X1, vb::Single Y1, vb::Single h, RoofIndex* index = nullptr);
// Only x is tested against the box, borders included, and so are the borders
// of four-corner pieces.
vb::Value YchkMen2(vb::Single X1, vb::Single Y1, vb::Single h, RoofIndex* index = nullptr);

}  // namespace roof
