#pragma once

// Step 6 of the roof builder: walks the roof lines of every storey, in list
// order, into chains of touching lines and hands every chain that closes on
// itself to `onClosed` as a roof outline (with Kai holding its storey).

#include <functional>

#include "roof/RoofGeometry.h"

class BuildProgress;

namespace roof {

using OutlineHandler = std::function<void(Outline&)>;

void traceRoofOutlines(BuildProgress& progress, const OutlineHandler& onClosed);

}  // namespace roof
