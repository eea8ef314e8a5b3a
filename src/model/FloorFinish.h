#pragma once

// The finish of a floor slab: the floor texture of its room kind when the
// floor textures are on and the file exists, else the room-kind colour.

#include "platform/rm/core/Color.h"
#include "platform/vb/Integer.h"

namespace model {

struct Assembly;

// The room-kind colour, black for a kind without one.
rm::ColorRGB roomKindColour(vb::Integer kind);

// Finishes the placed slab in MBuild, whose first `vertices` vertices carry it.
void FloorFinish(Assembly& a, vb::Integer kind, const rm::ColorRGB& colour, int vertices);

}  // namespace model
