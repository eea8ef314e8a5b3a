#pragma once

// The folder list of the library browser: the folders from the root down to
// the current one, then the current folder's subfolders. Activating an entry
// makes it the current folder.

#include <QListWidget>

class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Makes `folder` current. Raises 71 when it lies on a drive without its
    // medium and 76 when it does not exist; the list then keeps its folder.
    void setPath(const QString& folder);

signals:
    void pathChanged(const QString& path);

private:
    void fill();

    QString path_;
};
