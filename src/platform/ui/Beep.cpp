/*
 * Passes the request straight to Qt's application-wide beep.
 */
#include "platform/ui/Beep.h"

#include <QApplication>

namespace ui {

void beep() { QApplication::beep(); }

}  // namespace ui
