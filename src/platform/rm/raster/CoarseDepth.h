#pragma once

// CoarseDepth: the farthest depth of each 8 x 8 block of one tile, kept beside
// the depth buffer so that a triangle wholly behind what is already drawn is
// skipped before any of its pixels is tested (depths are reversed: larger is
// nearer, 0 is empty).
//   reset    for a tile whose depth buffer was just cleared
//   hides    true when, in every block the triangle's box touches, the
//            farthest pixel drawn is nearer than the triangle's nearest corner
//   update   after an opaque triangle was drawn: the touched blocks again

#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/Rect.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

class CoarseDepth {
public:
    static constexpr int Block = 8;
    static constexpr int MaxBlocks = 8;  // tiles up to 64 x 64

    void reset(const Rect& tile);
    bool hides(const SetupTriangle& t) const;
    void update(const SetupTriangle& t, const FrameBuffer& target);

private:
    // The blocks the triangle's box touches, clipped to the tile; false when none.
    bool blocks(const SetupTriangle& t, int& bx0, int& by0, int& bx1, int& by1) const;

    Rect tile_;
    float farthest_[MaxBlocks][MaxBlocks];
};

}  // namespace rm::raster
