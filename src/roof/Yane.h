#pragma once

// The roof builder: re-reads the plan, cleans up the wall table, fills the roof
// edge and piece tables of every storey and has the roof meshes built.
// It has no error handler: a failure ends the build. A re-read that fails
// asks `planErrors` and goes on, unless it took nothing of the plan.

#include "platform/vb/Steps.h"

class BuildProgress;

namespace roof {

class RoofMeshes;
struct RoofBuildTarget;

// The roof builder on the 3D window's build object, with the roof meshes.
void Yane(RoofBuildTarget& target);
// The same with meshes of the caller's choice.
void Yane(BuildProgress& progress, RoofMeshes& meshes, const vb::ErrorAsker& planErrors);

}  // namespace roof
