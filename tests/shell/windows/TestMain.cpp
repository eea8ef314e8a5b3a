// The windows need an application object around every test, and a guard
// against modal windows no test step waits for.

#include <gtest/gtest.h>

#include <QApplication>

#include "StrayModals.h"

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, also when the tests are only listed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const StrayModalGuard strayModals;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
