#pragma once

// Texture: a picture that faces are painted with.
//   Texture(width, height, texels)   texels 0xFFRRGGBB, row 0 the top of the picture (v = 0)
//   width, height, texel, texels, sourcePath (the file it was decoded from, if any)
//   setTexels   a new picture of the same size (err::InvalidArgument otherwise)
//   quads       for the filter: for x = -1 .. width, y = -1 .. height - 1, texel (x, y)
//               paired with the one below it (both wrapped) in one 64-bit value,
//               the upper texel in the low half, at (y + 1) * (width + 2) + x + 1:
//               any 2 x 2 block of neighbours, across the wrap too, is two pairs
//               side by side (about twice the texels' memory)
// Textures are shared: the root decodes a file once and hands out the same one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rm/core/Object.h"

namespace rm {

class Texture : public Object {
public:
    // Throws err::InvalidArgument when the size is not positive or does not match the texels.
    Texture(int width, int height, std::vector<std::uint32_t> texels, std::string sourcePath = {});

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t texel(int x, int y) const { return texels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<std::uint32_t>& texels() const { return texels_; }
    const std::vector<std::uint64_t>& quads() const { return quads_; }
    void setTexels(std::vector<std::uint32_t> texels);
    const std::string& sourcePath() const { return sourcePath_; }

private:
    void pairUp();

    int width_;
    int height_;
    std::vector<std::uint32_t> texels_;
    std::vector<std::uint64_t> quads_;
    std::string sourcePath_;
};

}  // namespace rm
