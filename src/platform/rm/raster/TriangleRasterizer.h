#pragma once

// TriangleRasterizer: the inner loop — one set-up triangle into one tile.
//   drawTriangle   for each row of the triangle's box inside the tile, the span
//                  of pixel centres inside all three edges; for each pixel the
//                  depth test (greater wins), colour, texture (perspective
//                  correct, modulated by the colour), then either a written
//                  opaque pixel with its depth or, for a translucent triangle,
//                  a blend (src * alpha + dst * (1 - alpha)) without a depth write.
//                  Colours are mixed in 8-bit fixed point; four or eight pixels
//                  go at once (SpanShading), with the very same arithmetic as one at a time.
//                  A translucent triangle with a covered mask (a shadow's)
//                  shades only the pixels not covered yet, and covers its own.
//   RowSpans       what drawTriangle can report: the span of each row it
//                  covered (lo > hi where none), rows y0 .. y0 + rows - 1, for
//                  a tile at most MaxRows high (std::invalid_argument otherwise;
//                  a covered mask likewise needs a tile of at most 64 x 64)

#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/Rect.h"
#include "platform/rm/raster/SpanShading.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

struct RowSpans {
    static constexpr int MaxRows = 64;  // the height of a tile
    int y0 = 0;
    int rows = 0;
    int lo[MaxRows];
    int hi[MaxRows];
};

void drawTriangle(const SetupTriangle& triangle, FrameBuffer& target, const Rect& tile, RowSpans* spans,
                  Lanes lanes);

}  // namespace rm::raster
