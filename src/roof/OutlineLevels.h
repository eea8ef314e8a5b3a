#pragma once

// The preparation of a roof outline for its decomposition: a fixed first
// point and direction, its levels (distinct y values) and the points where
// its edges cross those levels.

#include <vector>

#include "platform/vb/Integer.h"
#include "roof/RoofGeometry.h"

namespace roof {

// Point 0 becomes the point of smallest y (then greatest x, then smallest z),
// and the point after it never lies at a greater x than the point before it.
void normaliseOutline(Outline& outline);

// The distinct y values of the outline, ascending.
std::vector<vb::Integer> outlineLevels(const Outline& outline);

// Inserts a point wherever an edge passes strictly across an interior level,
// so that afterwards every edge lies between two neighbouring levels.
void insertLevelCrossings(Outline& outline, const std::vector<vb::Integer>& levels);

}  // namespace roof
