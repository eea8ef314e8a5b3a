#pragma once

// A number as the roof queries carry it: a 16-bit integer taken unchanged from
// a table, or a single once it has been interpolated. Integer values are exact
// in a single, so both live in one float.

#include "platform/vb/Integer.h"
#include "platform/vb/Value.h"

namespace roof {

struct Tagged {
    float value = 0;
    bool single = false;

    static Tagged integer(vb::Integer v) { return {static_cast<float>(v), false}; }
    static Tagged ofSingle(float v) { return {v, true}; }

    vb::Value toValue() const { return single ? vb::Value(value) : vb::Value(static_cast<vb::Integer>(value)); }
};

// The height at the fraction f (a single) from end a towards end b: the end
// itself when both are equal, else a + (b − a) × f, formed from the lower end.
inline Tagged interpolate(Tagged a, Tagged b, float f) {
    if (a.value == b.value) return a;
    if (a.value < b.value) return Tagged::ofSingle((b.value - a.value) * f + a.value);
    return Tagged::ofSingle(a.value - (a.value - b.value) * f);
}

}  // namespace roof
