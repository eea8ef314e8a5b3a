#pragma once

// ViewportInterpolator: blends a viewport's field and its front and back
// clipping distances between keys.

#include "platform/rm/Interpolator.h"
#include "platform/rm/Viewport.h"

namespace rm {

struct ViewportValues {
    float field = 0.5f;
    float front = 1.0f;
    float back = 100.0f;
};

inline ViewportValues valuesOf(const Viewport& v) { return {v.field(), v.front(), v.back()}; }
// A value a spline has carried to 0 or below is refused by the viewport (err::InvalidArgument).
inline void applyValues(Viewport& v, const ViewportValues& values) {
    v.setField(values.field);
    v.setFront(values.front);
    v.setBack(values.back);
}
inline ViewportValues blend(const KeySpan<ViewportValues>& s, Blend b) {
    return {blendField(s, &ViewportValues::field, b), blendField(s, &ViewportValues::front, b),
            blendField(s, &ViewportValues::back, b)};
}

using ViewportInterpolator = Interpolator<Viewport, ViewportValues>;

}  // namespace rm
