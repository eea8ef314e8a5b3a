/*
 * Gives callers text over the full-screen picture, textures made from images, and conversion of
 * points between scene, viewport and frame coordinates. The conversions overwrite the vector
 * passed in, and a missing viewport or frame raises ObjectNotSet before it is changed.
 */
#include "platform/rm/core/Image.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

using scene::need;

void Dx7D3drmSupport::DrawText(std::int32_t X, std::int32_t Y, const std::string& Text, bool bUpdatePos) {
    // In windowed mode the call is silently ignored.
    if (FullScreenFlg) need(BackSurf).drawText(X, Y, Text, bUpdatePos);
}

void Dx7D3drmSupport::SetForeColor(std::uint32_t color) {
    if (FullScreenFlg) need(BackSurf).setForeColor(color);
}

void Dx7D3drmSupport::SetFont(const scene::TextFont& Font) {
    if (FullScreenFlg) need(BackSurf).setFont(Font);
}

std::shared_ptr<rm::Texture> Dx7D3drmSupport::CreateTexture(const rm::Image& hBitmap) {
    rm::Root& root = need(RmRoot);
    // Copied through a 24-bit surface: the colours stay, any alpha does not.
    std::vector<std::uint32_t> texels;
    // Texels go in row by row from y 0; 0x00336699 is stored as 0xFF336699.
    texels.reserve(static_cast<std::size_t>(hBitmap.width) * static_cast<std::size_t>(hBitmap.height));
    for (int y = 0; y < hBitmap.height; ++y)
        for (int x = 0; x < hBitmap.width; ++x) texels.push_back(hBitmap.pixel(x, y) | 0xFF000000u);
    return root.createTexture(hBitmap.width, hBitmap.height, std::move(texels));
}

void Dx7D3drmSupport::SceneToViewport(rm::Vector& vec) const {
    const rm::Vector4 screen = need(CurViewport).transform(vec);
    // Checked before the division, so vec keeps its value on this error. Otherwise (4, 2, 1) with
    // w 2 becomes (2, 1, 0.5).
    if (screen.w == 0.0f) scene::err::raise(vb::err::DivisionByZero);
    vec = {screen.x / screen.w, screen.y / screen.w, screen.z / screen.w};
}

void Dx7D3drmSupport::ViewportToScene(rm::Vector& vec) const {
    // The point is taken as already divided, so w is 1.
    vec = need(CurViewport).inverseTransform(rm::Vector4{vec.x, vec.y, vec.z, 1.0f});
}

void Dx7D3drmSupport::FrameToScene(const std::shared_ptr<rm::Frame>& fm, rm::Vector& vec) const {
    vec = need(fm).transform(vec);
}

void Dx7D3drmSupport::SceneToFrame(const std::shared_ptr<rm::Frame>& fm, rm::Vector& vec) const {
    vec = need(fm).inverseTransform(vec);
}
