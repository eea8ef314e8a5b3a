#pragma once

// The version box: the program's title and version, opened modally from the
// help menu.

#include <QDialog>

class ForkAbout : public QDialog {
    Q_OBJECT

public:
    explicit ForkAbout(QWidget* parent);
};
