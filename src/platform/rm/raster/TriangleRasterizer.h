#pragma once

// TriangleRasterizer: the inner loop — one set-up triangle into one tile.
//   drawTriangle   for each row of the triangle's box inside the tile, the span
//                  of pixel centres inside all three edges; for each pixel the
//                  depth test (greater wins), colour, texture (perspective
//                  correct, modulated by the colour), then either a written
//                  opaque pixel with its depth or, for a translucent triangle,
//                  a blend (src * alpha + dst * (1 - alpha)) without a depth write.
//                  Colours are mixed in 8-bit fixed point; with SSE2 four pixels
//                  go at once, with the very same arithmetic as one at a time.

#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/Rect.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

void drawTriangle(const SetupTriangle& triangle, FrameBuffer& target, const Rect& tile);

}  // namespace rm::raster
