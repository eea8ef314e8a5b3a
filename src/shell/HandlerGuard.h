#pragma once

// Window handlers run inside Qt's event delivery, which must never see an
// exception. These run a handler and deal with whatever it throws.

#include <functional>

// A failure is shown with the error box; the program goes on.
void reportFailures(const std::function<void()>& handler);

// A failure ends the handler silently (the help browser's way).
void ignoreFailures(const std::function<void()>& handler);
