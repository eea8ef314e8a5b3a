/*
 * Converts colour components between floats and the bytes of a packed colour; a byte unpacked and
 * packed again keeps its value.
 */
#include "platform/rm/core/Color.h"

#include <algorithm>
#include <cmath>

namespace rm {

namespace {
std::uint32_t toByte(float c) {
    // NaN becomes 0 first, since clamp would pass it on to lround. A component of 0.5 gives 127.5
    // and is stored as 128.
    const float clamped = std::clamp(std::isnan(c) ? 0.0f : c, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
}
float fromByte(PackedColor c, int shift) { return static_cast<float>((c >> shift) & 0xFFu) / 255.0f; }
}  // namespace

PackedColor packColor(float red, float green, float blue, float alpha) {
    return (toByte(alpha) << 24) | (toByte(red) << 16) | (toByte(green) << 8) | toByte(blue);
}

float redOf(PackedColor c) { return fromByte(c, 16); }
float greenOf(PackedColor c) { return fromByte(c, 8); }
float blueOf(PackedColor c) { return fromByte(c, 0); }
float alphaOf(PackedColor c) { return fromByte(c, 24); }
ColorRGBA unpackColor(PackedColor c) { return {redOf(c), greenOf(c), blueOf(c), alphaOf(c)}; }

}  // namespace rm
