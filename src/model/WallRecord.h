#pragma once

// The values the wall pass works out for every wall record before it hands
// the record to the builder of its kind. A builder may change them freely:
// the next record starts afresh.

#include "platform/vb/Integer.h"

namespace model {

struct WallRecord {
    double WallHeight;         // storey height, tenth units
    double KaiBase;            // storey floor above the ground, tenth units
    float WallHalf;            // half the wall thickness, tenth units
    double BarHalf;            // half the side of a pillar-mode bar, tenth units
    float PX1, PY1, PX2, PY2;  // the line in tenth units (y not yet negated)
    vb::Integer FitSpec, OpenHeight, HeadHeight;
};

// Record n of storey s.
WallRecord readWallRecord(int s, int n);

// The plan's y mirrored into the scene.
inline void negateY(WallRecord& r) {
    r.PY1 = -r.PY1;
    r.PY2 = -r.PY2;
}

}  // namespace model
