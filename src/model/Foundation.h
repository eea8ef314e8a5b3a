#pragma once

namespace model {

struct Assembly;

// A foundation block under every storey-1 wall, low wall and opening, from the
// ground to the storey-1 floor, into StructMesh.
void buildFoundation(Assembly& a);

}  // namespace model
