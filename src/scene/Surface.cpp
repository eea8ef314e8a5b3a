/*
 * Makes the back buffer on first request and queues text, each run keeping the colour and font set
 * at that moment.
 */
#include "scene/Surface.h"

namespace scene {

std::shared_ptr<Surface> Surface::attachedSurface() {
    if (!back_) back_ = std::make_shared<Surface>(*window_, width_, height_);
    return back_;
}

void Surface::drawText(std::int32_t x, std::int32_t y, std::string text, bool updatePos) {
    texts_.push_back(TextRun{x, y, std::move(text), updatePos, foreColor_, font_});
}

}  // namespace scene
