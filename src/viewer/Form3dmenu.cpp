/*
 * Builds the navigation panel and turns its clicks into calls on the 3D window. A motion button
 * carries a code and a Form3d member; startMotion compares the code with the shared IdoKbn, then
 * either stops the motion or records the code, lets the member set the frames moving and enters
 * the loop through bbb. In the other direction, Form3d reads speed and turnsBuilding from the
 * panel when it sets a turn. The motion controls stay hidden until CGSAKU has finished a build and
 * calls showMotionControls.
 */
#include "viewer/Form3dmenu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"
#include "shell/Codes.h"
#include "shell/ExitQuestion.h"
#include "shell/HandlerGuard.h"
#include "shell/Shared.h"
#include "viewer/Form3d.h"
#include "viewer/ViewBusy.h"

namespace {

// The side of a pad button.
constexpr int PadButtonTwips = 390;

using PadPlace = Form3dmenu::PadPlace;

// The last two numbers are the grid row and column. Opposite corners share a member, since both
// ask for the same roll about the camera's z axis: (0, 0) and (2, 2) call dwdspss, the other two
// dwdsprr. The null member in the middle makes that entry a stop button.
const PadPlace TurningPad[] = {
    {"Command12", "／", IdoKbn::Dwdsp, &Form3d::dwdspss, 0, 0},
    {"Command4", "↑", IdoKbn::Dwdsp, &Form3d::dwdsp, 0, 1},
    {"Command16", "＼", IdoKbn::Dwdsp, &Form3d::dwdsprr, 0, 2},
    {"Command5", "←", IdoKbn::Ridsp, &Form3d::ridsp, 1, 0},
    {"Command13", "■", 0, nullptr, 1, 1},
    {"Command2", "→", IdoKbn::Lfdsp, &Form3d::lfdsp, 1, 2},
    {"Command17", "＼", IdoKbn::Dwdsp, &Form3d::dwdsprr, 2, 0},
    {"Command3", "↓", IdoKbn::Updsp, &Form3d::updsp, 2, 1},
    {"Command18", "／", IdoKbn::Dwdsp, &Form3d::dwdspss, 2, 2},
};

// The model moves against the arrow, as if the viewer went the arrow's way: "→" calls dwdsp2,
// which moves the model by -1 in x per time unit.
const PadPlace MovingPad[] = {
    {"Command6", "↑", IdoKbn::Lfdsp2, &Form3d::lfdsp2, 0, 1},
    {"Command7", "←", IdoKbn::Updsp2, &Form3d::updsp2, 1, 0},
    {"Command14", "■", 0, nullptr, 1, 1},
    {"Command8", "→", IdoKbn::Dwdsp2, &Form3d::dwdsp2, 1, 2},
    {"Command9", "↓", IdoKbn::Ridsp2, &Form3d::ridsp2, 2, 1},
};

}  // namespace

// The view is kept in a QPointer, which turns null when the window is destroyed; main is a plain
// reference and must outlive the panel.
Form3dmenu::Form3dmenu(MDIKForm& main, Form3d& view, QWidget* parent) : QWidget(parent), main_(main), view_(&view) {
    setObjectName(QStringLiteral("Form3dmenu"));
    setWindowTitle(QStringLiteral("Form3dmenu"));
    setFont(ui::gothicFont(9));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);
    // Without this a child widget does not paint the Window colour set above.
    setAutoFillBackground(true);

    command1_ = new QPushButton(QStringLiteral("3D表示"));
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, [this] { reportFailures([this] { Command1_Click(); }); });

    label1_ = new QLabel(QStringLiteral("移動速度"));
    label1_->setObjectName(QStringLiteral("Label1"));
    combo1_ = new QComboBox;
    combo1_->setObjectName(QStringLiteral("Combo1"));
    for (int item = 1; item <= 9; ++item) combo1_->addItem(QString::number(item));
    // Both radio buttons end up with the panel as parent, which makes them exclusive: checking one
    // clears the other, so turnsBuilding needs to look at the first only.
    turnBuilding_ = new QRadioButton(QStringLiteral("建物回転"));
    turnBuilding_->setObjectName(QStringLiteral("Option1_0"));
    turnView_ = new QRadioButton(QStringLiteral("視点回転"));
    turnView_->setObjectName(QStringLiteral("Option1_1"));
    turnBuilding_->setChecked(true);

    QWidget* frame1 = createPad("Frame1", QStringLiteral("回転"), TurningPad);
    QWidget* frame2 = createPad("Frame2", QStringLiteral("並行移動"), MovingPad);
    QPushButton* command10 = motionButton("Command10", QStringLiteral("前進"), IdoKbn::Lfdsp3, &Form3d::lfdsp3);
    QPushButton* command15 = stopButton("Command15", QStringLiteral("停止"));
    QPushButton* command11 = motionButton("Command11", QStringLiteral("後退"), IdoKbn::Ridsp3, &Form3d::ridsp3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(60), ui::twips(60), ui::twips(60), ui::twips(60));
    // The widgets were made without a parent; addWidget gives them to the panel, which then owns
    // them. The list order is the order from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{command1_, label1_, combo1_, turnBuilding_, turnView_, frame1,
                                                      frame2, command10, command15, command11})
        layout->addWidget(w);
    layout->addStretch(1);

    // Loading: the motion controls wait for the first build; "3D表示" stays.
    motionControls_ = {frame1, frame2, command10, command11, command15, label1_, combo1_, turnBuilding_, turnView_};
    // Hiding a pad's frame hides the buttons inside it, so the pads' own buttons need no entry in
    // the list.
    for (QWidget* w : motionControls_) w->hide();
    // Must agree with StartSpeed: 5 / 100 is the 0.05 that Form3d uses while it has no panel.
    combo1_->setCurrentText(QStringLiteral("5"));
}

// Returns a frame without a parent, which the caller has to place in a layout. The buttons become
// the frame's children through its grid.
QWidget* Form3dmenu::createPad(const char* name, const QString& caption, std::span<const PadPlace> places) {
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(frame);
    // Narrow margins: three buttons fill the panel's width.
    grid->setContentsMargins(ui::twips(30), ui::twips(30), ui::twips(30), ui::twips(30));
    grid->setSpacing(1);
    for (const PadPlace& p : places) {
        const QString text = QString::fromUtf8(p.caption);
        // A null member selects the stop button, and the entry's code is then not read.
        QPushButton* b = p.member ? motionButton(p.name, text, p.code, p.member) : stopButton(p.name, text);
        b->setFixedSize(ui::twips(PadButtonTwips), ui::twips(PadButtonTwips));
        grid->addWidget(b, p.row, p.column);
    }
    return frame;
}

QPushButton* Form3dmenu::motionButton(const char* name, const QString& caption, vb::Integer code, Member member) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // The code and the member are captured by value because the click comes long after this call
    // has returned.
    connect(button, &QPushButton::clicked, this,
            [this, code, member] { reportFailures([&] { startMotion(code, member); }); });
    return button;
}

QPushButton* Form3dmenu::stopButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [this] { reportFailures([this] { stopMotion(); }); });
    return button;
}

void Form3dmenu::startMotion(vb::Integer code, Member member) {
    // A released scene has nothing to move.
    if (!viewOpen()) return;
    Shared& s = shared();
    // IdoKbn holds the code of the running motion and AnimaKill puts it back to 0, so an equal
    // code means a second click on a motion under way.
    if (s.IdoKbn == code) {
        view_->AnimaKill();
        return;
    }
    // Recorded before the loop starts, because a click handled during the loop is compared with
    // this value.
    s.IdoKbn = code;
    (view_.data()->*member)();
    // "閉じる" stays usable during the motion: it stops the loop and closes.
    const ViewHold hold(main_);
    view_->bbb();
}

void Form3dmenu::stopMotion() {
    if (viewOpen()) view_->AnimaKill();
}

// Both tests are needed: a closed view can stay in memory while a ViewHold exists, so a non-null
// pointer alone does not mean an open window.
bool Form3dmenu::viewOpen() const { return view_ && !view_->isClosed(); }

// The list offers 1 to 9, giving 0.01 to 0.09. Form3d::turn reads the value as it sets the
// rotation, so a new choice does not alter a turn already running.
double Form3dmenu::speed() const { return combo1_->currentText().toDouble() / 100.0; }

bool Form3dmenu::turnsBuilding() const { return turnBuilding_->isChecked(); }

void Form3dmenu::showMotionControls() {
    for (QWidget* w : motionControls_) w->show();
    // The panel keeps the height its controls need, rather than the pads being
    // squeezed over their own buttons; in a low main window the client area scrolls.
    QWidget* frame = parentWidget();
    // Measured after the controls are shown, because a layout leaves hidden widgets out of its
    // minimum size.
    const int needed = minimumSizeHint().height();
    if (frame && frame->height() < needed) frame->resize(frame->width(), needed);
}

void Form3dmenu::closeEvent(QCloseEvent* event) {
    if (askToEnd(ExitTitle::ViewWindow, this) == ExitAnswer::Refused)
        event->ignore();
    else
        event->accept();
}
