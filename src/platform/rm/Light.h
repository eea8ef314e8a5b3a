#pragma once

// Light: a light that lights the scene it is in.
//   LightKind      Ambient 0 and Directional 3 (the only kinds the root makes)
//   kind, color, setColor
// A directional light shines along the +z axis of the frame it is added to
// (the direction given to Frame::setOrientation); an ambient light lights
// every face evenly, where its frame stands does not matter.
//
// Lighting equation of one corner with unit normal n (n of zero length: the
// ambient part only):
//   lit = face colour * (sum of ambient colours + sum over directional lights of
//         max(0, n . -direction) * light colour), each component clamped to 0 .. 1,
//   plus, for a face with a material of power p > 0, sum over directional
//   lights of max(0, n . h)^p * light colour * specular (h the half vector
//   between the way to the light and the way to the eye).

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Object.h"

namespace rm {

enum class LightKind : int { Ambient = 0, Point = 1, Spot = 2, Directional = 3, ParallelPoint = 4 };

class Light : public Object {
public:
    Light(LightKind kind, ColorRGB color) : kind_(kind), color_(color) {}

    LightKind kind() const { return kind_; }
    ColorRGB color() const { return color_; }
    void setColor(ColorRGB color) { color_ = color; }

private:
    LightKind kind_;
    ColorRGB color_;
};

}  // namespace rm
