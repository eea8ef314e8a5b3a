#pragma once

// The 3D window: a borderless child window of the main window whose client
// area will carry the rendered model.

#include <QWidget>

class Form3d : public QWidget {
    Q_OBJECT

public:
    explicit Form3d(QWidget* parent = nullptr);

protected:
    // Asks before the program ends, unless the exit is already decided.
    void closeEvent(QCloseEvent* event) override;
};
