#pragma once

// WindowClipper: binds the devices of windowed mode to the window they show on.
//   WindowClipper(window)   err::ObjectNotSet when the window has been closed
//   attach(device)          from now on the device's updates show on the window;
//                           err::ObjectNotSet when the window has been closed
//   window

#include "scene/SceneWindow.h"

namespace rm {
class Device;
}

namespace scene {

class WindowClipper {
public:
    explicit WindowClipper(SceneWindow& window);

    void attach(rm::Device& device) const;
    SceneWindow& window() const { return *window_; }

private:
    void checkOpen() const;

    SceneWindow* window_;
};

}  // namespace scene
