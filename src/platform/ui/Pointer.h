#pragma once

// The screen's mouse pointer kinds.

namespace ui {

enum class PointerKind { Default, Arrow, Hourglass, ArrowHourglass };

PointerKind screenPointer();
void setScreenPointer(PointerKind kind);

}  // namespace ui
