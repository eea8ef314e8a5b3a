#pragma once

// The footprint that every wall-like element shares, and the spreading of a
// short steep slope. Local coordinates are measured from the point (X1, Y2).

#include <array>

#include "platform/vb/Value.h"

namespace elements {

struct Point2 {
    float x = 0;
    float z = 0;
};

// Corners C1..C4, clockwise in the x-z plane drawn with z upward: C1, C2 on
// side 1, C4, C3 on side 2; C1, C4 form one end and C2, C3 the other.
using Footprint = std::array<Point2, 4>;

enum class LineForm { EqualEnds, AlongZ, AlongX, Oblique };

LineForm lineForm(float X1, float X2, float Y1, float Y2);

Footprint wallFootprint(float X1, float X2, float Y1, float Y2, float t);

// A short steep wall gets its two heights spread apart, so that its sloping top
// still shows beside the thickness: only along an axis, only when the heights
// differ by more than 2. The lower end is not taken below the base.
void spreadSlope(float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT);

// The outline of four points as FreeColumn takes it: x, z of each point in turn.
vb::Value outlineValue(const std::array<Point2, 4>& points);

}  // namespace elements
