#pragma once

// Splitting of an outline at its notches. Cutting level by level upwards is
// only sound while the outline never divides going up; where it does (a notch
// that opens towards greater y), the outline is split along the horizontal
// chords at that level into parts that each cut soundly. A notch whose apex
// lies on the lowest level has nothing below it: there the outline touches
// itself, and it is split at that point.

#include <vector>

#include "platform/vb/Integer.h"
#include "roof/RoofGeometry.h"

namespace roof {

struct Chord {
    RoofPoint left, right;
    // The part that lies below the chord (an index into NotchSplit::parts).
    int lowerPart = 0;
};

struct NotchSplit {
    // From the lowest level upwards, and on one level from the greatest x;
    // a single part (the outline itself) when there is no notch.
    std::vector<Outline> parts;
    std::vector<Chord> chords;
};

// `outline` must have had its level crossings inserted. A point added where a
// level edge runs through such a touching point counts against the outline's
// capacity, as crossing points do.
NotchSplit splitAtNotches(const Outline& outline, const std::vector<vb::Integer>& levels);

}  // namespace roof
