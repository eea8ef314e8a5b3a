#pragma once

// FrameBuffer: the device's picture and its depth buffer.
//   color          the 32-bit picture (0xFFRRGGBB)
//   depth          one float per pixel: 1 at the front plane, 0 at the back
//                  plane (reversed, so that more precision lies far away);
//                  a pixel is drawn when its depth is greater than the stored one
//   resize, clearColor, clearDepth (to 0, "nothing drawn yet")

#include <cstdint>
#include <vector>

#include "platform/rm/Image.h"
#include "platform/rm/raster/Rect.h"

namespace rm::raster {

struct FrameBuffer {
    Image color;
    std::vector<float> depth;

    void resize(int width, int height);
    void clearColor(const Rect& area, std::uint32_t pixel);
    void clearDepth(const Rect& area);
    int width() const { return color.width; }
    int height() const { return color.height; }
};

}  // namespace rm::raster
