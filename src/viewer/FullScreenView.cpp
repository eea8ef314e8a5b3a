/*
 * Keeps a private copy of the last picture, with its texts already drawn in, and paints it centred
 * on black. showPicture replaces the copy and requests a repaint; paintEvent only scales what is
 * stored, so the texts grow with the picture. A close request is passed to the owner's callback
 * while this window stays open.
 */
#include "viewer/FullScreenView.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include "platform/rm/core/Image.h"

namespace {

// Red is in the lowest byte: 0x0000FF gives pure red. The top byte is ignored.
QColor runColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QFont runFont(const scene::TextFont& f) {
    QFont font(QString::fromStdString(f.family), f.pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Each run from its own place, or from where the one before it ended.
void drawRuns(QImage& picture, std::span<const scene::TextRun> texts) {
    if (texts.empty()) return;
    QPainter painter(&picture);
    // Starts at (0, 0), where a first run with updatePos set is placed.
    QPoint pen;
    for (const scene::TextRun& run : texts) {
        const QPoint at = run.updatePos ? pen : QPoint(run.x, run.y);
        const QString text = QString::fromStdString(run.text);
        painter.setFont(runFont(run.font));
        painter.setPen(runColor(run.color));
        const QFontMetrics metrics(painter.font());
        // drawText takes the baseline, while a run's place is the top of its text, hence the added
        // ascent.
        painter.drawText(at + QPoint(0, metrics.ascent()), text);
        // A run at (10, 20) that is 35 pixels wide leaves the pen at (45, 20), still at the top of
        // the text.
        pen = at + QPoint(metrics.horizontalAdvance(text), 0);
    }
}

}  // namespace

FullScreenView::FullScreenView(QWidget* owner, std::function<void()> onClose)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("FullScreenView"));
    // Promises Qt that every pixel gets painted; the black fill in paintEvent keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(owner->screen()->geometry());
}

void FullScreenView::showPicture(const rm::Image& picture, std::span<const scene::TextRun> texts) {
    // The stride counts pixels of 4 bytes. A QImage built on outside memory does not own it, so
    // copy() lets the picture outlive the caller's buffer.
    picture_ = QImage(picture.bytes(), picture.width, picture.height, picture.stride * 4, QImage::Format_RGB32)
                   .copy();
    drawRuns(picture_, texts);
    update();
}

void FullScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    // A 640 x 480 picture on a 1920 x 1080 window becomes 1440 x 1080, with 240 black pixels on
    // either side.
    const QSize shown = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void FullScreenView::closeEvent(QCloseEvent* event) {
    // The scene leaves full-screen mode when the 3D window's closing releases it.
    event->ignore();
    onClose_();
}
