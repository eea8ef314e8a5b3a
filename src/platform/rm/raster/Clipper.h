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

std::uint32_t outcode(const ClipVertex& v, const ClipVolume& volume);
// Writes the clipped polygon into out and returns its corner count.
int clipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipVolume& volume,
                 ClipVertex (&out)[MaxClippedCorners + 3]);

}  // namespace rm::raster
