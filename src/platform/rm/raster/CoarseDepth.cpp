#include "platform/rm/raster/CoarseDepth.h"

#include <algorithm>

namespace rm::raster {

void CoarseDepth::reset(const Rect& tile) {
    tile_ = tile;
    for (auto& row : farthest_)
        for (float& f : row) f = 0.0f;
}

bool CoarseDepth::blocks(const SetupTriangle& t, int& bx0, int& by0, int& bx1, int& by1) const {
    const int x0 = std::max(t.minX, tile_.x0), x1 = std::min(t.maxX, tile_.x1 - 1);
    const int y0 = std::max(t.minY, tile_.y0), y1 = std::min(t.maxY, tile_.y1 - 1);
    if (x0 > x1 || y0 > y1) return false;
    bx0 = (x0 - tile_.x0) / Block;
    bx1 = (x1 - tile_.x0) / Block;
    by0 = (y0 - tile_.y0) / Block;
    by1 = (y1 - tile_.y0) / Block;
    return true;
}

bool CoarseDepth::hides(const SetupTriangle& t) const {
    int bx0, by0, bx1, by1;
    if (!blocks(t, bx0, by0, bx1, by1)) return true;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx)
            if (farthest_[by][bx] < t.nearest) return false;
    return true;
}

void CoarseDepth::update(const SetupTriangle& t, const FrameBuffer& target) {
    int bx0, by0, bx1, by1;
    if (!blocks(t, bx0, by0, bx1, by1)) return;
    const int stride = target.color.stride;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx) {
            const int x0 = tile_.x0 + bx * Block, y0 = tile_.y0 + by * Block;
            const int x1 = std::min(x0 + Block, tile_.x1), y1 = std::min(y0 + Block, tile_.y1);
            float f = 1.0f;
            for (int y = y0; y < y1; ++y) {
                const float* row = target.depth.data() + static_cast<std::size_t>(y) * stride;
                for (int x = x0; x < x1; ++x) f = std::min(f, row[x]);
            }
            farthest_[by][bx] = f;
        }
}

}  // namespace rm::raster
