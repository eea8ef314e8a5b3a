#pragma once

// The roof builder's edits of the wall table, which the wall pass relies on.

namespace roof {

// An opening with fitting code 44 is absorbed into the collinear exterior
// entrance opening it extends; the first such opening in table order wins.
void mergeLowFloorOpenings();

// A post whose first end lies strictly inside an upright or level opening is deleted.
void removePostsInOpenings();

}  // namespace roof
