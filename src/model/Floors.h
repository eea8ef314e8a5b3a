#pragma once

namespace model {

struct Assembly;

// The floor, ceiling and (storey 1) base slab of every room of every shown
// storey, and the step slabs, into StructMesh.
void buildFloors(Assembly& a);

}  // namespace model
