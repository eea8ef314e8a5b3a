#pragma once

// Pillars standing on the current storey Kai and stopping under the roof. Each
// replaces b.MBuild and leaves the pillar placed in the model (the model origin
// taken off); the caller only colours it and appends it.
//
// All values in tenth units: (X1, Y1) the centre with y negated, TAT the half
// size along z (and the radius of a round pillar), YAT the half size along x,
// h1 the foot above the ground, h2 the default height above the foot.

class ModelBuild;

// A rectangular pillar whose top follows the roof at each of its four corners.
void Hasira(ModelBuild& b, float X1, float Y1, float TAT, float YAT, float h1, float h2);

// A 24-sided round pillar whose top is one level taken from the roof over its corners.
void HasiraO(ModelBuild& b, float X1, float Y1, float TAT, float YAT, float h1, float h2);
