#pragma once

// CoarseDepth: a bound on the farthest depth of each 8 x 8 block of one tile,
// kept beside the depth buffer so that a triangle wholly behind what is
// already drawn is skipped before any of its pixels is tested (depths are
// reversed: larger is nearer, 0 is empty).
//
// Kept up to date without reading the depth buffer. A pixel once covered by
// an opaque triangle never lies farther than that triangle's farthest corner
// (the depth test only lets nearer pixels in). Each block has a bound that
// all its pixels are at least as near as, and a layer above it: the pixels
// covered since by triangles nearer than the bound, and the farthest corner
// of those triangles. When the layer has covered the whole block, its depth
// becomes the block's bound and a new layer begins.
//   reset    for a tile whose depth buffer was just cleared
//   BlockBox the blocks of a tile that a triangle's box touches (blocksIn:
//            false when none), found without the tile's state, while binning
//   hides    true when, in every block of a triangle's BlockBox, the
//            block's bound is nearer than the triangle's nearest corner
//   update   after an opaque triangle was drawn, with the spans it covered

#include <cstdint>

#include "platform/rm/raster/Rect.h"
#include "platform/rm/raster/TriangleRasterizer.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

class CoarseDepth {
public:
    static constexpr int Block = 8;
    static constexpr int MaxBlocks = 8;  // tiles up to 64 x 64

    struct BlockBox {
        std::uint8_t x0, y0, x1, y1;
    };
    static bool blocksIn(const TriangleBounds& t, const Rect& tile, BlockBox& box);

    void reset(const Rect& tile);
    bool hides(BlockBox box, float nearest) const;
    void update(const SetupTriangle& t, const RowSpans& spans);

private:
    struct Cell {
        float bound;            // every pixel is at least as near (0: nothing known)
        float layer;            // every pixel of `covered` is at least as near
        std::uint64_t covered;  // bit 8 * row + column; pixels outside the tile count as covered
        std::uint64_t outside;
    };
    static constexpr std::uint64_t Full = ~std::uint64_t{0};

    Rect tile_;
    Cell cells_[MaxBlocks][MaxBlocks];
};

}  // namespace rm::raster
