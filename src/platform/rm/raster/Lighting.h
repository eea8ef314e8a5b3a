#pragma once

// Lighting: the lighting equation of one corner (see Light.h).
//   diffuse    ambient plus the directional lights on a unit normal (a zero
//              normal: the ambient part only)
//   specular   the highlight of a material of some power at a corner
//   litColor   face colour * diffuse (clamped) + specular; alpha kept

#include "platform/rm/Color.h"
#include "platform/rm/Vector.h"
#include "platform/rm/raster/DrawList.h"

namespace rm::raster {

ColorRGB diffuse(const Lights& lights, Vector normal);
ColorRGB specular(const Lights& lights, Vector normal, Vector toEye, float power, ColorRGB specularColor);
ColorRGBA litColor(ColorRGBA face, ColorRGB diffuseLight, ColorRGB specularLight);

}  // namespace rm::raster
