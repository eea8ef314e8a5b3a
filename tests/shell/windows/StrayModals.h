#pragma once

// Modal windows that no test step waits for. Each would block its test until
// CTest's timeout; instead it is closed at once and the running test fails,
// naming the window's title and text.

#include <QTimer>

class QWidget;

// Fails the running test with what `modal` shows, then closes it.
void failOnUnexpected(QWidget* modal);

// Watches for modal windows while no ModalScript is alive (a live script
// answers or rejects them itself).
class StrayModalGuard {
public:
    StrayModalGuard();

private:
    QTimer timer_;
};
