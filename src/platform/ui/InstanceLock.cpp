#include "platform/ui/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace ui {

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : file_(std::make_unique<QLockFile>(QDir(folder).filePath(name))) {
    // A running copy never refreshes its lock, so age must not make it stale:
    // only a lock whose process is gone is taken over.
    file_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryAcquire() {
    if (file_->isLocked()) return true;
    QDir().mkpath(QFileInfo(file_->fileName()).absolutePath());
    return file_->tryLock(0);
}

QString InstanceLock::runtimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

}  // namespace ui
