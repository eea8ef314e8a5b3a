#pragma once

// The navigation panel: a borderless child window beside the 3D window.

#include <QWidget>

class Form3dmenu : public QWidget {
    Q_OBJECT

public:
    explicit Form3dmenu(QWidget* parent = nullptr);

protected:
    // Asks before the program ends, unless the exit is already decided.
    void closeEvent(QCloseEvent* event) override;
};
