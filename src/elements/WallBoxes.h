#pragma once

// The box-like elements: Sikaku a wall box of constant height, Sikaku2 a wall
// box whose top slopes from one end height to the other, Sankaku a triangular
// prism between two levels. Each replaces b.MBuild with a fresh mesh and fills
// it; none colours, places or merges what it builds.
//
// Sikaku and Sikaku2 take the wall line (X1, Y1)-(X2, Y2) in the scene's x-z
// plane (both x values first) and build around the point (X1, Y2); AT is the
// half thickness. An axis-parallel wall is extended by AT beyond both ends, an
// oblique one is cut square at its ends, equal ends give a square post.

class ModelBuild;

// A closed prism from y = -h/2 to +h/2 of one-sided faces; h = 0 leaves MBuild empty.
// Its vertices are 2k (top) and 2k + 1 (bottom) of footprint corner k.
void Sikaku(ModelBuild& b, float X1, float X2, float Y1, float Y2, float h, float AT);

// A box standing on y = 0 whose top has h1 at one end and h2 at the other, every
// face two-sided. A short steep wall gets its heights spread (written back);
// a wall along z comes back with h1 and h2 exchanged.
void Sikaku2(ModelBuild& b, float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT);

// A prism over the corners (X1, Y1), (X2, Y2), (X3, Y3), in scene coordinates as
// given, between the levels h (first triangle) and AT (second), faces two-sided.
void Sankaku(ModelBuild& b, float X1, float X2, float X3, float Y1, float Y2, float Y3, float h, float AT);
