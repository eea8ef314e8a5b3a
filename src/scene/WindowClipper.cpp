/*
 * Shows a device's pictures on a window, checking that the window is open both on construction and
 * on attaching.
 */
#include "scene/WindowClipper.h"

#include "platform/rm/Device.h"
#include "scene/SceneErrors.h"

namespace scene {

WindowClipper::WindowClipper(SceneWindow& window) : window_(&window) { checkOpen(); }

void WindowClipper::checkOpen() const {
    if (window_->closed()) err::raiseObjectNotSet();
}

void WindowClipper::attach(rm::Device& device) const {
    checkOpen();
    // The handler keeps the window pointer, not this clipper, so the window must live as long as
    // the handler can run.
    device.setPresentHandler([window = window_](const rm::Image& picture) { window->present(picture, {}); });
}

}  // namespace scene
