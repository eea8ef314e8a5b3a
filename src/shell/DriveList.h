#pragma once

// The drive list of the library browser: the roots of the mounted file
// systems that hold folders a user can choose.

#include <QComboBox>

class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root shown.
    QString drive() const;
    // Shows the root that holds `path` (listing it when it is missing).
    void setDrive(const QString& path);
};
