/*
 * Checks that a lock file admits one holder at a time, whether its rivals are objects in one
 * process or a process that has died. Destroying a holder frees the lock, while a file left by a
 * dead process is taken over.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLockFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ui/InstanceLock.h"

TEST(InstanceLock, OnlyOneCopyHoldsTheLockUntilItEnds) {
    QTemporaryDir folder;
    auto first = std::make_unique<ui::InstanceLock>(folder.path(), QStringLiteral("Mrn3d.lock"));
    ui::InstanceLock second(folder.path(), QStringLiteral("Mrn3d.lock"));
    EXPECT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire());  // asking again keeps it
    EXPECT_FALSE(second.tryAcquire());
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(InstanceLock, ALockLeftByAnEndedCopyDoesNotBlock) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Mrn3d.lock"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A copy that takes the lock and dies without releasing it.
        QLockFile lock(path);
        // _exit runs no destructors, so the lock file stays behind. The exit status tells the
        // parent whether the lock was really taken.
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Without the leftover file the check below would prove nothing.
    ASSERT_TRUE(QFile::exists(path));

    ui::InstanceLock lock(folder.path(), QStringLiteral("Mrn3d.lock"));
    EXPECT_TRUE(lock.tryAcquire());
}

TEST(InstanceLock, CreatesItsFolder) {
    QTemporaryDir folder;
    // Two levels of this path are missing and have to be made.
    ui::InstanceLock lock(folder.filePath(QStringLiteral("run/user")), QStringLiteral("Mrn3d.lock"));
    EXPECT_TRUE(lock.tryAcquire());
}
