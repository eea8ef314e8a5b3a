#pragma once

// Posts (kind 3) and the pillar kinds 9, 10, 14 .. 17 of the wall pass. Only
// the record's first end counts.

#include "model/WallRecord.h"

namespace model {

struct Assembly;

void buildPost(Assembly& a, WallRecord& r);
void buildPillar(Assembly& a, WallRecord& r, vb::Integer kind);

}  // namespace model
