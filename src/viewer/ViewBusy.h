#pragma once

// While a build or a motion loop runs in the 3D view, the main window's menus
// stand as during an opening: nothing may close or replace the view under it.
// The earlier state comes back when the scope ends, unless the program has
// ended meanwhile.

#include "shell/MDIKForm.h"

class ViewBusy {
public:
    explicit ViewBusy(MDIKForm& main) : main_(main), before_(main.menuState()) {
        main_.setMenuState(MDIKForm::MenuState::Opening);
    }
    ~ViewBusy() {
        if (!main_.hasEnded()) main_.setMenuState(before_);
    }
    ViewBusy(const ViewBusy&) = delete;
    ViewBusy& operator=(const ViewBusy&) = delete;

private:
    MDIKForm& main_;
    MDIKForm::MenuState before_;
};
