#pragma once

// The window-system colours by their classic index (0 scroll bar .. 30 menu
// bar), taken from a Qt palette.

#include <QPalette>
#include <cstdint>

// The colour of `index` in `palette`, red in the lowest byte, then green,
// then blue; 0 for an index without a colour.
std::uint32_t systemColorValue(const QPalette& palette, int index);
