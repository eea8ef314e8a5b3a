#pragma once

// FrameBuffer: the device's picture and its depth buffer.
//   color          the 32-bit picture (0xFFRRGGBB)
//   depth          one float per pixel: 1 at the front plane, 0 at the back
//                  plane (reversed, so that more precision lies far away);
//                  a pixel is drawn when its depth is greater than the stored one
//   resize, clearColor, clearDepth (to 0, "nothing drawn yet")
//   pendingClear   a colour clear that waits for the next draw, which clears
//                  each tile just before it draws there, while the tile is
//                  in cache (Pipeline::settle applies it for readers of the picture)

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rm/core/Image.h"
#include "platform/rm/raster/Rect.h"

namespace rm::raster {

struct FrameBuffer {
    Image color;
    std::vector<float> depth;

    void resize(int width, int height);
    void clearColor(const Rect& area, std::uint32_t pixel);
    void clearDepth(const Rect& area);
    struct Clear {
        Rect area;
        std::uint32_t pixel;
    };
    std::optional<Clear> pendingClear;
    int width() const { return color.width; }
    int height() const { return color.height; }
};

}  // namespace rm::raster
