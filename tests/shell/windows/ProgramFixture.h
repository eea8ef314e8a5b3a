#pragma once

// A started program on a temporary program folder: the shared state as
// start-up leaves it and the main window, with the 3D view's opener and the
// program's end observable.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "QtPrinters.h"
#include "platform/ui/InstanceLock.h"
#include "shell/MDIKForm.h"

class QAction;

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs start-up with `commandLine`; the opener is `openView` (when none
    // is given, the real opener with its settings dialog cancelled).
    void start(const QString& commandLine = {}, ViewOpener openView = {});

    QString appDir() const;
    QString dataDir() const;
    // A sibling program "MrkLogoL.EXE" that leaves a mark when it runs.
    void installSibling();
    bool siblingRan() const;

    QAction* action(const char* name) const;
    QString labelText(const char* name) const;

    QTemporaryDir folder_;
    std::unique_ptr<ui::InstanceLock> lock_;
    std::unique_ptr<MDIKForm> window_;
    int ended_ = 0;
    int opened_ = 0;
    QString previousFolder_;
};
