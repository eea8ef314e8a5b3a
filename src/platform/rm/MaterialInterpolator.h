/*
 * Reads a material's two highlight values into a plain struct, blends such structs field by field
 * over a key span, and writes them back.
 */
#pragma once

// MaterialInterpolator: blends a material's specular power and highlight
// colour between keys.

#include "platform/rm/Interpolator.h"
#include "platform/rm/core/Material.h"

namespace rm {

struct MaterialValues {
    float power = 0.0f;
    ColorRGB specular;
};

inline MaterialValues valuesOf(const Material& m) { return {m.power(), m.specular()}; }
inline void applyValues(Material& m, const MaterialValues& v) {
    m.setPower(v.power);
    m.setSpecular(v.specular);
}
inline MaterialValues blend(const KeySpan<MaterialValues>& s, Blend b) {
    // Spline weights can be negative, so a blend may leave the keys' range: powers 10, 0, 0, 10 at
    // f = 0.5 give -1.25.
    return {blendField(s, &MaterialValues::power, b), blendField(s, &MaterialValues::specular, b)};
}

using MaterialInterpolator = Interpolator<Material, MaterialValues>;

}  // namespace rm
