#pragma once

// Color: colour values and the packed 32-bit colour.
//   ColorRGB, ColorRGBA     components from 0 to 1, single precision
//   PackedColor             0xAARRGGBB: alpha in the top byte, then red, green, blue
//   packColor, packColorRGB, unpackColor and the component getters
//
// A component is stored as round(c * 255) after clamping to 0 .. 1.

#include <cstdint>

namespace rm {

struct ColorRGB {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    friend bool operator==(ColorRGB a, ColorRGB b) = default;
};

struct ColorRGBA {
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    friend bool operator==(ColorRGBA a, ColorRGBA b) = default;
};

using PackedColor = std::uint32_t;

PackedColor packColor(float red, float green, float blue, float alpha);
inline PackedColor packColorRGB(float red, float green, float blue) { return packColor(red, green, blue, 1.0f); }
inline PackedColor packColor(ColorRGBA c) { return packColor(c.red, c.green, c.blue, c.alpha); }

float redOf(PackedColor c);
float greenOf(PackedColor c);
float blueOf(PackedColor c);
float alphaOf(PackedColor c);
ColorRGBA unpackColor(PackedColor c);

}  // namespace rm
