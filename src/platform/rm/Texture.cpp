#include "platform/rm/Texture.h"

#include "platform/rm/Errors.h"

namespace rm {

Texture::Texture(int width, int height, std::vector<std::uint32_t> texels, std::string sourcePath)
    : width_(width), height_(height), texels_(std::move(texels)), sourcePath_(std::move(sourcePath)) {
    if (width <= 0 || height <= 0 ||
        texels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw vb::RuntimeError(err::InvalidArgument, "texture size does not match its texels");
}

void Texture::setTexels(std::vector<std::uint32_t> texels) {
    if (texels.size() != texels_.size())
        throw vb::RuntimeError(err::InvalidArgument, "the picture is not the texture's size");
    texels_ = std::move(texels);
}

}  // namespace rm
