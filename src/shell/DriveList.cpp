/*
 * Fills a combo box with file system roots and selects the one a given path lies under. Paths are
 * compared as text, so setDrive first makes its argument absolute and clean.
 */
#include "shell/DriveList.h"

#include <QDir>
#include <QStorageInfo>

namespace {

// The file system's root, and the mounted volumes backed by a device (not
// the kernel's virtual file systems).
QStringList roots() {
    QStringList list;
    for (const QFileInfo& drive : QDir::drives()) list << drive.absoluteFilePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.device().startsWith("/dev/") && !list.contains(volume.rootPath()))
            list << volume.rootPath();
    list.sort();
    return list;
}

bool holds(const QString& root, const QString& path) {
    // The slash is added so that /mnt/a does not hold /mnt/ab; the root "/" already ends in one.
    return root == path || path.startsWith(root.endsWith('/') ? root : root + '/');
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("Drive1"));
    addItems(roots());
}

QString DriveList::drive() const { return currentText(); }

void DriveList::setDrive(const QString& path) {
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    int best = -1;
    // Several roots can hold a path, and the longest wins: for /mnt/a/x, /mnt/a beats "/".
    for (int i = 0; i < count(); ++i)
        if (holds(itemText(i), absolute) && (best < 0 || itemText(i).size() > itemText(best).size())) best = i;
    // A root added here goes to the end of the list, outside the sorted order.
    if (best < 0) {
        addItem(QStorageInfo(absolute).rootPath());
        best = count() - 1;
    }
    setCurrentIndex(best);
}
