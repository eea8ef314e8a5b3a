#include "viewer/ColorSwatch.h"

#include <QColorDialog>
#include <QPainter>
#include <algorithm>

namespace {

// Red is the lowest byte here, so 0x0000FF is pure red, the reverse of Qt's own QRgb order.
QColor colorOf(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setAutoFillBackground(true);
    // Enter starts the build from anywhere in the dialog, not a colour chooser.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorSwatch::choose);
    setValue(0);
}

void ColorSwatch::setValue(std::uint32_t value) {
    // Anything above the three colour bytes is cut off, so value_ stays within 0 to 0xFFFFFF.
    value_ = value & 0xFFFFFFu;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, colorOf(value_));
    palette.setColor(QPalette::Window, colorOf(value_));
    setPalette(palette);
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    // A flat button shows no focus of its own. The mark is white under black
    // dots, so that it shows on every colour the swatch can hold.
    QPainter painter(this);
    const QRect mark = rect().adjusted(2, 2, -3, -3);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(mark);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(mark);
}

// Channels outside 0 to 255 are clamped so they cannot spill into a neighbour: rgb(300, 128, 0)
// gives 255 + 128 * 256 = 0x0080FF.
std::uint32_t ColorSwatch::rgb(int red, int green, int blue) {
    const auto channel = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

void ColorSwatch::choose() {
    QColorDialog chooser(colorOf(value_), this);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling leaves the value and the painted colour as they were.
    if (chooser.exec() != QDialog::Accepted) return;
    const QColor chosen = chooser.selectedColor();
    if (chosen.isValid()) setValue(rgb(chosen.red(), chosen.green(), chosen.blue()));
}
