#pragma once

// VertexTransform: the front end's work on each vertex of a mesh, once per draw.
//   toDevice           a camera-space point's device-homogeneous position (as in ClipVertex)
//   ScreenPoint        where a vertex inside the view volume lands on the
//                      device: x, y, depth, 1/w, and x, y in fixed point (X is
//                      Unplaced where the device cannot place it); projected once
//                      for all the corners it is in
//   Projector          camera to screen, with the depth's constants worked out once
//   transformVertices  vertices to camera space with their outcodes,
//                      and the screen points of those with outcode 0 (the others'
//                      are left as they were); four at a time where SSE2 is, with
//                      the very same roundings as one at a time
//   outsideView        true only when every point of an object-space box lies
//                      outside one and the same plane of the view volume, by more
//                      than the roundings of transformVertices can move a vertex:
//                      then every vertex in it gets that plane's outcode

#include <cstddef>
#include <cstdint>

#include "platform/rm/core/PreparedMesh.h"
#include "platform/rm/core/Vector.h"
#include "platform/rm/raster/Clipper.h"
#include "platform/rm/raster/DrawList.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

struct ScreenPoint {
    float x, y, depth, invW;
    std::int32_t X, Y;
};
inline constexpr std::int32_t Unplaced = INT32_MIN;

inline ClipVertex toDevice(const Vector& c, const ProjectionSetup& proj) {
    ClipVertex v;
    v.z = c.z;
    if (proj.orthographic) {
        v.W = 1.0f;
        v.X = static_cast<float>(proj.centreX + proj.scaleX * c.x);
        v.Y = static_cast<float>(proj.centreY - proj.scaleY * c.y);
    } else {
        v.W = c.z;
        v.X = static_cast<float>(proj.centreX * c.z + proj.scaleX * c.x);
        v.Y = static_cast<float>(proj.centreY * c.z - proj.scaleY * c.y);
    }
    return v;
}

struct Projector {
    explicit Projector(const ProjectionSetup& p)
        : orthographic(p.orthographic), back(p.back), range(p.back - p.front), scale(p.front * p.back / range),
          bias(p.front / range) {}
    // Sets s's x, y, depth and invW from a device-homogeneous position.
    template <class Screen>
    void place(float X, float Y, float W, float z, Screen& s) const {
        if (orthographic) {
            s.invW = 1.0f;
            s.x = X;
            s.y = Y;
            s.depth = (back - z) / range;
        } else {
            s.invW = 1.0f / W;
            s.x = X * s.invW;
            s.y = Y * s.invW;
            s.depth = scale * s.invW - bias;
        }
    }
    ScreenVertex operator()(const ClipVertex& c) const;

    bool orthographic;
    float back, range, scale, bias;
};

bool outsideView(const Box& box, const Transform3x4& toCamera, const ProjectionSetup& projection,
                 const ClipVolume& volume);

void transformVertices(const Transform3x4& toCamera, const ProjectionSetup& projection, const ClipVolume& volume,
                       const Vector* vertices, std::size_t count, Vector* camera, std::uint8_t* outcodes,
                       ScreenPoint* points);

}  // namespace rm::raster
