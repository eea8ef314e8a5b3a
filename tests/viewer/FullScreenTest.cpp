// Full-screen mode on the real 3D window: a frameless window over the screen
// shows the model at the requested size, and the window takes it back.

#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include "ViewerFixture.h"
#include "platform/rm/Device.h"
#include "platform/rm/Viewport.h"

namespace {

// The refusal test compares the message box text with this whole string, so a new wording in the
// program needs the same change here.
const QString ToFullFailed = QStringLiteral("フルスクリーン・モードへの切り替えに失敗しました");

// Accepts a band instead of pure red: (230, 10, 10) counts, (255, 60, 0) does not.
bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50; }

}  // namespace

// Every test starts from a view that is already open and built, then drives the full-screen calls
// directly through dx(). The outcome is read back from three places: the view, its full-screen
// window, and the device and viewport sizes.
class FullScreenTest : public ViewerFixture {
protected:
    void SetUp() override {
        ViewerFixture::SetUp();
        openView(Start);
        // Taken from the screen the view stands on, so the view must be open first. The tests
        // derive their modes from it and hold for whatever screen size they run on.
        screen = view()->screen()->geometry();
    }
    Dx7D3drmSupport& dx() const { return view()->build().DxSup(); }
    // False both when there is no full-screen window and when there is one that is hidden.
    bool fullScreenShown() const { return view()->fullScreenView() && view()->fullScreenView()->isVisible(); }
    // Device and viewport are checked together because a switch has to resize both.
    void expectDeviceSize(QSize size) const {
        EXPECT_EQ(dx().Device()->width(), size.width());
        EXPECT_EQ(dx().Device()->height(), size.height());
        EXPECT_EQ(dx().Viewport()->width(), size.width());
        EXPECT_EQ(dx().Viewport()->height(), size.height());
    }

    QRect screen;
};

TEST_F(FullScreenTest, SwitchToFullShowsTheModelOverTheScreenAndSwitchToNormalGivesItBack) {
    const QRect placed = view()->geometry();
    // Half the screen each way makes the picture smaller than its window: on a 1920 by 1080 screen
    // the mode is 960 by 540 while the window still covers 1920 by 1080.
    const QSize mode(screen.width() / 2, screen.height() / 2);
    ASSERT_TRUE(dx().SwitchToFull(mode.width(), mode.height(), 32));
    ASSERT_TRUE(fullScreenShown());
    // The QPointer turns null if the switch back destroys the window, so the later check can
    // accept a window that is gone as well as one that is hidden.
    const QPointer<FullScreenView> full = view()->fullScreenView();
    EXPECT_TRUE(full->isWindow());
    EXPECT_TRUE(full->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(full->geometry(), screen);
    expectDeviceSize(mode);
    ASSERT_EQ(full->picture().size(), mode);
    EXPECT_TRUE(isRed(full->picture().pixel(mode.width() / 2, mode.height() / 2))) << "the box in the middle";
    // The picture is indexed in mode units, the grabbed window in screen units: on 1920 by 1080
    // the two middles are (480, 270) and (960, 540).
    const QImage onScreen = full->grab().toImage();
    EXPECT_TRUE(isRed(onScreen.pixel(screen.width() / 2, screen.height() / 2)));

    // Text goes over the picture at the picture's own pixel positions.
    dx().SetForeColor(0x00FF00);
    dx().SetFont({"Noto Sans CJK JP", 12, true, false});
    dx().DrawText(4, 4, "速度", false);
    dx().Flip();
    // Counts strongly green pixels in the 60 by 30 corner that holds the text drawn from (4, 4).
    // Glyph edges blended with the picture may fall below the limit, so a handful above 10 is
    // enough.
    int green = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) green += qGreen(full->picture().pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(green, 10);

    ASSERT_TRUE(dx().SwitchToNormal());
    EXPECT_TRUE(!full || !full->isVisible());
    EXPECT_FALSE(dx().IsFullScreen());
    EXPECT_EQ(view()->geometry(), placed);
    expectDeviceSize(view()->size());
    EXPECT_TRUE(view()->isVisible());
}

TEST_F(FullScreenTest, AModeLargerThanTheScreenOrOfADepthNotDrawnIsRefused) {
    // A refused mode must leave the device at the size it had in the window, so the size is taken
    // before the first attempt.
    const QSize before = view()->size();
    const struct {
        const char* what;
        int width, height, depth;
    } cases[] = {
        {"wider than the screen", screen.width() + 1, 100, 32},
        {"taller than the screen", 100, screen.height() + 1, 32},
        {"16-bit colour", 100, 100, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer has to be registered before the call, because the message box is modal and
        // SwitchToFull returns only after it is closed.
        ModalScript script;
        ModalScript::Seen seen;
        script.answer(QMessageBox::Ok, &seen);
        EXPECT_FALSE(dx().SwitchToFull(c.width, c.height, c.depth));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(seen.text, ToFullFailed);
        EXPECT_FALSE(fullScreenShown());
        EXPECT_FALSE(dx().IsFullScreen());
        expectDeviceSize(before);
    }
}

TEST_F(FullScreenTest, InitFullSetsUpOverTheScreenAndQuitPutsTheWindowBack) {
    const QRect placed = view()->geometry();
    // Colour depth 24 is accepted here, while the refusal test expects 16 to be turned down.
    ASSERT_TRUE(dx().InitFull(view(), screen.width(), screen.height(), 24, rm::RgbDeviceKind));
    EXPECT_TRUE(fullScreenShown());
    expectDeviceSize(screen.size());
    dx().Render(0);
    EXPECT_EQ(view()->fullScreenView()->picture().size(), screen.size());
    // Quit is called straight from full-screen mode, with no SwitchToNormal before it, so it has
    // to restore the window itself.
    dx().Quit();
    EXPECT_FALSE(fullScreenShown());
    EXPECT_EQ(view()->geometry(), placed);
}

TEST_F(FullScreenTest, ClosingTheFullScreenWindowAsksAsThe3DWindowDoes) {
    ASSERT_TRUE(dx().SwitchToFull(screen.width(), screen.height(), 32));
    ModalScript script;
    ModalScript::Seen seen;
    // Answering No must cancel the close: the window stays visible and the full-screen state stays
    // set.
    script.answer(QMessageBox::No, &seen);
    view()->fullScreenView()->close();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.text, QStringLiteral("終了してよろしいですか？"));
    EXPECT_TRUE(fullScreenShown());
    EXPECT_TRUE(dx().IsFullScreen());
}
