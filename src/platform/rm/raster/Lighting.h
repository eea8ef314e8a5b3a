#pragma once

// Lighting: the lighting equation of one corner (see Light.h).
//   diffuse    ambient plus the directional lights on a unit normal (a zero
//              normal: the ambient part only)
//   specular   the highlight of a material of some power at a corner
//   litColor   face colour * diffuse (clamped) + specular; alpha kept

#include <algorithm>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Vector.h"
#include "platform/rm/raster/DrawList.h"

namespace rm::raster {

ColorRGB diffuse(const Lights& lights, Vector normal);
ColorRGB specular(const Lights& lights, Vector normal, Vector toEye, float power, ColorRGB specularColor);
// Inline, as it runs for most corners drawn.
inline ColorRGBA litColor(ColorRGBA face, ColorRGB d, ColorRGB s) {
    auto one = [](float c, float light, float highlight) {
        return std::clamp(std::clamp(c * light, 0.0f, 1.0f) + highlight, 0.0f, 1.0f);
    };
    return {one(face.red, d.red, s.red), one(face.green, d.green, s.green), one(face.blue, d.blue, s.blue), face.alpha};
}

}  // namespace rm::raster
