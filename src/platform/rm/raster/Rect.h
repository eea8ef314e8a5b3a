#pragma once

// Rect: a rectangle of pixels, x0 .. x1 - 1 by y0 .. y1 - 1.

namespace rm::raster {

struct Rect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

}  // namespace rm::raster
