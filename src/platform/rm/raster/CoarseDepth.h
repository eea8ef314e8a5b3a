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
//   reset    for a tile whose depth buffer was just cleared, at most
//            MaxBlocks blocks each way (std::invalid_argument otherwise)
//   BlockBox the blocks of a tile that a triangle's box touches, found
//            without the tile's state, while binning
//   BlockSpan a box's blocks counted from a corner of the tile grid
//            (blockSpan), found once for all the tiles it touches; inTile
//            keeps the part in the tile of a column and row it touches
//   hides    true when, in every block of a triangle's BlockBox, the
//            block's bound is nearer than the triangle's nearest corner
//   update   after an opaque triangle was drawn, with the spans it covered

#include <algorithm>
#include <cstdint>

#include "platform/rm/raster/Rect.h"
#include "platform/rm/raster/TriangleRasterizer.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

class CoarseDepth {
public:
    static constexpr int Block = 8;
    static constexpr int MaxBlocks = 8;  // tiles up to 64 x 64

    static constexpr int BlockBits = 3;
    static_assert(Block == 1 << BlockBits);

    struct BlockBox {
        std::uint8_t x0, y0, x1, y1;
    };

    struct BlockSpan {
        int x0, y0, x1, y1;
    };
    // The box lies right of and below the corner: shifts divide.
    static BlockSpan blockSpan(const TriangleBounds& t, int cornerX, int cornerY) {
        return {(t.minX - cornerX) >> BlockBits, (t.minY - cornerY) >> BlockBits, (t.maxX - cornerX) >> BlockBits,
                (t.maxY - cornerY) >> BlockBits};
    }
    static BlockBox inTile(const BlockSpan& s, int column, int row) {
        const int x = column * MaxBlocks, y = row * MaxBlocks;
        return {static_cast<std::uint8_t>(std::max(s.x0 - x, 0)), static_cast<std::uint8_t>(std::max(s.y0 - y, 0)),
                static_cast<std::uint8_t>(std::min(s.x1 - x, MaxBlocks - 1)),
                static_cast<std::uint8_t>(std::min(s.y1 - y, MaxBlocks - 1))};
    }

    void reset(const Rect& tile);
    bool hides(BlockBox box, float nearest) const {
        // Behind the whole tile, its blocks need no look; most boxes are one block.
        if (!(farthestBound_ < nearest)) return true;
        if ((box.x0 == box.x1) & (box.y0 == box.y1)) return !(bound_[box.y0][box.x0] < nearest);
        for (int by = box.y0; by <= box.y1; ++by)
            for (int bx = box.x0; bx <= box.x1; ++bx)
                if (bound_[by][bx] < nearest) return false;
        return true;
    }
    void update(const SetupTriangle& t, const RowSpans& spans);

private:
    // Each block's bound: every pixel is at least as near (0: nothing known).
    // Apart from the rest, as the test of every triangle reads it alone.
    float bound_[MaxBlocks][MaxBlocks];
    float farthestBound_;  // the least of them
    struct Cell {
        float layer;            // every pixel of `covered` is at least as near
        std::uint64_t covered;  // bit 8 * row + column; pixels outside the tile count as covered
        std::uint64_t outside;
    };
    static constexpr std::uint64_t Full = ~std::uint64_t{0};

    Rect tile_;
    Cell cells_[MaxBlocks][MaxBlocks];
};

}  // namespace rm::raster
