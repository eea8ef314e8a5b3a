#pragma once

// Showing a top-level window is a request to the window system, which places
// the window and may give it another size (a window manager's rule, the user's
// -geometry option) only afterwards. Code that reads the window's size right
// after showing it needs the size the window really got.

class QWidget;

namespace ui {

// Shows `window` and returns once the window system has put it on screen, or
// after a short wait when it never does (a minimised start). Clicks and keys
// wait until later.
void showPlaced(QWidget& window);

}  // namespace ui
