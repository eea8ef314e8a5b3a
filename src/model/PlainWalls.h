#pragma once

// The wall records without an opening: full walls stopped under the roof,
// upper walls above the 2400 mm line and 900 mm low walls.

#include "model/WallRecord.h"

namespace model {

struct Assembly;

void buildWall(Assembly& a, WallRecord& r);
void buildUpperWall(Assembly& a, WallRecord& r);
void buildLowWall(Assembly& a, WallRecord& r);

}  // namespace model
