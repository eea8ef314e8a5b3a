/*
 * Checks the error box: its text, buttons and icon, the number it returns for the user's answer,
 * and its effect on the mouse pointer and the main window. ErrMsg blocks until its box is closed,
 * so a test first starts a timer-driven helper that finds the box from inside the box's own event
 * loop, records it and answers it. The recorded state is compared after ErrMsg has returned.
 */
#include "shell/ErrMsg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/Pointer.h"

// Qt's font lookup leaves fontconfig's caches allocated at exit, which the
// leak checker of a sanitizer build would report; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// What the box showed.
struct Shown {
    // Stays false when no box came up, which tells that case from a box with empty contents.
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool applicationModal = false;
};

// Waits for the next modal message box, notes what it shows and clicks `click`
// (the box's first button when it has no such button, so that no test hangs;
// NoButton presses Escape instead).
class BoxAnswerer : public QObject {
public:
    // Has to be constructed before the box opens, because the thread is then held in the modal
    // loop, where the timer still fires.
    explicit BoxAnswerer(QMessageBox::StandardButton click) : click_(click) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start(5);
    }
    Shown shown;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is up yet, so the timer tries again 5 ms later.
        if (!box) return;
        // Stopped before the answer is given, so one helper answers one box and does not click
        // twice while the box is closing.
        timer_.stop();
        shown.found = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.buttons = box->standardButtons();
        // A box need not have a default button, and the field then keeps NoButton.
        if (auto* def = box->defaultButton()) shown.defaultButton = box->standardButton(def);
        shown.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (click_ == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        QAbstractButton* button = box->button(click_);
        if (!button) button = box->buttons().value(0);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QMessageBox::StandardButton click_;
    QTimer timer_;
};

class ErrMsgTest : public ::testing::Test {
protected:
    // QApplication keeps references to argc and argv, so they are static to outlive this function.
    // The application is created once and left in place, since a process may have just one at a
    // time.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "errmsg_tests";
        static char* argv[] = {name, nullptr};
        if (!qApp) new QApplication(argc, argv);
    }
    // The pointer belongs to the whole application, so a test that changed it must not pass it on
    // to the next.
    void TearDown() override { ui::setScreenPointer(ui::PointerKind::Default); }

    // Shows the box for `number`, answering it with `click`.
    int errMsg(std::int32_t number, QMessageBox::StandardButton click, Shown* shown = nullptr) {
        BoxAnswerer answerer(click);
        // Returns once the helper has closed the box, so its record is complete from here on.
        const int answer = ErrMsg(number);
        EXPECT_TRUE(answerer.shown.found);
        if (shown) *shown = answerer.shown;
        return answer;
    }
};

constexpr auto AbortRetryIgnore = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
constexpr auto RetryCancel = QMessageBox::Retry | QMessageBox::Cancel;

TEST_F(ErrMsgTest, ShowsTheMessageAndMapsTheAnswer) {
    const QString data = "データに間違いがあります。データの内容を確認して下さい。";
    const QString memory = "メモリまたはテンポラリ領域が不足しています｡";
    const QString notReady = "ディスク・デバイスが準備されていません｡";
    // The answer is 0 for Abort, Cancel and OK, 1 for Retry and 2 for Ignore. Boxes with a choice
    // end their text in a bare line break, while those with just OK add the error number. That
    // number has a leading blank in place of a plus sign, so 76 follows two spaces and -2147221504
    // follows one. Numbers without a message of their own, such as 9, show the code line alone.
    const struct {
        std::int32_t number;
        QMessageBox::StandardButton click;
        QString text;
        QMessageBox::StandardButtons buttons;
        int answer;
    } cases[] = {
        {57, QMessageBox::Abort, "デバイス I/O エラーです。\r\n", AbortRetryIgnore, 0},
        {57, QMessageBox::Retry, "デバイス I/O エラーです。\r\n", AbortRetryIgnore, 1},
        {57, QMessageBox::Ignore, "デバイス I/O エラーです。\r\n", AbortRetryIgnore, 2},
        {31036, QMessageBox::Ignore, "ファイルへの書き込み中にエラーが発生しました｡\r\n", AbortRetryIgnore, 2},
        {31037, QMessageBox::Retry, "ファイルの読み込み中にエラーが発生しました｡\r\n", AbortRetryIgnore, 1},
        {61, QMessageBox::Retry, "ディスクの空き容量が不足しています｡\r\n", RetryCancel, 1},
        {61, QMessageBox::Cancel, "ディスクの空き容量が不足しています｡\r\n", RetryCancel, 0},
        {68, QMessageBox::Cancel, notReady + "\r\n", RetryCancel, 0},
        {71, QMessageBox::Retry, notReady + "\r\n", RetryCancel, 1},
        {70, QMessageBox::Cancel, "書き込みできません｡\r\n", RetryCancel, 0},
        {76, QMessageBox::Ok, "指定されたパスが存在しないか、不正です。\r\nエラーコード =  76", QMessageBox::Ok, 0},
        {6, QMessageBox::Ok, data + "\r\nエラーコード =  6", QMessageBox::Ok, 0},
        {11, QMessageBox::Ok, data + "\r\nエラーコード =  11", QMessageBox::Ok, 0},
        {7, QMessageBox::Ok, memory + "\r\nエラーコード =  7", QMessageBox::Ok, 0},
        {14, QMessageBox::Ok, memory + "\r\nエラーコード =  14", QMessageBox::Ok, 0},
        {28, QMessageBox::Ok, memory + "\r\nエラーコード =  28", QMessageBox::Ok, 0},
        {322, QMessageBox::Ok, memory + "\r\nエラーコード =  322", QMessageBox::Ok, 0},
        {735, QMessageBox::Ok, memory + "\r\nエラーコード =  735", QMessageBox::Ok, 0},
        {31001, QMessageBox::Ok, memory + "\r\nエラーコード =  31001", QMessageBox::Ok, 0},
        {52, QMessageBox::Ok, "ファイル名に誤りがあります。確認して下さい。\r\nエラーコード =  52", QMessageBox::Ok, 0},
        {53, QMessageBox::Ok, "ファイルまたはプログラムが見つかりません。\r\nエラーコード =  53", QMessageBox::Ok, 0},
        {62, QMessageBox::Ok, "ファイルにこれ以上データがありません｡\r\nエラーコード =  62", QMessageBox::Ok, 0},
        {9, QMessageBox::Ok, "\r\nエラーコード =  9", QMessageBox::Ok, 0},
        {0, QMessageBox::Ok, "\r\nエラーコード =  0", QMessageBox::Ok, 0},
        {-2147221504, QMessageBox::Ok, "\r\nエラーコード = -2147221504", QMessageBox::Ok, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << " answered " << c.click);
        Shown shown;
        EXPECT_EQ(errMsg(c.number, c.click, &shown), c.answer);
        EXPECT_EQ(shown.title, "エラー確認");
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_TRUE(shown.applicationModal);
        const bool ok = c.buttons == QMessageBox::Ok;
        EXPECT_EQ(shown.icon, ok ? QMessageBox::Critical : QMessageBox::Warning);
        // The default button is checked for the three-button box alone.
        if (c.buttons == AbortRetryIgnore) {
            EXPECT_EQ(shown.defaultButton, QMessageBox::Retry);
        }
    }
}

// The pointer is read after the box has closed, so the change from the hourglass is expected to
// last. Other pointers must come back as they were.
TEST_F(ErrMsgTest, AnHourglassGetsTheArrowBesideIt) {
    const std::pair<ui::PointerKind, ui::PointerKind> cases[] = {
        {ui::PointerKind::Hourglass, ui::PointerKind::ArrowHourglass},
        {ui::PointerKind::Arrow, ui::PointerKind::Arrow},
        {ui::PointerKind::Default, ui::PointerKind::Default},
    };
    for (const auto& [before, after] : cases) {
        ui::setScreenPointer(before);
        errMsg(53, QMessageBox::Ok);
        EXPECT_EQ(ui::screenPointer(), after);
    }
}

TEST_F(ErrMsgTest, TheMainWindowIsEnabledAfterwards) {
    QMainWindow window;
    window.show();
    // Disabled on purpose, so that an enabled window afterwards can only be the work of ErrMsg,
    // which is given no window and has to find it.
    window.setEnabled(false);
    EXPECT_EQ(errMsg(57, QMessageBox::Abort), 0);
    EXPECT_TRUE(window.isEnabled());
}

// Escape must count as the answer 0 for each of the three button sets, even where Retry is the
// default button.
TEST_F(ErrMsgTest, EscapeNeverAnswersIgnoreOrRetry) {
    EXPECT_EQ(errMsg(57, QMessageBox::NoButton), 0);
    EXPECT_EQ(errMsg(61, QMessageBox::NoButton), 0);
    EXPECT_EQ(errMsg(76, QMessageBox::NoButton), 0);
}

}  // namespace
