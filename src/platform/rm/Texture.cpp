/*
 * Holds a picture together with a framed copy whose borders repeat the opposite edges; every
 * change of texels_ must be followed by frame() to keep the two in step.
 */
#include "platform/rm/Texture.h"

#include <algorithm>

#include "platform/rm/Errors.h"

namespace rm {

Texture::Texture(int width, int height, std::vector<std::uint32_t> texels, std::string sourcePath)
    : width_(width), height_(height), texels_(std::move(texels)), sourcePath_(std::move(sourcePath)) {
    if (width <= 0 || height <= 0 ||
        texels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw vb::RuntimeError(err::InvalidArgument, "texture size does not match its texels");
    frame();
}

void Texture::setTexels(std::vector<std::uint32_t> texels) {
    // Checked before the move, so a refused picture leaves the old one whole.
    if (texels.size() != texels_.size())
        throw vb::RuntimeError(err::InvalidArgument, "the picture is not the texture's size");
    texels_ = std::move(texels);
    frame();
}

void Texture::frame() {
    const std::size_t w = static_cast<std::size_t>(width_), h = static_cast<std::size_t>(height_), pitch = w + 2;
    framed_.resize(pitch * (h + 2));
    for (std::size_t fy = 0; fy < h + 2; ++fy) {
        // For a picture 3 wide and 2 high the copy is 5 by 4: row 0 takes picture row 1, row 3
        // takes row 0.
        const std::uint32_t* from = texels_.data() + (fy == 0 ? h - 1 : fy == h + 1 ? 0 : fy - 1) * w;
        std::uint32_t* to = framed_.data() + fy * pitch;
        to[0] = from[w - 1];
        std::copy(from, from + w, to + 1);
        to[w + 1] = from[0];
    }
}

}  // namespace rm
