#pragma once

// Step 4 of the roof builder: the roof edge table of every storey from the
// roof lines of kinds 2 to 7, in roof-line list order.

namespace roof {

void fillRoofEdges();

}  // namespace roof
