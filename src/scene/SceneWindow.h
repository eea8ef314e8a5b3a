#pragma once

// SceneWindow: the window a scene is drawn on, as scene support needs it.
//   WindowRect           left, top, right, bottom in pixels
//   clientRect           the drawing area: left and top 0, so right and bottom
//                        are its width and height
//   windowRect           the whole window on the screen
//   screenRect           the whole screen the window shows on
//   setWindowRect        moves and sizes the window, keeping its stacking order
//   setFullScreen        true: a frameless window over the whole screen shows
//                        the pictures from now on, each filling as much of the
//                        screen as its shape allows; false: the window shows
//                        them again. Returns once the change is on the screen;
//                        false when the window cannot change.
//   present              shows a device's picture, with the texts of a
//                        full-screen back buffer drawn over it
//   closed               the user has closed the window
//   TextRun, TextFont    text drawn over a full-screen picture

#include <cstdint>
#include <span>
#include <string>

namespace rm {
struct Image;
}

namespace scene {

struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct TextFont {
    std::string family;
    int pointSize = 9;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextFont&, const TextFont&) = default;
};

struct TextRun {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string text;
    // Starts where the previous run ended instead of at x, y.
    bool updatePos = false;
    // 0x00BBGGRR, as window-system colours are written.
    std::uint32_t color = 0;
    TextFont font;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class SceneWindow {
public:
    virtual ~SceneWindow() = default;

    virtual WindowRect clientRect() const = 0;
    virtual WindowRect windowRect() const = 0;
    virtual WindowRect screenRect() const = 0;
    virtual void setWindowRect(const WindowRect& rect) = 0;
    virtual bool setFullScreen(bool fullScreen) = 0;
    virtual void present(const rm::Image& picture, std::span<const TextRun> texts) = 0;
    virtual bool closed() const = 0;
};

}  // namespace scene
