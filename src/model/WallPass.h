#pragma once

namespace model {

struct Assembly;

// Storey by storey: every wall record by its kind, then the gable walls and
// the furniture of each shown storey.
void buildWalls(Assembly& a);

}  // namespace model
