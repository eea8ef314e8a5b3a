#pragma once

// Texture: a picture that faces are painted with.
//   Texture(width, height, texels)   texels 0xFFRRGGBB, row 0 the top of the picture (v = 0)
//   width, height, texel, texels, sourcePath (the file it was decoded from, if any)
//   setTexels   a new picture of the same size (err::InvalidArgument otherwise)
//   framed      the texels with a frame one texel wide taken from the opposite
//               edges, (width + 2) x (height + 2), texel (x, y) at (x + 1, y + 1):
//               the filter's neighbours of any texel, across the wrap too, lie
//               next to it without a wrap of their own
// Textures are shared: the root decodes a file once and hands out the same one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rm/Object.h"

namespace rm {

class Texture : public Object {
public:
    // Throws err::InvalidArgument when the size is not positive or does not match the texels.
    Texture(int width, int height, std::vector<std::uint32_t> texels, std::string sourcePath = {});

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t texel(int x, int y) const { return texels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<std::uint32_t>& texels() const { return texels_; }
    const std::vector<std::uint32_t>& framed() const { return framed_; }
    void setTexels(std::vector<std::uint32_t> texels);
    const std::string& sourcePath() const { return sourcePath_; }

private:
    void frame();

    int width_;
    int height_;
    std::vector<std::uint32_t> texels_;
    std::vector<std::uint32_t> framed_;
    std::string sourcePath_;
};

}  // namespace rm
