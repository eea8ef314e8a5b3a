#include "platform/ui/ShowPlaced.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Long enough for a window manager under load; a window that never shows is
// not waited for longer.
constexpr qint64 LongestWaitMs = 2000;
constexpr int PollMs = 10;

}  // namespace

void showPlaced(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < LongestWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents, PollMs);
    // The size the window system gave comes with the events before the exposure.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
