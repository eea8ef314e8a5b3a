#pragma once

// The furniture of the current storey Kai: blocks for kinds 14 and 16, a thin
// sloping plank for kind 13. Every piece is placed, coloured and appended to a
// new b.MGroup; progress goes to b.progress().

class ModelBuild;

void Kigo(ModelBuild& b);
