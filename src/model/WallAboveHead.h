#pragma once

// The wall from a head line up to the storey top or the roof, over a record's
// line (tenth units, y negated): above a single opening and above a chain's
// low walls alike.

#include <functional>

#include "model/WallRecord.h"

namespace model {

struct Assembly;

// headMm is the head line above the storey floor; toTop gives the height from
// it to the storey top (tenth units) and is asked only for a head below that
// top, the kinds' millimetre sums differing in where they overflow.
// From a head below the storey top the wall rises as the walls beside it do,
// to the storey top or the roof. From a head at or above it, where the walls
// beside follow the roof (wall mode, upper limit at the roof), it stands
// wherever the roof rises over the head, so that no band stays open between
// the head and the roof. In pillar mode the lower bar's top lies lowerBarTop
// tenth units above the head line.
void buildWallAboveHead(Assembly& a, WallRecord& r, vb::Integer headMm, const std::function<double()>& toTop,
                        double lowerBarTop);

}  // namespace model
