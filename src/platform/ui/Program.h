#pragma once

// What the program knows about itself from the build, and starting another
// program.

#include <QString>

namespace ui {

// The title stored with the program ("Mrn3d").
QString programTitle();

struct Version {
    int major = 0;
    int minor = 0;
};
// The program's version from the build.
Version programVersion();
// The version as the program shows it: major, "." and the minor number with
// at least two digits (1.05, 1.15).
QString versionText();

// The folder that holds the executable, without a trailing separator.
QString programFolder();

// Starts the program at `path` in `folder` without waiting for it and without
// a shell; false when it could not be started.
bool startProgram(const QString& path, const QString& folder);

}  // namespace ui
