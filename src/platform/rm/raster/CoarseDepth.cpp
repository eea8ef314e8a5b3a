#include "platform/rm/raster/CoarseDepth.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace rm::raster {

void CoarseDepth::reset(const Rect& tile) {
    if (tile.width() > Block * MaxBlocks || tile.height() > Block * MaxBlocks)
        throw std::invalid_argument("a tile larger than the blocks kept");
    tile_ = tile;
    // A block that sticks out of the tile has its outside pixels covered from the start.
    for (int by = 0; by < MaxBlocks; ++by)
        for (int bx = 0; bx < MaxBlocks; ++bx) {
            const int w = std::clamp(tile.width() - bx * Block, 0, Block);
            const int h = std::clamp(tile.height() - by * Block, 0, Block);
            const std::uint64_t row = w == Block ? 0xFFu : (std::uint64_t{1} << w) - 1;
            std::uint64_t inside = 0;
            for (int y = 0; y < h; ++y) inside |= row << (Block * y);
            // A block wholly outside is never tested: it must not hold the farthest bound down.
            bound_[by][bx] = inside != 0 ? 0.0f : std::numeric_limits<float>::infinity();
            cells_[by][bx] = {1.0f, ~inside, ~inside};
        }
    farthestBound_ = 0.0f;
}

void CoarseDepth::update(const SetupTriangle& t, const RowSpans& spans) {
    bool raised = false;
    for (int r = 0; r < spans.rows; ++r) {
        const int lo = spans.lo[r] - tile_.x0, hi = spans.hi[r] - tile_.x0;
        if (lo > hi) continue;
        // Within the tile, never negative: shifts divide.
        const int y = spans.y0 + r - tile_.y0, by = y >> BlockBits, shift = Block * (y & (Block - 1));
        for (int bx = lo >> BlockBits; bx <= hi >> BlockBits; ++bx) {
            float& bound = bound_[by][bx];
            // A triangle no nearer than the bound tells nothing new.
            if (t.farthest <= bound) continue;
            Cell& c = cells_[by][bx];
            const int from = std::max(lo - bx * Block, 0), to = std::min(hi - bx * Block, Block - 1);
            c.covered |= ((std::uint64_t{2} << to) - (std::uint64_t{1} << from)) << shift;
            c.layer = std::min(c.layer, t.farthest);
            if (c.covered == Full) {
                bound = c.layer;
                c.layer = 1.0f;
                c.covered = c.outside;
                raised = true;
            }
        }
    }
    if (raised) farthestBound_ = *std::min_element(&bound_[0][0], &bound_[0][0] + MaxBlocks * MaxBlocks);
}

}  // namespace rm::raster
