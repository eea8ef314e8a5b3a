#pragma once

// Shadow: the shadow a visual casts from a light onto a plane, drawn as a dark
// translucent mesh. Added to a frame (Frame::addShadow), it is made again at
// every render from where the visual and the light then stand, so it follows
// both.
//
// The plane is given by a point and a normal in the coordinates of the frame
// the shadow is in, and the shadow is drawn there: the faces of the visual that
// face a directional light, projected along the light onto the plane, each
// wound to face the normal's side. An ambient light, a light or visual that is
// not in the shadow's scene, or a light running along the plane casts none.
// The visual is taken where the scene first holds it; it is meant to stand on
// the light's side of the plane.
//
//   Shadow(visual, light, point, normal)   err::InvalidArgument for no visual,
//                                          no light or a zero normal
//   setColor, color     the shadow's colour; black at half opacity unless set
//   project             makes the mesh for a shadow in the frame given
//   mesh                the mesh as last made (no faces before the first)

#include <memory>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Frame;
class Light;
class MeshBuilder;

class Shadow : public Object {
public:
    Shadow(std::shared_ptr<MeshBuilder> visual, std::shared_ptr<Light> light, Vector point, Vector normal);
    ~Shadow() override;

    void setColor(PackedColor color) { color_ = color; }
    PackedColor color() const { return color_; }

    const MeshBuilder& project(const Frame& frame);
    const std::shared_ptr<MeshBuilder>& mesh() const { return mesh_; }

private:
    std::shared_ptr<MeshBuilder> visual_;
    std::shared_ptr<Light> light_;
    Vector point_;
    Vector normal_;
    PackedColor color_ = 0x80000000u;
    std::shared_ptr<MeshBuilder> mesh_;
};

}  // namespace rm
