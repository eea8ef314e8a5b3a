#pragma once

// The single opening records of the wall pass: sliding fittings (kind 2),
// glazed openings (kinds 4, 6, 7, 11) and double-leaf openings (kind 5).

#include "model/WallRecord.h"

namespace model {

struct Assembly;

void buildSlidingOpening(Assembly& a, WallRecord& r);
void buildGlazedOpening(Assembly& a, WallRecord& r, vb::Integer kind);
void buildDoubleLeafOpening(Assembly& a, WallRecord& r);

// The fitting's line pulled in where it meets a wall end, as every single opening does.
void cutAtWalls(Assembly& a, WallRecord& r);

}  // namespace model
