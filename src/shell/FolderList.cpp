#include "shell/FolderList.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include "platform/vb/RuntimeError.h"
#include "shell/HandlerGuard.h"

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Dir1"));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString folder = item->data(Qt::UserRole).toString();
        reportFailures([&] { setPath(folder); });
    });
}

void FolderList::setPath(const QString& folder) {
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QFileInfo(absolute).isDir()) throw vb::RuntimeError(vb::err::PathNotFound);
    // Not ready is a drive without its medium; a folder whose mount cannot be
    // found at all (a root that is no mount point, as in a container) is listed.
    const QStorageInfo storage(absolute);
    if (!storage.rootPath().isEmpty() && !storage.isReady()) throw vb::RuntimeError(vb::err::DiskNotReady);
    if (absolute == path_) return;
    path_ = absolute;
    fill();
    emit pathChanged(path_);
}

void FolderList::fill() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto add = [this](const QIcon& icon, const QString& name, const QString& folder, int depth) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + name, this);
        item->setData(Qt::UserRole, folder);
        return item;
    };

    // The chain from the root down to the current folder.
    QStringList chain;
    for (QDir dir(path_);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        current = add(open, name, folder, depth++);
    }
    const QDir dir(path_);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        add(closed, name, dir.filePath(name), depth);
    setCurrentItem(current);
}
