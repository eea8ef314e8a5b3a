/*
 * Checks the program's title and version, then starts a real script that leaves a marker file in
 * its working folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/ui/Program.h"

TEST(Program, TitleAndVersionComeFromTheBuild) {
    EXPECT_EQ(ui::programTitle(), QStringLiteral("Mrn3d"));
    EXPECT_EQ(ui::programVersion().major, 1);
    EXPECT_EQ(ui::programVersion().minor, 0);
    EXPECT_EQ(ui::versionText(), QStringLiteral("1.00"));
}

TEST(Program, StartsAnotherProgramInItsFolderWithoutAShell) {
    QTemporaryDir folder;
    // A shell would split this name at the semicolon and create "injected".
    const QString script = folder.filePath(QStringLiteral("sibling; touch injected"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The relative name lands in the folder only if the script runs there.
    file.write("#!/bin/sh\ntouch started\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);

    EXPECT_TRUE(ui::startProgram(script, folder.path()));
    // The script runs on its own, so the marker is awaited for up to five seconds.
    for (int waited = 0; waited < 5000 && !QFile::exists(folder.filePath(QStringLiteral("started"))); waited += 10)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("started"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(ui::startProgram(folder.filePath(QStringLiteral("MrkLogoL.EXE")), folder.path()));
}
