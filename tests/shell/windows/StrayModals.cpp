/*
 * Finds modal windows by polling and turns one that nothing answers into a test failure. The timer
 * keeps firing inside a dialog's own event loop, so the guard can end a window that blocks the
 * test. The failure is recorded before the window is closed.
 */
#include "StrayModals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "ModalScript.h"

void failOnUnexpected(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ADD_FAILURE() << "an unexpected modal window appeared and was closed: \"" << modal->windowTitle().toStdString()
                  << "\"" << (box ? ": " + box->text().toStdString() : std::string());
    // close() alone leaves a message box without an escape button (Yes and No) open.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

StrayModalGuard::StrayModalGuard() {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && ModalScript::live() == 0) failOnUnexpected(modal);
    });
    timer_.start();
}
