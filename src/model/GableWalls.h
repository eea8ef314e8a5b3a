#pragma once

namespace model {

struct Assembly;

// The gable walls of storey Kai: a sloped wall on each level roof edge or edge
// with a wall under it, from the edge up to the roofs rising above it.
void buildGableWalls(Assembly& a);

}  // namespace model
