#pragma once

// Image: the 32-bit picture a device renders into.
//   width, height, stride (pixels per row), pixels
//   each pixel 0xFFRRGGBB: paint it as QImage::Format_RGB32 without conversion
//   (QImage(bytes, width, height, stride * 4, QImage::Format_RGB32))

#include <cstdint>
#include <vector>

namespace rm {

struct Image {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint32_t> pixels;

    void resize(int w, int h) {
        width = w;
        height = h;
        stride = w;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
    }
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
    std::uint32_t& pixel(int x, int y) { return pixels[static_cast<std::size_t>(y) * stride + x]; }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(pixels.data()); }
};

}  // namespace rm
