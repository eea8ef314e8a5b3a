#pragma once

// Wrap: lays a texture over a mesh by giving its vertices texture coordinates
// from their place in a wrap frame.
//
// The wrap frame stands in a reference frame (none: the world): its origin,
// its z axis along the direction and its y axis towards the up vector (as
// Frame::setOrientation takes them), x = up x direction. A point p of the
// reference frame has wrap coordinates (x, y, z); then, with the offsets
// (ou, ov) and the scales (su, sv):
//   Flat        u = ou + su * x,           v = ov - sv * y
//   Cylinder    u = ou + su * a / (2 pi),  v = ov - sv * y
//   Sphere      u = ou + su * a / (2 pi),  v = ov + sv * b / pi
// where a is the angle around the y axis from +z towards +x (0 to 2 pi) and b
// the angle from +y (0 at the top pole, pi at the bottom; 0 at the origin).
// So the picture stands upright with its top towards up (v = 0 is its top
// row). A vertex keeps one pair of coordinates however many faces share it,
// so faces across the seam of a cylinder or sphere run the picture backwards.
//
//   WrapKind   Flat 0, Cylinder 1, Sphere 2; others raise err::InvalidArgument
//   Wrap(kind, reference, origin, direction, up, offset, scale)
//              err::InvalidArgument also for a zero direction or up, or up
//              along the direction
//   coordinatesAt   the texture coordinates of a point of the reference frame
//   apply           the builder's vertices taken as points of the reference frame
//   applyRelative   the builder's vertices as points of the frame given, which
//                   must be in the same hierarchy as the reference frame

#include <cstdint>
#include <memory>

#include "platform/rm/core/Object.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Frame;
class MeshBuilder;

enum class WrapKind : std::int32_t { Flat = 0, Cylinder = 1, Sphere = 2 };

class Wrap : public Object {
public:
    Wrap(WrapKind kind, std::shared_ptr<Frame> reference, Vector origin, Vector direction, Vector up,
         TextureCoordinates offset, TextureCoordinates scale);

    WrapKind kind() const { return kind_; }
    const std::shared_ptr<Frame>& reference() const { return reference_; }

    TextureCoordinates coordinatesAt(Vector point) const;
    void apply(MeshBuilder& mesh) const;
    void applyRelative(const Frame& meshFrame, MeshBuilder& mesh) const;

private:
    WrapKind kind_;
    std::shared_ptr<Frame> reference_;
    Vector origin_;
    Vector xAxis_;
    Vector yAxis_;
    Vector zAxis_;
    TextureCoordinates offset_;
    TextureCoordinates scale_;
};

}  // namespace rm
