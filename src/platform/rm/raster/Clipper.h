#pragma once

// Clipper: cuts a triangle to the view volume, before the divide by w.
//   ClipVertex    device-homogeneous position (X, Y, W with device x = X / W),
//                 camera depth z, and the attributes that follow the vertex
//   outcode       which of the six planes a vertex lies outside of
//   clipTriangle  Sutherland–Hodgman against near (z >= front), far (z <= back)
//                 and the four sides of the viewport; each cut point is computed
//                 from the inside end of the edge, so two faces sharing an edge
//                 get the same points. The result is a convex polygon (0 or 3..9 corners).

#include <cstdint>

#include "platform/rm/raster/Rect.h"

namespace rm::raster {

struct ClipVertex {
    float X = 0.0f;
    float Y = 0.0f;
    float W = 1.0f;
    float z = 0.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct ClipVolume {
    float front = 1.0f;
    float back = 100.0f;
    Rect viewport;
};

inline constexpr int MaxClippedCorners = 9;

namespace clipping {
enum Plane : std::uint32_t { Near = 1, Far = 2, Left = 4, Right = 8, Top = 16, Bottom = 32 };

// Signed distance of a vertex to plane p, positive inside.
inline float distance(const ClipVertex& v, std::uint32_t plane, const ClipVolume& vol) {
    switch (plane) {
        case Near: return v.z - vol.front;
        case Far: return vol.back - v.z;
        case Left: return v.X - static_cast<float>(vol.viewport.x0) * v.W;
        case Right: return static_cast<float>(vol.viewport.x1) * v.W - v.X;
        case Top: return v.Y - static_cast<float>(vol.viewport.y0) * v.W;
        default: return static_cast<float>(vol.viewport.y1) * v.W - v.Y;
    }
}
}  // namespace clipping

// Inline, as it runs once per vertex: every plane spelled out, so that each
// distance is a subtraction or two.
inline std::uint32_t outcode(const ClipVertex& v, const ClipVolume& volume) {
    using namespace clipping;
    const auto out = [&](std::uint32_t plane) { return distance(v, plane, volume) < 0.0f ? plane : 0u; };
    return out(Near) | out(Far) | out(Left) | out(Right) | out(Top) | out(Bottom);
}
// Writes the clipped polygon into out and returns its corner count.
int clipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipVolume& volume,
                 ClipVertex (&out)[MaxClippedCorners + 3]);

}  // namespace rm::raster
