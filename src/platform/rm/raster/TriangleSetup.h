#pragma once

// TriangleSetup: a screen triangle made ready for the inner loop.
//   ScreenVertex    device x, y (pixels, y down), depth (1 front .. 0 back),
//                   1/w and the attributes (colour affine; u/w, v/w perspective)
//   Planes          each attribute's value = base + dx * (px - minX) + dy * (py - minY)
//                   at pixel centres
//   SetupTriangle   three edge functions in 24.8 fixed point with the top-left
//                   fill rule folded in (a pixel centre is inside when every
//                   E = A * px + B * py + C >= 0), the pixel bounding box, the
//                   attribute planes and the drawing state
//   setupTriangle   false when the triangle is turned away (counter-clockwise
//                   on screen), has no area or covers no pixel centre of the clip rectangle
//   frameTriangle   only its first steps: where the triangle lies (its box and
//                   nearest depth), false where setupTriangle is, for the many
//                   triangles that turn out hidden before they are drawn

#include <cstdint>

#include "platform/rm/raster/Rect.h"

namespace rm {
class Texture;
}

namespace rm::raster {

struct ScreenVertex {
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    float invW = 1.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    float u = 0.0f;  // u, not yet divided by w
    float v = 0.0f;
};

// The attribute planes side by side, in the order of SpanShading's Steps, so
// that a row finds the start values of all of them at once.
enum Attribute { Depth, Red, Green, Blue, Alpha, InvW, UW, VW, Attributes };
struct Planes {
    alignas(16) float base[Attributes];
    alignas(16) float dx[Attributes];
    alignas(16) float dy[Attributes];
};

inline constexpr int SubPixelBits = 8;
inline constexpr std::int64_t SubPixels = 1 << SubPixelBits;

// What binning and the coarse depth test read of a triangle.
struct TriangleBounds {
    int minX, minY, maxX, maxY;
    float nearest;
};

struct SetupTriangle {
    std::int64_t A[3];
    std::int64_t B[3];
    std::int64_t C[3];
    int minX, minY, maxX, maxY;  // inclusive box of the pixels whose centres the corners span
    Planes planes;
    float nearest = 0.0f;   // the largest depth of the three corners
    float farthest = 0.0f;  // the smallest: no pixel of the triangle lies farther
    const Texture* texture = nullptr;
    bool bilinear = true;
    bool translucent = false;

    TriangleBounds bounds() const { return {minX, minY, maxX, maxY, nearest}; }
};

bool setupTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   SetupTriangle& out);
bool frameTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   TriangleBounds& out);

}  // namespace rm::raster
