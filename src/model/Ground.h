#pragma once

namespace model {

struct Assembly;

// Fixes the model origin on the centre of the storey-1 rooms and builds the
// ground 5 scene units beyond them into a new GroundMesh.
void buildGround(Assembly& a);

}  // namespace model
