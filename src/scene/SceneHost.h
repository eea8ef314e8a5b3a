#pragma once

// SceneHost: what scene support needs of the desktop it runs on.
//   tickCount       a millisecond count, for the polling animation loop
//   processEvents   lets every pending window event run
//   waitForEvents   the same, but when none is pending, waits up to ms for the
//                   next one first (the polling loop sleeps until its next tick);
//                   by default it does not wait
//   showMessage     a message box with the exclamation icon and an OK button;
//                   an empty title stands for the program's title
//   showCursor      shows (true) or hides (false) the mouse cursor once; the
//                   desktop counts the calls, as a display count
//   systemColor     the current colour of a window-system colour index, red in
//                   the lowest byte, then green, then blue

#include <cstdint>
#include <string>

namespace scene {

class SceneHost {
public:
    virtual ~SceneHost() = default;

    virtual std::int32_t tickCount() = 0;
    virtual void processEvents() = 0;
    virtual void waitForEvents(std::int32_t ms) {
        (void)ms;
        processEvents();
    }
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual void showCursor(bool show) = 0;
    virtual std::uint32_t systemColor(int index) = 0;
};

}  // namespace scene
