#pragma once

// The furniture of the current storey Kai: blocks for kinds 14 and 16, a thin
// sloping plank for kind 13. Every piece is placed, coloured and appended to a
// new b.MGroup; progress goes to b.progress(). appendFurniture appends the
// same pieces to `group` instead, for a caller that would only copy the new
// group whole into that mesh.

class ModelBuild;

namespace rm {
class MeshBuilder;
}

void Kigo(ModelBuild& b);
void appendFurniture(ModelBuild& b, rm::MeshBuilder& group);
