#pragma once

// TextureSampler: reads a texture at (u, v), wrapping in both directions
// (u = 0 the left edge, v = 0 the top row, 1 a whole repeat).
//   TextureView      the texels and size of one texture, taken once per triangle
//   sampleNearest    the texel under the point
//   sampleBilinear   the four nearest texel centres, weighted (8-bit weights),
//                    each blend rounded to nearest
// Both answer 0xFFRRGGBB. Inline: they run once per pixel.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/rm/core/Texture.h"

namespace rm::raster {

// u - floor(u) without a call into the maths library.
inline float fraction(float u) {
    if (!(u > -1e9f && u < 1e9f)) return 0.0f;
    float whole = static_cast<float>(static_cast<int>(u));
    if (whole > u) whole -= 1.0f;
    const float f = u - whole;
    return f >= 1.0f ? 0.0f : f;
}

struct TextureView {
    const std::uint32_t* texels;
    const std::uint64_t* quads;  // the pairs of texel (0, 0): row y at quads + y * pitch
    int width;
    int height;
    int pitch;
    float fwidth;
    float fheight;
    explicit TextureView(const Texture& t)
        : texels(t.texels().data()), quads(t.quads().data() + t.width() + 3), width(t.width()), height(t.height()),
          pitch(t.width() + 2), fwidth(float(t.width())), fheight(float(t.height())) {}
};

inline std::uint32_t sampleNearest(const TextureView& t, float u, float v) {
    int x = static_cast<int>(fraction(u) * t.fwidth);
    int y = static_cast<int>(fraction(v) * t.fheight);
    if (x >= t.width) x = t.width - 1;
    if (y >= t.height) y = t.height - 1;
    return t.texels[static_cast<std::size_t>(y) * t.width + x];
}

// The four texels around a bilinear sample: columns x0, x0 + 1 of rows y0,
// y0 + 1, wrapped (two pairs of the texture's quads). x0 and y0 arrive as -1 ..
// size - 1 (texel centres lie at i + 0.5); anything else counts as -1.
struct TexelQuad {
    std::uint32_t c00, c10, c01, c11;
};
inline TexelQuad texelQuad(const TextureView& t, int x0, int y0) {
    if (x0 < -1 || x0 >= t.width) x0 = -1;
    if (y0 < -1 || y0 >= t.height) y0 = -1;
    const std::uint64_t* at = t.quads + static_cast<std::ptrdiff_t>(y0) * t.pitch + x0;
    return {static_cast<std::uint32_t>(at[0]), static_cast<std::uint32_t>(at[1]), static_cast<std::uint32_t>(at[0] >> 32),
            static_cast<std::uint32_t>(at[1] >> 32)};
}

inline std::uint32_t sampleBilinear(const TextureView& t, float u, float v) {
    // Texel centres lie at (i + 0.5) / size; positions in 1/256 of a texel.
    const int fx = static_cast<int>(fraction(u) * (t.fwidth * 256.0f)) - 128;
    const int fy = static_cast<int>(fraction(v) * (t.fheight * 256.0f)) - 128;
    const std::uint32_t wx = static_cast<std::uint32_t>(fx & 255), wy = static_cast<std::uint32_t>(fy & 255);
    const TexelQuad q = texelQuad(t, fx >> 8, fy >> 8);
    // Rounded to nearest: 255 * 256 + 128 still fits each 16-bit field.
    auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t k) {
        const std::uint32_t rb = (((a & 0xFF00FFu) * (256 - k) + (b & 0xFF00FFu) * k + 0x800080u) >> 8) & 0xFF00FFu;
        const std::uint32_t g = (((a & 0x00FF00u) * (256 - k) + (b & 0x00FF00u) * k + 0x008000u) >> 8) & 0x00FF00u;
        return rb | g;
    };
    const std::uint32_t top = mix(q.c00, q.c10, wx);
    const std::uint32_t bottom = mix(q.c01, q.c11, wx);
    return 0xFF000000u | mix(top, bottom, wy);
}

}  // namespace rm::raster
