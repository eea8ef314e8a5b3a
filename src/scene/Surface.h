#pragma once

// Surface: a drawing surface of full-screen mode. The primary surface is the
// full-screen window itself; its attached back buffer is where the device
// draws, and it collects the text to show over the next picture.
//   Surface(window, w, h)      the primary surface of a full-screen window
//                              showing pictures of the display mode w x h
//   attachedSurface            the back buffer (the same one on every call)
//   width, height              the size of the display mode
//   drawText, setForeColor, setFont, texts, clearTexts   text over the picture
//   flip                       shows a picture with a back buffer's texts

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "scene/SceneWindow.h"

namespace scene {

class Surface {
public:
    Surface(SceneWindow& window, int width, int height) : window_(&window), width_(width), height_(height) {}

    std::shared_ptr<Surface> attachedSurface();
    int width() const { return width_; }
    int height() const { return height_; }

    void drawText(std::int32_t x, std::int32_t y, std::string text, bool updatePos);
    void setForeColor(std::uint32_t color) { foreColor_ = color; }
    void setFont(TextFont font) { font_ = std::move(font); }
    std::span<const TextRun> texts() const { return texts_; }
    void clearTexts() { texts_.clear(); }

    void flip(const Surface& back, const rm::Image& picture) { window_->present(picture, back.texts()); }

private:
    SceneWindow* window_;
    int width_;
    int height_;
    std::shared_ptr<Surface> back_;
    std::vector<TextRun> texts_;
    std::uint32_t foreColor_ = 0;
    TextFont font_;
};

}  // namespace scene
