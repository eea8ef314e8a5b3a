/*
 * Adds up the directional lights at one corner, as a matt part and as a highlight. Neither sum is
 * clamped here; litColor does that.
 */
#include "platform/rm/raster/Lighting.h"

#include <cmath>

namespace rm::raster {

ColorRGB diffuse(const Lights& lights, Vector normal) {
    ColorRGB sum = lights.ambient;
    if (normal == Vector{}) return sum;
    for (const DirectionalLight& l : lights.directional) {
        // The direction runs away from the light, hence the minus: normal (0,0,-1) and direction
        // (0,0,1) give k = 1.
        const float k = -dot(normal, l.direction);
        if (k <= 0.0f) continue;
        sum.red += k * l.color.red;
        sum.green += k * l.color.green;
        sum.blue += k * l.color.blue;
    }
    return sum;
}

ColorRGB specular(const Lights& lights, Vector normal, Vector toEye, float power, ColorRGB specularColor) {
    ColorRGB sum{};
    // The negated test also turns away a NaN power.
    if (normal == Vector{} || !(power > 0.0f)) return sum;
    for (const DirectionalLight& l : lights.directional) {
        if (dot(normal, l.direction) >= 0.0f) continue;  // the light is behind the face
        // Halfway between the ways to the eye and to the light, if both are unit length.
        const Vector h = normalized(toEye - l.direction);
        const float k = dot(normal, h);
        if (k <= 0.0f) continue;
        const float s = std::pow(k, power);
        sum.red += s * l.color.red * specularColor.red;
        sum.green += s * l.color.green * specularColor.green;
        sum.blue += s * l.color.blue * specularColor.blue;
    }
    return sum;
}

}  // namespace rm::raster
