/*
 * Turns colours between the packed scene form, float components and window-system values. Packing
 * and unpacking go straight to the rm colour functions. The other two conversions form a chain:
 * QBColor looks up a palette entry and passes it to VBColor, which swaps a system colour for its
 * real value, splits the bytes into floats and packs them through RGB.
 */
#include <array>

#include "platform/rm/core/Color.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

namespace {

// The 16-colour palette as window-system colours (red in the lowest byte).
constexpr std::uint32_t windowColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    // Blue 128 alone gives 0x800000; the high byte stays 0, so VBColor cannot mistake a palette
    // entry for a system colour.
    return red | (green << 8) | (blue << 16);
}
constexpr std::array<std::uint32_t, 16> Palette{
    windowColor(0, 0, 0),       windowColor(0, 0, 128),     windowColor(0, 128, 0),     windowColor(0, 128, 128),
    windowColor(128, 0, 0),     windowColor(128, 0, 128),   windowColor(128, 128, 0),   windowColor(192, 192, 192),
    windowColor(128, 128, 128), windowColor(0, 0, 255),     windowColor(0, 255, 0),     windowColor(0, 255, 255),
    windowColor(255, 0, 0),     windowColor(255, 0, 255),   windowColor(255, 255, 0),   windowColor(255, 255, 255),
};

constexpr std::uint32_t SystemColorMark = 0x80;

// Byte 0 maps to 0.0, 128 to about 0.502 and 255 to exactly 1.0.
float component(std::uint32_t color, int shift) {
    return static_cast<float>(static_cast<double>((color >> shift) & 0xFFu) / 255.0);
}

}  // namespace

rm::PackedColor Dx7D3drmSupport::RGB(float r, float g, float b) const { return rm::packColorRGB(r, g, b); }

rm::PackedColor Dx7D3drmSupport::RGBA(float r, float g, float b, float a) const { return rm::packColor(r, g, b, a); }

float Dx7D3drmSupport::GetRed(rm::PackedColor d3dColor) const { return rm::redOf(d3dColor); }
float Dx7D3drmSupport::GetGreen(rm::PackedColor d3dColor) const { return rm::greenOf(d3dColor); }
float Dx7D3drmSupport::GetBlue(rm::PackedColor d3dColor) const { return rm::blueOf(d3dColor); }
float Dx7D3drmSupport::GetAlpha(rm::PackedColor d3dColor) const { return rm::alphaOf(d3dColor); }

void Dx7D3drmSupport::GetRGB(rm::PackedColor d3dColor, float& r, float& g, float& b) const {
    r = GetRed(d3dColor);
    g = GetGreen(d3dColor);
    b = GetBlue(d3dColor);
}

void Dx7D3drmSupport::GetRGBA(rm::PackedColor d3dColor, float& r, float& g, float& b, float& a) const {
    GetRGB(d3dColor, r, g, b);
    a = GetAlpha(d3dColor);
}

rm::PackedColor Dx7D3drmSupport::VBColor(std::uint32_t color) const {
    // For a marked value the low byte is the index: 0x8000000F asks the host for system colour 15.
    // Any other high byte is dropped, since component reads just the lower three.
    if ((color >> 24) == SystemColorMark) color = host_.systemColor(static_cast<int>(color & 0xFFu));
    return RGB(component(color, 0), component(color, 8), component(color, 16));
}

rm::PackedColor Dx7D3drmSupport::QBColor(std::int32_t nIndex) const {
    // Tested while still signed, because the cast below would turn -1 into a huge index; 0 to 15
    // pass.
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(Palette.size())) scene::err::raise(scene::err::InvalidCall);
    return VBColor(Palette[static_cast<std::size_t>(nIndex)]);
}
