/*
 * Sizes the picture together with its depth buffer, and fills rectangles of either row by row
 * after cutting them to the picture.
 */
#include "platform/rm/raster/FrameBuffer.h"

#include <algorithm>

namespace rm::raster {

void FrameBuffer::resize(int width, int height) {
    color.resize(width, height);
    // One depth per stored pixel, so the same row offset, y * stride, fits both.
    depth.assign(color.pixels.size(), 0.0f);
    pendingClear.reset();  // it was meant for the old picture
}

namespace {
// Ends are exclusive. An area outside turns inside out: x 70..90 on width 64 gives 70..64, so
// callers test empty() before filling.
Rect cut(const Rect& area, int width, int height) {
    return {std::max(area.x0, 0), std::max(area.y0, 0), std::min(area.x1, width), std::min(area.y1, height)};
}
}  // namespace

void FrameBuffer::clearColor(const Rect& area, std::uint32_t pixel) {
    const Rect r = cut(area, color.width, color.height);
    if (r.empty()) return;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = color.pixels.data() + static_cast<std::size_t>(y) * color.stride;
        std::fill(row + r.x0, row + r.x1, pixel);
    }
}

void FrameBuffer::clearDepth(const Rect& area) {
    const Rect r = cut(area, color.width, color.height);
    if (r.empty()) return;
    for (int y = r.y0; y < r.y1; ++y) {
        float* row = depth.data() + static_cast<std::size_t>(y) * color.stride;
        std::fill(row + r.x0, row + r.x1, 0.0f);
    }
}

}  // namespace rm::raster
