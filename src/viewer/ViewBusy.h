#pragma once

// Guards for the handlers of the 3D view's windows that run loops of their own.
// While one runs, the view's windows stay in memory even when the view closes.
// While a build runs, the main window's menus also stand as during an opening:
// nothing may close or replace the view under it. The earlier state comes back
// when the scope ends, unless the program has ended meanwhile.

#include "shell/MDIKForm.h"

class ViewHold {
public:
    explicit ViewHold(MDIKForm& main) : main_(main) { main_.holdViewWindows(); }
    ~ViewHold() { main_.releaseViewWindows(); }
    ViewHold(const ViewHold&) = delete;
    ViewHold& operator=(const ViewHold&) = delete;

private:
    MDIKForm& main_;
};

class ViewBusy {
public:
    explicit ViewBusy(MDIKForm& main) : hold_(main), main_(main), before_(main.menuState()) {
        main_.setMenuState(MDIKForm::MenuState::Opening);
    }
    ~ViewBusy() {
        if (!main_.hasEnded()) main_.setMenuState(before_);
    }
    ViewBusy(const ViewBusy&) = delete;
    ViewBusy& operator=(const ViewBusy&) = delete;

private:
    ViewHold hold_;
    MDIKForm& main_;
    MDIKForm::MenuState before_;
};
