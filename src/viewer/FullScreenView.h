#pragma once

// FullScreenView: the frameless top-level window that covers the screen while
// the 3D window's scene is in full-screen mode. It shows the last picture
// presented, as large as the screen allows without changing its shape (black
// around it), with the full-screen texts drawn over it at the picture's own
// pixel positions, as a display mode of the picture's size would show them.
// Closing it (the window system's close key) only calls onClose, which asks
// the 3D window to close.
//
//   FullScreenView(owner, onClose)   a window of the owner's, over its screen
//   showPicture             copies a picture and its texts and repaints

#include <QImage>
#include <functional>
#include <QWidget>
#include <span>

#include "scene/SceneWindow.h"

namespace rm {
struct Image;
}

class FullScreenView : public QWidget {
    Q_OBJECT

public:
    FullScreenView(QWidget* owner, std::function<void()> onClose);

    void showPicture(const rm::Image& picture, std::span<const scene::TextRun> texts);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClose_;
    QImage picture_;
};
