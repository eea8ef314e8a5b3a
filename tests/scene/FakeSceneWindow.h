#pragma once

// FakeSceneWindow: an offscreen desktop and window for scene support, with a
// clock that only moves when told, scripted event dispatch, and a record of
// what was shown on it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/rm/core/Image.h"
#include "scene/SceneHost.h"
#include "scene/SceneWindow.h"

class FakeSceneWindow : public scene::SceneHost, public scene::SceneWindow {
public:
    // The desktop.
    std::int32_t now = 0;
    // What the pending events do each time they are let run.
    std::function<void()> onEvents;
    int eventRuns = 0;
    std::vector<std::pair<std::string, std::string>> messages;  // text, title
    int cursorCount = 0;                                         // 0: visible
    std::map<int, std::uint32_t> systemColors;
    scene::WindowRect desktop{0, 0, 1280, 1024};

    // The window.
    scene::WindowRect rect{100, 50, 740, 530};  // 640 x 480
    bool fullScreen = false;
    bool refuseFullScreen = false;
    bool isClosed = false;
    int presents = 0;
    rm::Image picture;
    std::vector<scene::TextRun> texts;

    std::int32_t tickCount() override { return now; }
    void processEvents() override {
        ++eventRuns;
        if (onEvents) onEvents();
    }
    // Each wait: the clock when it began and how long it might have lasted.
    std::vector<std::pair<std::int32_t, std::int32_t>> waits;
    void waitForEvents(std::int32_t ms) override {
        waits.emplace_back(now, ms);
        processEvents();
    }
    void showMessage(const std::string& text, const std::string& title) override { messages.emplace_back(text, title); }
    void showCursor(bool show) override { cursorCount += show ? 1 : -1; }
    std::uint32_t systemColor(int index) override { return systemColors[index]; }

    scene::WindowRect clientRect() const override {
        const scene::WindowRect r = windowRect();
        return {0, 0, r.right - r.left, r.bottom - r.top};
    }
    scene::WindowRect windowRect() const override { return fullScreen ? desktop : rect; }
    scene::WindowRect screenRect() const override { return desktop; }
    void setWindowRect(const scene::WindowRect& r) override { rect = r; }
    bool setFullScreen(bool on) override {
        if (on && refuseFullScreen) return false;
        fullScreen = on;
        return true;
    }
    void present(const rm::Image& shown, std::span<const scene::TextRun> drawn) override {
        ++presents;
        picture = shown;
        texts.assign(drawn.begin(), drawn.end());
    }
    bool closed() const override { return isClosed; }
};
