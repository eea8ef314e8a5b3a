#pragma once

namespace ui {

// The system beep.
void beep();

}  // namespace ui
