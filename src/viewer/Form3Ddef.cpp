/*
 * Builds the dialog's controls and wires its two working buttons. The constructor makes the twelve
 * swatches first, because the frame builders pick them from swatches_ by row, and a swatch row is
 * also the ColTbl row it shows. Each builder returns a frame and leaves its controls in the
 * members, which load() fills and confirm() reads back. Widgets are created without a parent and
 * get their owner when a layout takes them in, so a control made here also has to be placed.
 */
#include "viewer/Form3Ddef.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"
#include "viewer/ColorSwatch.h"

namespace {

// One entry for each pass of the loop in storeyBoxes; the text is read as UTF-8, since Latin-1
// would break the full-width characters.
const char* const StoreyCaptions[] = {"１Ｆ", "２Ｆ", "３Ｆ", "４Ｆ", "５Ｆ"};

QCheckBox* checkBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QRadioButton* option(const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}

// A group of the five storey boxes "１Ｆ" .. "５Ｆ", named prefix_0 .. prefix_4.
QGroupBox* storeyBoxes(const char* prefix, std::array<QCheckBox*, 5>& boxes) {
    auto* group = new QGroupBox(QStringLiteral("表示"));
    auto* row = new QHBoxLayout(group);
    for (int i = 0; i < 5; ++i) {
        // For "Check1" and i = 2 this gives the name Check1_2 and the caption "３Ｆ". load() and
        // confirm() use the same zero-based index for the storey.
        boxes[static_cast<std::size_t>(i)] =
            checkBox(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i), QString::fromUtf8(StoreyCaptions[i]));
        row->addWidget(boxes[static_cast<std::size_t>(i)]);
    }
    return group;
}

// One pair of exclusive options, named prefix_0 and prefix_1.
void optionPair(QWidget* owner, const char* prefix, const QString& first, const QString& second,
                std::array<QRadioButton*, 2>& pair) {
    pair[0] = option(QStringLiteral("%1_0").arg(QLatin1String(prefix)), first);
    pair[1] = option(QStringLiteral("%1_1").arg(QLatin1String(prefix)), second);
    // A button group is exclusive by default and limits that to its own members, so two pairs do
    // not clear each other even under one parent. It is no widget and takes no place in a layout;
    // owner deletes it.
    auto* group = new QButtonGroup(owner);
    group->addButton(pair[0]);
    group->addButton(pair[1]);
}

}  // namespace

Form3Ddef::Form3Ddef(QWidget& mainWindow) : QDialog(&mainWindow) {
    setObjectName(QStringLiteral("Form3Ddef"));
    setWindowTitle(QStringLiteral("３Ｄ－ＣＧ設定"));
    setFont(ui::gothicFont(9));
    // Has to run before the frame builders, as swatches_ holds null pointers until then. The
    // builders use rows 0 to 11 once each, so every swatch finds a place in a layout.
    for (int i = 0; i < 12; ++i) {
        auto* swatch = new ColorSwatch;
        swatch->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        swatch->setFixedSize(ui::twips(600), ui::twips(300));
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(createRoofFrame(), 0, 0);
    grid->addWidget(createWallFrame(), 1, 0);
    grid->addWidget(createFittingFrame(), 0, 1);
    grid->addWidget(createOtherSettings(), 1, 1);
    grid->addWidget(createButtons(), 2, 0, 1, 2);
    // Only a button that already belongs to the dialog can be its default;
    // Return and keypad Enter then start the build from any control.
    start_->setDefault(true);

    // Needs the controls to exist, and comes before adjustSize() so that the boxes it hides for
    // missing storeys take no room.
    load();
    adjustSize();
    const QRect over = mainWindow.frameGeometry();
    // Half the spare width goes to the left: a main window at x = 100 and 1000 wide puts a dialog
    // 400 wide at 400. A dialog wider than the window gets a negative offset and sticks out on
    // both sides.
    move(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
}

// Moves the existing swatch of that row into a new line, so a row may be used only once; a second
// call would take the swatch away from the first line. The stretch keeps the swatch at the right
// end. An empty caption adds no label.
QWidget* Form3Ddef::swatchRow(const QString& caption, int row) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) layout->addWidget(new QLabel(caption));
    layout->addStretch(1);
    layout->addWidget(swatches_[static_cast<std::size_t>(row)]);
    return line;
}

QWidget* Form3Ddef::createRoofFrame() {
    auto* frame = new QGroupBox(QStringLiteral("屋根"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(storeyBoxes("Check1", check1_));
    auto* colours = new QGroupBox(QStringLiteral("色"));
    auto* row = new QHBoxLayout(colours);
    row->addWidget(swatchRow(QStringLiteral("表面"), 0));
    row->addWidget(swatchRow(QStringLiteral("側面"), 1));
    row->addWidget(swatchRow(QStringLiteral("裏面"), 2));
    layout->addWidget(colours);
    return frame;
}

QWidget* Form3Ddef::createWallFrame() {
    auto* frame = new QGroupBox(QStringLiteral("壁・柱"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(storeyBoxes("Check2", check2_));

    // Index 0 means walls and index 1 pillars; load() and confirm() rely on this order.
    optionPair(frame, "Option2", QStringLiteral("壁表示"), QStringLiteral("柱表示"), option2_);
    auto* drawing = new QHBoxLayout;
    drawing->addWidget(option2_[0]);
    drawing->addWidget(option2_[1]);
    layout->addLayout(drawing);

    auto* limit = new QGroupBox(QStringLiteral("上限位置"));
    // Index 0 is the beam height, stored as 0 in SetVal(15), and index 1 the roof, stored as 1.
    optionPair(limit, "Option1", QStringLiteral("桁高"), QStringLiteral("屋根"), option1_);
    auto* limitRow = new QHBoxLayout(limit);
    limitRow->addWidget(option1_[0]);
    limitRow->addWidget(option1_[1]);
    layout->addWidget(limit);

    auto* colours = new QGroupBox(QStringLiteral("色"));
    auto* row = new QHBoxLayout(colours);
    row->addWidget(swatchRow(QStringLiteral("壁"), 3));
    row->addWidget(swatchRow(QStringLiteral("柱"), 4));
    layout->addWidget(colours);
    return frame;
}

QSlider* Form3Ddef::createSlider(const char* name) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 10);
    // The default page step of 10 would jump the whole range with one click in the groove.
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setMinimumWidth(ui::twips(1800));
    return slider;
}

QWidget* Form3Ddef::createFittingFrame() {
    auto* frame = new QGroupBox(QStringLiteral("建具"));
    auto* layout = new QGridLayout(frame);
    check4_ = checkBox(QStringLiteral("Check4"), QStringLiteral("外部建具"));
    check5_ = checkBox(QStringLiteral("Check5"), QStringLiteral("内部建具"));
    check7_ = checkBox(QStringLiteral("Check7"), QStringLiteral("雨戸"));
    layout->addWidget(check4_, 0, 0);
    layout->addWidget(swatchRow({}, 8), 0, 1);
    layout->addWidget(check5_, 1, 0);
    layout->addWidget(swatchRow({}, 9), 1, 1);
    layout->addWidget(check7_, 2, 0);

    // Each glass row runs from "透明" (0, clear) to "不透明" (10, opaque).
    auto* glass = new QGroupBox(QStringLiteral("ガラス"));
    auto* rows = new QGridLayout(glass);
    slider1_ = createSlider("Slider1");
    slider2_ = createSlider("Slider2");
    const std::pair<const char*, QSlider*> glassRows[] = {{"ﾃｸｽﾁｬ無し", slider1_}, {"ﾃｸｽﾁｬ有り", slider2_}};
    for (int r = 0; r < 2; ++r) {
        rows->addWidget(new QLabel(QString::fromUtf8(glassRows[r].first)), r, 0);
        rows->addWidget(new QLabel(QStringLiteral("透明")), r, 1);
        rows->addWidget(glassRows[r].second, r, 2);
        rows->addWidget(new QLabel(QStringLiteral("不透明")), r, 3);
        // Row 0 takes swatch 10 for glass without texture and row 1 swatch 11 for glass with
        // texture; swapping the pairs in glassRows would give each slider the other's colour.
        rows->addWidget(swatches_[static_cast<std::size_t>(10 + r)], r, 4);
    }
    layout->addWidget(glass, 3, 0, 1, 2);
    return frame;
}

QWidget* Form3Ddef::createOtherSettings() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    check3_ = checkBox(QStringLiteral("Check3"), QStringLiteral("天井を付ける"));
    check8_ = checkBox(QStringLiteral("Check8"), QStringLiteral("什器を表示する"));
    check6_ = checkBox(QStringLiteral("Check6"), QStringLiteral("表示位置を保持する"));
    layout->addWidget(check3_);
    layout->addWidget(check8_);
    layout->addWidget(swatchRow(QStringLiteral("什器色"), 5));
    layout->addWidget(swatchRow(QStringLiteral("地面色"), 6));
    layout->addWidget(swatchRow(QStringLiteral("背景色"), 7));
    // load() shows this box only when DspPosFlg is 1.
    layout->addWidget(check6_);
    layout->addStretch(1);
    return box;
}

QWidget* Form3Ddef::createButtons() {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    // Kept in their places for later versions; they do nothing.
    for (const char* caption : {"ﾃｸｽﾁｬ設定", "設定保存", "初期値"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setEnabled(false);
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    start_ = new QPushButton(QStringLiteral("開　　始"));
    // A focused "中　　止" takes Return, as a focused button does; from
    // anywhere else Return goes to "開　　始".
    auto* stop = new QPushButton(QStringLiteral("中　　止"));
    connect(start_, &QPushButton::clicked, this, &Form3Ddef::confirm);
    connect(stop, &QPushButton::clicked, this, &Form3Ddef::reject);
    layout->addWidget(start_);
    layout->addWidget(stop);
    return bar;
}
