#pragma once

// TextureInterpolator: blends a texture's picture between keys, texel by
// texel and colour by colour, as one picture fades into another. The keys
// hold pictures of the texture's size; applying one of another size raises
// err::InvalidArgument. Every face painted with the texture shows the change.

#include <cstdint>
#include <vector>

#include "platform/rm/Interpolator.h"
#include "platform/rm/core/Texture.h"

namespace rm {

struct TextureValues {
    std::vector<std::uint32_t> texels;  // 0xFFRRGGBB, as Texture holds them
};

TextureValues valuesOf(const Texture& texture);
void applyValues(Texture& texture, const TextureValues& v);
TextureValues blend(const KeySpan<TextureValues>& s, Blend b);

using TextureInterpolator = Interpolator<Texture, TextureValues>;

}  // namespace rm
