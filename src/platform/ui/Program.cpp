/*
 * Answers for the program's title, version and folder from build macros and Qt, and starts other
 * programs detached, without arguments.
 */
#include "platform/ui/Program.h"

#include <QCoreApplication>
#include <QProcess>

namespace ui {

QString programTitle() { return QStringLiteral(MRN3D_TITLE); }

Version programVersion() { return {MRN3D_VERSION_MAJOR, MRN3D_VERSION_MINOR}; }

QString versionText() {
    const Version v = programVersion();
    // Pads the minor number with zeros to width 2: 5 gives "05", 123 stays "123".
    return QStringLiteral("%1.%2").arg(v.major).arg(v.minor, 2, 10, QLatin1Char('0'));
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

bool startProgram(const QString& path, const QString& folder) {
    return QProcess::startDetached(path, {}, folder);
}

}  // namespace ui
