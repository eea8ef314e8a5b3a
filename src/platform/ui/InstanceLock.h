#pragma once

// The previous-instance test: a lock file in the user's runtime folder that
// the running copy holds for as long as it runs. A lock left behind by a copy
// that no longer runs does not block a start.

#include <QString>
#include <memory>

class QLockFile;

namespace ui {

class InstanceLock {
public:
    // The lock `name` in `folder`; nothing is taken before tryAcquire().
    InstanceLock(const QString& folder, const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this copy now holds the lock, false when another copy runs.
    bool tryAcquire();

    // The user's runtime folder, where the program keeps its lock.
    static QString runtimeFolder();

private:
    std::unique_ptr<QLockFile> file_;
};

}  // namespace ui
