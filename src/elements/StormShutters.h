#pragma once

// Where the storm-shutter case of an exterior sliding fitting stands beside its
// opening, by the fitting code's shutter variant.

#include <optional>

#include "platform/vb/Integer.h"

namespace elements {

// AmadoType 1..4 of a FitCode; none for a fitting without storm shutters.
std::optional<int> amadoType(vb::Integer fitCode);

// The case as a wall box: the segment (C, A)-(D, B) in tenth units and the half
// thickness t of its box in scene units; the box is the opening's height less t.
struct ShutterCase {
    float C, D, A, B;
    float t;
};

// The opening's ends in tenth units, its sash count and frame size AT.
ShutterCase shutterCase(int type, float X1, float X2, float Y1, float Y2, vb::Integer Mi, float AT);

}  // namespace elements
