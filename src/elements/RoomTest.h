#pragma once

// Which room of the current storey Kai lies under a point. Points are in
// room-test units: plan x / 10 and -(plan y / 10).

#include "platform/vb/Integer.h"

class RoomIndex;

// The HeyaKind of the first room in table order that holds the point strictly
// inside; 0 when none does. Floors open to the ground, voids, open floors, step
// slabs and kinds below 1 are never found.
vb::Integer HYchk(float xc1, float yc1);
// The same answer, found among the rooms the index holds near the point.
vb::Integer HYchk(RoomIndex& rooms, float xc1, float yc1);

// The direction from (xG0, yG0) to (XG1, YG1) in whole degrees, 0 .. 360.
// Too coarse for the triangle case of HYchk, which tests orientations instead.
vb::Integer HYchkS(float xG0, float yG0, float XG1, float YG1);
