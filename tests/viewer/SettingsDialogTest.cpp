// The settings dialog: what it shows of the shared settings, what "開　　始"
// writes back and what "中　　止" leaves alone.

#include <QCheckBox>
#include <QColorDialog>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "ViewerFixture.h"
#include "shell/Shared.h"
#include "viewer/ColorSwatch.h"
#include "viewer/Form3Ddef.h"

namespace {

// The chooser answers with `color`, or is cancelled when it is not valid.
ModalScript::Step choose(QColor color) {
    // The colour is captured by value, because the step runs later, when the chooser has opened.
    return [color](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(chooser, nullptr);
        // A default QColor is invalid, so choose(QColor()) stands for a user who cancels.
        if (!color.isValid()) return chooser->reject();
        chooser->setCurrentColor(color);
        chooser->accept();
    };
}

}  // namespace

// The dialog takes its values from the shared settings when it is constructed. A test that changes
// a setting first must therefore make a new dialog, as several below do.
class SettingsDialogTest : public ViewerFixture {
protected:
    void SetUp() override {
        ViewerFixture::SetUp();
        Shared& s = shared();
        // Two storeys, the second without rooms.
        s.KaiTaka(9) = 2;
        // The count stands one above the number of rooms: 3 means two rooms, 1 means none.
        s.HeyaCnt(1) = 3;
        s.HeyaCnt(2) = 1;
        s.SetVal(2) = 1;  // roof of storey 3: hidden, and must come back as it was
        s.SetVal(7) = 0;  // storey 3
        // Exactly 128 steps of 255, a value that must survive the way through the dialog
        // unchanged.
        s.ColTbl(3, 0) = 128.0f / 255.0f;
        s.ColTbl(3, 1) = 0.3f;  // 76.5 steps: rounds to the even 76
        s.ColTbl(3, 2) = 1.0f;
        s.ColTbl(4, 1) = 0.72f;  // 183.6 steps: rounds up to 184
        dialog = std::make_unique<Form3Ddef>(*window_);
    }
    // The dialog goes before its main window.
    void TearDown() override {
        // The dialog was made with a reference to the main window, which the base class takes
        // down.
        dialog.reset();
        ViewerFixture::TearDown();
    }
    // Finds check boxes unless another type is named. A missing control is recorded as a failure
    // and null is returned, so a caller that uses the result goes no further.
    template <typename T = QCheckBox>
    T* control(const char* name) const {
        T* c = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(const QString& caption) const {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == caption) return b->click();
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // The two steps are used up in the order of the clicks: Picture1_5 gets (10, 20, 30), and the
    // chooser of Picture1_6 is cancelled, which must leave its colour alone.
    void pickColours() {
        ModalScript script;
        script.then(choose(QColor(10, 20, 30))).then(choose(QColor()));
        control<QPushButton>("Picture1_5")->click();
        control<QPushButton>("Picture1_6")->click();
        EXPECT_TRUE(script.done());
    }

    // Assigning a new dialog constructs it before the old one is destroyed, so two exist for a
    // moment.
    std::unique_ptr<Form3Ddef> dialog;
};

// Check1_ and Check2_ have a box per storey, counted from 0. With two storeys the boxes from index
// 2 on are hidden, and index 1 is disabled because that storey has no rooms.
TEST_F(SettingsDialogTest, ShowsTheSettingsWithTheBoxesOfMissingStoreysHiddenOrDisabled) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("３Ｄ－ＣＧ設定"));
    for (const char* prefix : {"Check1_", "Check2_"}) {
        for (int i = 0; i < 5; ++i) {
            const QCheckBox* box = control((prefix + std::to_string(i)).c_str());
            SCOPED_TRACE(box->objectName().toStdString());
            // The dialog is not shown in this test, so isVisible() would be false for every box.
            // isHidden() tells whether the box itself was hidden.
            EXPECT_EQ(box->isHidden(), i >= 2);
            EXPECT_EQ(box->isEnabled(), i != 1);
            // Every box is ticked except Check2_2, which follows SetVal(7) = 0. Character 5 of the
            // prefix is the digit that tells the two rows apart.
            EXPECT_TRUE(box->isChecked() || (prefix[5] == '2' && i == 2));
        }
    }
    EXPECT_FALSE(control("Check3")->isChecked());
    EXPECT_TRUE(control("Check4")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option2_0")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option1_1")->isChecked());
    EXPECT_EQ(control<QSlider>("Slider1")->value(), 6);
    EXPECT_EQ(control<QSlider>("Slider2")->value(), 8);
    EXPECT_TRUE(control("Check6")->isChecked());
    EXPECT_TRUE(control("Check6")->isHidden());
    // Each disabled button with one of the captions adds 1, so 3 stands for all three captions.
    int disabled = 0;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        for (const char* caption : {"ﾃｸｽﾁｬ設定", "設定保存", "初期値"})
            disabled += b->text() == QString::fromUtf8(caption) && !b->isEnabled();
    EXPECT_EQ(disabled, 3);
}

// Changes controls of every type, presses the start button and reads the shared settings back. The
// dialog is never executed: the click alone must write the values and set the result.
TEST_F(SettingsDialogTest, StartWritesEveryControlBackAndConfirms) {
    Shared& s = shared();
    s.DspPosFlg = 1;
    // Made again because the dialog from SetUp was constructed while DspPosFlg had its old value,
    // and Check6 is offered when the flag is 1.
    dialog = std::make_unique<Form3Ddef>(*window_);
    EXPECT_FALSE(control("Check6")->isHidden());
    control("Check1_0")->setChecked(false);
    control("Check3")->setChecked(true);
    control("Check7")->setChecked(false);
    control("Check8")->setChecked(false);
    control("Check6")->setChecked(false);
    control<QRadioButton>("Option2_1")->setChecked(true);
    control<QRadioButton>("Option1_0")->setChecked(true);
    // The two sliders go to different values, so settings swapped between them would be noticed.
    control<QSlider>("Slider1")->setValue(0);
    control<QSlider>("Slider2")->setValue(10);
    pickColours();
    click(Start);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(s.CgMode, 9);
    EXPECT_EQ(s.DspPosFlg, 0);
    // Index 2 and index 7 belong to storey 3, whose boxes are hidden. They must come back as SetUp
    // left them, 1 and 0.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 1}, {2, 1}, {5, 1}, {6, 1}, {7, 0}, {10, 1}, {11, 1},
                                            {12, 1}, {13, 0}, {14, 1}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 10}};
    for (const auto& [index, value] : expected) EXPECT_EQ(s.SetVal(index), value) << "SetVal " << index;
    EXPECT_FLOAT_EQ(s.ColTbl(3, 0), 128.0f / 255.0f);
    // Colours are written back in whole steps of 255: 0.3 is 76.5 steps, becomes 76 and is stored
    // as about 0.298.
    EXPECT_FLOAT_EQ(s.ColTbl(3, 1), 76.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.ColTbl(3, 2), 1.0f);
    // 0.72 is 183.6 steps, becomes 184 and is stored as about 0.7216.
    EXPECT_FLOAT_EQ(s.ColTbl(4, 1), 184.0f / 255.0f);
    // Picture1_5 stands for row 5 of the colour table, with red, green and blue in columns 0 to 2.
    EXPECT_FLOAT_EQ(s.ColTbl(5, 0), 10.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.ColTbl(5, 1), 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.ColTbl(5, 2), 30.0f / 255.0f);

    // The stored steps show again as the same channels.
    Form3Ddef again(*window_);
    auto* swatch = again.findChild<QPushButton*>(QStringLiteral("Picture1_3"));
    // 76 / 255 gives 76 again, so opening and confirming the dialog repeatedly does not make a
    // colour drift.
    EXPECT_EQ(swatch->palette().color(QPalette::Button), QColor(128, 76, 255));
}

namespace {

// A key as the user presses it: to whatever has the focus in the dialog.
ModalScript::Step press(Qt::Key key, const std::function<void(QWidget*)>& before = {}) {
    // Both arguments are copied into the step, since it runs later, inside exec().
    return [key, before](QWidget* w) {
        if (before) before(w);
        // Without a focused control the key goes to the dialog itself.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        // Qt::Key_Enter is the key on the number pad, which Qt reports together with the keypad
        // modifier.
        QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Closing the dialog after the failure lets exec() return, so one failing key does not
        // hang the rest.
        if (w->isVisible()) {
            ADD_FAILURE() << "the key left the dialog open";
            w->close();
        }
    };
}

}  // namespace

// Tries each use of the dialog with each of three keys. CgMode tells the outcome: 9 for a start, 1
// for a cancel.
TEST_F(SettingsDialogTest, ReturnAndEnterStartFromAnyControlButAButtonAndEscapeCancels) {
    // What the user did in the dialog before the key.
    const std::pair<const char*, std::function<void(QWidget*)>> uses[] = {
        {"nothing", {}},
        {"a box", [](QWidget* w) {
             auto* box = w->findChild<QCheckBox*>("Check3");
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         }},
        {"a slider", [](QWidget* w) {
             auto* slider = w->findChild<QSlider*>("Slider1");
             slider->setFocus();
             QTest::keyClick(slider, Qt::Key_Right);
         }},
        {"a colour", [](QWidget* w) {
             // A second script answers the colour chooser while the outer step is still running in
             // the settings dialog.
             ModalScript chooser;
             chooser.then(choose(QColor(1, 2, 3)));
             w->findChild<QPushButton*>("Picture1_7")->click();
         }},
        {"the cancel button's focus", [](QWidget* w) {
             for (QPushButton* b : w->findChildren<QPushButton*>())
                 if (b->text() == Cancel) b->setFocus();
         }},
    };
    for (const auto& [use, before] : uses) {
        // A focused button takes Return itself.
        const int onReturn = std::string(use) == "the cancel button's focus" ? 1 : 9;
        // Escape cancels whatever has the focus, so its expected value does not depend on the use.
        const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Return, onReturn}, {Qt::Key_Enter, onReturn}, {Qt::Key_Escape, 1}};
        for (const auto& [key, cgMode] : keys) {
            SCOPED_TRACE(std::string(use) + " then key " + std::to_string(key));
            Shared& s = shared();
            // 5 is neither outcome, so a dialog that closes without setting CgMode is noticed.
            s.CgMode = 5;
            // Set back each time, because a start in the "a box" case writes 1 here and would
            // change where the next round begins.
            s.SetVal(10) = 0;
            dialog = std::make_unique<Form3Ddef>(*window_);
            ModalScript script;
            script.then(press(key, before));
            dialog->exec();
            EXPECT_TRUE(script.done());
            EXPECT_EQ(s.CgMode, cgMode);
            // Only a start writes back what the control changed.
            if (std::string(use) == "a box") {
                EXPECT_EQ(s.SetVal(10), cgMode == 9 ? 1 : 0);
            }
        }
    }
}

// Takes a picture of a swatch without and with the focus and expects them to differ. Black and
// white are the extremes at which a mark of one fixed colour could vanish.
TEST_F(SettingsDialogTest, AFocusedSwatchShowsItsFocusOnDarkAndLightColours) {
    dialog->show();
    dialog->activateWindow();
    // The window system may report the dialog active before the application has
    // taken its activation from the main window: focus follows the latter.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
    for (const char* name : {"Picture1_6", "Picture1_7"}) {
        SCOPED_TRACE(name);
        auto* swatch = control<ColorSwatch>(name);
        // The other swatch takes the focus away, so the first picture shows this one without it.
        auto* other = control<ColorSwatch>(std::string(name) == "Picture1_6" ? "Picture1_7" : "Picture1_6");
        for (const QColor colour : {QColor(Qt::black), QColor(Qt::white)}) {
            swatch->setValue(ColorSwatch::rgb(colour.red(), colour.green(), colour.blue()));
            other->setFocus(Qt::TabFocusReason);
            const QImage unfocused = swatch->grab().toImage();
            swatch->setFocus(Qt::TabFocusReason);
            // Without the focus the two pictures would be equal for another reason, so the test
            // stops here.
            ASSERT_TRUE(swatch->hasFocus());
            EXPECT_NE(swatch->grab().toImage(), unfocused) << "no focus mark on " << colour.name().toStdString();
        }
    }
}

// Changes a box, the keep box, a slider and a colour, then leaves by the button or by the frame.
// CgMode is the one value that may differ afterwards.
TEST_F(SettingsDialogTest, CancelAndTheWindowFrameChangeNoSetting) {
    Shared& s = shared();
    s.DspPosFlg = 1;
    // A full copy taken before any dialog, so later writes to the shared settings don't reach it.
    const Shared before = s;
    for (const bool byFrame : {false, true}) {
        s.CgMode = 5;
        dialog = std::make_unique<Form3Ddef>(*window_);
        control("Check1_0")->setChecked(false);
        control("Check6")->setChecked(false);
        control<QSlider>("Slider1")->setValue(1);
        pickColours();
        if (byFrame) {
            dialog->show();
            dialog->close();
        } else {
            click(Cancel);
        }
        // Closed by its frame the dialog cancels too: no build may follow.
        EXPECT_EQ(s.CgMode, 1);
        // Compares each of the settings 0 to 19, not just the changed ones, so a stray write to
        // another index fails as well.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(s.SetVal(i), before.SetVal(i)) << i;
        for (int row = 0; row < 12; ++row)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(s.ColTbl(row, c), before.ColTbl(row, c));
        // Check6 was unticked in the dialog, yet the flag must still hold the 1 set at the start.
        EXPECT_EQ(s.DspPosFlg, 1);
    }
}
