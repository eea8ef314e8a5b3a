/*
 * Holds a picture and a paired copy for filtering, rebuilt by pairUp whenever the constructor or
 * setTexels has stored texels of the right count.
 */
#include "platform/rm/core/Texture.h"

#include "platform/rm/core/Errors.h"

namespace rm {

Texture::Texture(int width, int height, std::vector<std::uint32_t> texels, std::string sourcePath)
    : width_(width), height_(height), texels_(std::move(texels)), sourcePath_(std::move(sourcePath)) {
    // Reads the member, as the parameter has been moved from.
    if (width <= 0 || height <= 0 ||
        texels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw vb::RuntimeError(err::InvalidArgument, "texture size does not match its texels");
    pairUp();
}

void Texture::setTexels(std::vector<std::uint32_t> texels) {
    // Checked before the move, so a refused picture leaves texels and pairs unchanged.
    if (texels.size() != texels_.size())
        throw vb::RuntimeError(err::InvalidArgument, "the picture is not the texture's size");
    texels_ = std::move(texels);
    pairUp();
}

void Texture::pairUp() {
    const int w = width_, h = height_;
    // Adding the size keeps the remainder from going negative: with w = 4, x = -1 reads column 3
    // and x = 4 column 0. The 64-bit result leaves room for the shift by 32.
    const auto at = [&](int x, int y) -> std::uint64_t {
        return texels_[static_cast<std::size_t>((y + h) % h) * w + static_cast<std::size_t>((x + w) % w)];
    };
    quads_.resize(static_cast<std::size_t>(w + 2) * static_cast<std::size_t>(h + 1));
    std::uint64_t* to = quads_.data();
    for (int y = -1; y < h; ++y)
        for (int x = -1; x <= w; ++x) *to++ = at(x, y) | at(x, y + 1) << 32;
}

}  // namespace rm
