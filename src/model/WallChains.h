#pragma once

// Wall chains: the marked records joined end to end from a low-wall head,
// built with one sill line and one head line, closed by a rim and two slabs
// when the chain has three or more entries.

#include "model/WallRecord.h"

namespace model {

struct Assembly;

// The chain headed by record ElmNo (its per-record values in `head`).
void buildWallChain(Assembly& a, const WallRecord& head);

}  // namespace model
