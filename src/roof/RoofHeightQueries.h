#pragma once

// How high the roof of storey Kai stands over a point, for walls, posts,
// pillars and gable walls. Points are in roof-table units (the plan y negated),
// heights in millimetres, results tagged values (empty counts as 0). Given an
// index, a query looks only at the edges and pieces that reach the point's x;
// the answers are the same as without one.

#include "platform/vb/Integer.h"
#include "platform/vb/Value.h"
#include "shell/RoofIndex.h"

namespace roof {

// The roof height over (X1, Y1): the lowest cut or height edge through the
// point, or the roof pieces when they are lower there (asked strictly at
// (XB1, YB1) and borders included at the point); a height above FoundHeight
// is given relative to the storey-1 floor. Sets h to 0.
vb::Value YchkLine(vb::Single X1, vb::Single Y1, vb::Single& h, vb::Single XB1, vb::Single YB1,
                   RoofIndex* index = nullptr);

// The lowest break-edge height strictly through the point; 0 when none.
vb::Value YchkLineNO(vb::Single X1, vb::Single Y1, RoofIndex* index = nullptr);

// As YchkLine for the gable walls: edge CT is left out, heights below h1 do
// not count, and the result stays in the roof tables' height scale. h is not used.
vb::Value YchkLineXo(vb::Single X1, vb::Single Y1, vb::Single h, vb::Single XB1, vb::Single YB1, vb::Single h1,
                     vb::Integer CT, RoofIndex* index = nullptr);

}  // namespace roof
