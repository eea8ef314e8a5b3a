/*
 * Builds a fixed-size version dialog entirely in its constructor, from a painted house, a
 * two-coloured title, a version line, a maker text between two separators and an OK button. The
 * helpers paint the picture or create child widgets that the dialog owns as their parent. Once the
 * dialog is built, the button's accept, which closes it, is the one action connected here.
 */
#include "shell/ForkAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "platform/ui/Fonts.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"

namespace {

// The box's picture: a small house in the program's colours.
QPixmap housePicture(int size) {
    QPixmap picture(size, size);
    // A new pixmap holds undefined pixels; cleared first, it lets the dialog show wherever the
    // house leaves it uncovered.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is a grid of 8 by 8 units, so it scales with `size`. Walls (3.5 + 4) and door
    // (5.2 + 2.3) both end at 7.5 units and share one ground line.
    const double u = size / 8.0;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 245, 200));
    p.drawRect(QRectF(1.5 * u, 3.5 * u, 5 * u, 4 * u));
    p.setBrush(QColor(94, 94, 94));
    // Painted after the walls so that the eaves, at 3.7 units, cover the wall's top edge at 3.5.
    p.drawPolygon(QPolygonF({QPointF(0.5 * u, 3.7 * u), QPointF(4 * u, 0.7 * u), QPointF(7.5 * u, 3.7 * u)}));
    p.setBrush(QColor(204, 153, 0));
    p.drawRect(QRectF(3.4 * u, 5.2 * u, 1.2 * u, 2.3 * u));
    p.setBrush(QColor(180, 205, 255));
    p.drawRect(QRectF(2.0 * u, 4.2 * u, 1.0 * u, 0.9 * u));
    p.drawRect(QRectF(5.0 * u, 4.2 * u, 1.0 * u, 0.9 * u));
    return picture;
}

QLabel* titleLabel(QWidget* parent, const char* name, const QColor& colour, const QRect& geometry) {
    auto* label = new QLabel(QStringLiteral("MOKUREN 3D-CG"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::gothicFont(18, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

// An etched separator: a grey line with a white line under it.
void etchedLine(QWidget* parent, int top, int width) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // `top` and `width` arrive already converted; only the margin, the same on both sides, is
    // converted here.
    line->setGeometry(ui::twips(120), top, width - 2 * ui::twips(120), 2);
}

}  // namespace

ForkAbout::ForkAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ForkAbout"));
    setWindowTitle(ui::programTitle() + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    const int width = ui::twips(5730);
    setFixedSize(width, ui::twips(3750));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(housePicture(ui::twips(720)));
    picture->setGeometry(ui::twipsRect(240, 240, 720, 720));

    // A shadowed title: the blue copy sits 15 twips right and 45 down, under the cyan one.
    const QRect title = ui::twipsRect(1200, 240, 4200, 600);
    // Later siblings are stacked on top, so the blue copy must be created before the cyan one.
    titleLabel(this, "Label1_0", QColor(0, 0, 255), title.translated(ui::twips(15), ui::twips(45)));
    titleLabel(this, "Label1_1", QColor(128, 255, 255), title);

    auto* version = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + ui::versionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(ui::twipsRect(1200, 960, 4200, 285));

    etchedLine(this, ui::twips(1440), width);
    auto* maker = new QLabel(QStringLiteral("ＫＯＨＡＫＵ inc.\n住宅プランの３Ｄビューア"), this);
    maker->setObjectName(QStringLiteral("lblDescription"));
    maker->setGeometry(ui::twipsRect(1200, 1560, 4200, 720));
    etchedLine(this, ui::twips(2520), width);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(ui::twipsRect(4245, 2880, 1260, 375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
