/*
 * Keeps the pointer kind in Qt's stack of override cursors, where an empty stack means Default.
 */
#include "platform/ui/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

PointerKind screenPointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor) return PointerKind::Default;
    switch (cursor->shape()) {
    case Qt::WaitCursor: return PointerKind::Hourglass;
    case Qt::BusyCursor: return PointerKind::ArrowHourglass;
    // Any other override shape reads as Arrow, so setting the result back would not restore that
    // shape.
    default: return PointerKind::Arrow;
    }
}

// Empties the stack first, since each setOverrideCursor() pushes another entry; Default is then
// already reached.
void setScreenPointer(PointerKind kind) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    switch (kind) {
    case PointerKind::Default: return;
    case PointerKind::Arrow: QGuiApplication::setOverrideCursor(Qt::ArrowCursor); return;
    case PointerKind::Hourglass: QGuiApplication::setOverrideCursor(Qt::WaitCursor); return;
    case PointerKind::ArrowHourglass: QGuiApplication::setOverrideCursor(Qt::BusyCursor); return;
    }
}

}  // namespace ui
