#pragma once

// The character set of the C library's locale, which the window system's
// older text properties (the legacy window title) are encoded in.

namespace ui {

// Keeps the locale's other categories but makes its character set UTF-8 when
// it is not (a system without LANG runs in the plain C locale): the program's
// texts are UTF-8, and a title written through a 7-bit character set arrives
// garbled at the window manager. Call it once the application object exists,
// which sets the locale from the environment.
void useUtf8CharacterSet();

}  // namespace ui
