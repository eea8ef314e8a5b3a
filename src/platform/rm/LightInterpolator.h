/*
 * Gives Interpolator the three overloads it calls for a light; they are found through their
 * argument types, so they must stay in namespace rm with Light and LightValues.
 */
#pragma once

// LightInterpolator: blends a light's colour between keys.

#include "platform/rm/Interpolator.h"
#include "platform/rm/Light.h"

namespace rm {

struct LightValues {
    ColorRGB color;
};

inline LightValues valuesOf(const Light& light) { return {light.color()}; }
inline void applyValues(Light& light, const LightValues& v) { light.setColor(v.color); }
inline LightValues blend(const KeySpan<LightValues>& s, Blend b) { return {blendField(s, &LightValues::color, b)}; }

using LightInterpolator = Interpolator<Light, LightValues>;

}  // namespace rm
