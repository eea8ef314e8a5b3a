#pragma once

// The pieces the wall kinds build over a record's line (tenth units, y
// negated): finished slabs in wall mode, square bars in pillar mode, and
// plain boxes in a colour row. Each merges what it builds.

#include "model/WallRecord.h"

namespace rm {
class MeshBuilder;
}

namespace model {

struct Assembly;

// Walls drawn as walls (SetVal(13) = 1) rather than as pillars and beams.
bool wallMode();

// A sloped wall finished after its rooms, standing at POH with its ends h1, h2 (tenth units) high.
void sloped(Assembly& a, const WallRecord& r, double h1, double h2, double POH);
// A level wall finished after its rooms, h (tenth units) high, centred at POH.
void level(Assembly& a, const WallRecord& r, double h, double POH);

// A box in scene units: ends (x1, y1), (x2, y2), height and half thickness.
struct Box {
    float x1, x2, y1, y2;
    double h, t;
};
// The box along the record's whole line.
Box lineBox(const WallRecord& r, double h, double t);
// Builds the box into MBuild, colours it with `row`, moves it to (x, y, z) less
// the model origin and appends it to the group.
void colouredBox(Assembly& a, const Box& box, int row, float x, double y, float z, rm::MeshBuilder& group);
// A pillar-mode beam along the record's line whose top lies at `top` (tenth units above the ground).
void beam(Assembly& a, const WallRecord& r, double top);

}  // namespace model
