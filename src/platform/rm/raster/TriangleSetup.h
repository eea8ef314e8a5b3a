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

#include <algorithm>
#include <cmath>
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
    // A shadow's: the tile's pixels its shadow has covered already (bit x -
    // tile.x0 of row y - tile.y0), which it leaves alone and adds its own to.
    std::uint64_t* covered = nullptr;
};

bool setupTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   SetupTriangle& out);

namespace framing {

// Rounded half away from zero, like llround but without the library call: a
// float times 256 is exact in a double, so adding the half is exact too.
inline std::int64_t toSubPixels(float v) {
    const double x = double(v) * SubPixels;
    return static_cast<std::int64_t>(x + std::copysign(0.5, x));
}

// The least and the most of three, pairwise from the left: the very element
// the initializer-list forms pick, ties and non-numbers included, but as
// selects rather than as branches that guess wrong.
template <typename T>
T least(T a, T b, T c) {
    return std::min(std::min(a, b), c);
}
template <typename T>
T most(T a, T b, T c) {
    return std::max(std::max(a, b), c);
}

// Clipping keeps corners on the device; far beyond it the edge functions would overflow.
inline bool onDevice(float x, float y) { return std::fabs(x) < 4e6f && std::fabs(y) < 4e6f; }

// The first steps of a set-up: the corners in fixed point, the area (twice,
// in fixed point squared) and the box; false as setupTriangle. Inline, as
// every triangle of a frame passes here once more than it is drawn.
struct Placed {
    std::int64_t X[3], Y[3];
    std::int64_t area2;
};
// The steps after the corners are in fixed point (in p), given their depths.
inline bool frame(Placed& p, float depth0, float depth1, float depth2, const Rect& clip, TriangleBounds& box) {
    const std::int64_t* const X = p.X;
    const std::int64_t* const Y = p.Y;
    p.area2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (p.area2 <= 0) return false;  // turned away, or no area

    const std::int64_t minXs = least(X[0], X[1], X[2]), maxXs = most(X[0], X[1], X[2]);
    const std::int64_t minYs = least(Y[0], Y[1], Y[2]), maxYs = most(Y[0], Y[1], Y[2]);
    // The pixels whose centres (i + 0.5) lie within the corners' extent: a
    // triangle between two rows or columns of centres covers none.
    const std::int64_t half = SubPixels / 2;
    const auto firstCentre = [](std::int64_t v) { return (v - half + SubPixels - 1) >> SubPixelBits; };
    const auto lastCentre = [](std::int64_t v) { return (v - half) >> SubPixelBits; };
    box.minX = static_cast<int>(std::max<std::int64_t>(clip.x0, firstCentre(minXs)));
    box.maxX = static_cast<int>(std::min<std::int64_t>(clip.x1 - 1, lastCentre(maxXs)));
    box.minY = static_cast<int>(std::max<std::int64_t>(clip.y0, firstCentre(minYs)));
    box.maxY = static_cast<int>(std::min<std::int64_t>(clip.y1 - 1, lastCentre(maxYs)));
    box.nearest = most(depth0, depth1, depth2);
    return box.minX <= box.maxX && box.minY <= box.maxY;
}
inline bool place(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                  Placed& p, TriangleBounds& box) {
    const ScreenVertex* const v[3] = {&v0, &v1, &v2};
    for (int i = 0; i < 3; ++i) {
        if (!onDevice(v[i]->x, v[i]->y)) return false;
        p.X[i] = toSubPixels(v[i]->x);
        p.Y[i] = toSubPixels(v[i]->y);
    }
    return frame(p, v0.depth, v1.depth, v2.depth, clip, box);
}

}  // namespace framing

inline bool frameTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                          TriangleBounds& out) {
    framing::Placed p;
    return framing::place(v0, v1, v2, clip, p, out);
}

}  // namespace rm::raster
