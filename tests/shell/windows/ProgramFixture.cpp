/*
 * Builds a program folder in a temporary directory, runs start-up on it and takes everything down
 * again after each test. SetUp makes the folders and saves the current directory; a test then
 * calls start, which takes the instance lock and keeps the main window that Main returns. The
 * lookups by name search that window, so they come after start.
 */
#include "ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "ModalScript.h"
#include "shell/Shared.h"
#include "shell/Startup.h"
#include "viewer/CGStart.h"

void ProgramFixture::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkpath(QStringLiteral("app/DATA"));
    QDir(folder_.path()).mkpath(QStringLiteral("run"));
    previousFolder_ = QDir::currentPath();
    resetShared();
}

void ProgramFixture::TearDown() {
    window_.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
    // processEvents leaves deleteLater requests pending when no event loop runs, so they are
    // delivered here explicitly, before the shared state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previousFolder_);
    resetShared();
}

void ProgramFixture::start(const QString& commandLine, ViewOpener openView) {
    lock_ = std::make_unique<ui::InstanceLock>(folder_.filePath(QStringLiteral("run")), QStringLiteral("Mrn3d.lock"));
    // The real opener's settings dialog is cancelled: the view opens empty.
    const ViewOpener cancelledOpener = [](MDIKForm& main) {
        // The step is queued before CGStart runs, since a modal dialog would block there until
        // something answers it.
        ModalScript settings;
        settings.click(QStringLiteral("中　　止"));
        CGStart(main);
    };
    ViewOpener opener = [this, real = openView ? openView : cancelledOpener](MDIKForm& main) {
        ++opened_;
        real(main);
    };
    window_ = Main(*lock_, {appDir(), commandLine, opener, [this] { ++ended_; }});
}

QString ProgramFixture::appDir() const { return folder_.filePath(QStringLiteral("app")); }

QString ProgramFixture::dataDir() const { return folder_.filePath(QStringLiteral("app/DATA")) + '/'; }

void ProgramFixture::installSibling() {
    QFile script(QDir(appDir()).filePath(QStringLiteral("MrkLogoL.EXE")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The mark has a relative path, so siblingRan finds it only when the program was run with
    // appDir as its working directory.
    script.write("#!/bin/sh\ntouch ran\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

bool ProgramFixture::siblingRan() const { return QFile::exists(QDir(appDir()).filePath(QStringLiteral("ran"))); }

QAction* ProgramFixture::action(const char* name) const {
    return window_->findChild<QAction*>(QString::fromLatin1(name));
}

QString ProgramFixture::labelText(const char* name) const {
    const auto* label = window_->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}
