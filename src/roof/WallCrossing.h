#pragma once

// Where a wall of storey Kai passes under a roof edge, so that the wall can be
// cut there, and the inner probe points of a wall piece. Roof-table units.

#include "platform/vb/Integer.h"
#include "platform/vb/Value.h"

namespace roof {

// Whether the wall from (X1, Y1) to (X2, Y2) crosses a height or break edge
// that runs upright or level in plan: 1 with the points one unit before and
// after the (last such) crossing in (X3, Y3) and (X4, Y4); else 0, with
// (X3, Y3) = (0, 0) and (X4, Y4) untouched.
vb::Value YchkLineTo(vb::Single X1, vb::Single Y1, vb::Single X2, vb::Single Y2, vb::Single& X3, vb::Single& Y3,
                     vb::Single& X4, vb::Single& Y4);

// The segment's ends pulled 6 units inwards on each axis along which they differ.
vb::Value Hpxy(vb::Single X1, vb::Single Y1, vb::Single X2, vb::Single Y2, vb::Single& XB1, vb::Single& YB1,
               vb::Single& XB2, vb::Single& YB2);

}  // namespace roof
