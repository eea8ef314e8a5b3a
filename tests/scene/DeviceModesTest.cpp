/*
 * Takes one scene support object through device recreation, full-screen mode and back, and checks
 * what survives. SetUp() puts known values on the camera, viewport and device, and
 * expectViewKept() looks for them again on whatever objects are current after a change. The fake
 * window provides the sizes and refusals and records messages, pictures and texts. Failed changes
 * are judged by what they leave behind: the device, the mode and the messages.
 */
#include <memory>

#include "SceneFixture.h"
#include "platform/rm/Quality.h"
#include "platform/rm/Viewport.h"

namespace {

// Message texts are compared exactly; this one has no closing full stop, the next one does.
const std::string ToFullFailed = "フルスクリーン・モードへの切り替えに失敗しました";
const std::string ToNormalFailed = "ノーマル・ウィンドウ・モードへの切り替えに失敗しました。";

// A failed init() in SetUp() is fatal, so no test body runs without a camera, viewport and device.
struct DeviceModes : SceneFixture {
    void SetUp() override {
        ASSERT_TRUE(init());
        dx.Camera()->setPosition(nullptr, 1.0f, 2.0f, -30.0f);
        dx.Camera()->setOrientation(nullptr, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
        dx.Viewport()->setField(2.0f);
        dx.Viewport()->setFront(2.0f);
        dx.Viewport()->setBack(500.0f);
        dx.Device()->setShades(16);
    }

    // The camera and the viewport and device settings are those of SetUp.
    void expectViewKept() {
        EXPECT_EQ(dx.Camera()->position(nullptr), (rm::Vector{1.0f, 2.0f, -30.0f}));
        EXPECT_FLOAT_EQ(dx.Viewport()->field(), 2.0f);
        EXPECT_FLOAT_EQ(dx.Viewport()->front(), 2.0f);
        EXPECT_FLOAT_EQ(dx.Viewport()->back(), 500.0f);
        EXPECT_EQ(dx.Device()->shades(), 16);
        // SetUp() does not set the quality, so Gouraud has to be there without a test choosing it.
        EXPECT_EQ(dx.Device()->quality(), rm::quality::Gouraud);
    }
};

TEST_F(DeviceModes, ResizeDeviceFillsTheNewClientAreaAndKeepsTheView) {
    // The client area becomes 900 - 100 = 800 by 650 - 50 = 600, and the device must take that
    // size.
    window.rect = {100, 50, 900, 650};
    const int presentsBefore = window.presents;
    ASSERT_TRUE(dx.ResizeDevice());
    EXPECT_EQ(dx.Device()->width(), 800);
    EXPECT_EQ(dx.Viewport()->height(), 600);
    expectViewKept();
    EXPECT_EQ(window.presents, presentsBefore + 1);  // rendered with the new device
    EXPECT_EQ(window.picture.width, 800);
}

TEST_F(DeviceModes, ARecreationThatCannotBeInstalledReportsFailureAndKeepsTheOldDevice) {
    const auto before = dx.Device();
    window.rect = {100, 50, 900, 650};
    window.isClosed = true;  // the new device cannot be bound to the window any more
    EXPECT_FALSE(dx.ResizeDevice());
    EXPECT_FALSE(dx.SelectDevice(rm::RgbDeviceKind));
    EXPECT_EQ(dx.Device(), before);
    // The window is already 800 wide, so 640 shows that the old device was left untouched.
    EXPECT_EQ(dx.Device()->width(), 640);
}

TEST_F(DeviceModes, AnUnknownDeviceKindFailsAndStaysForLaterDevices) {
    const auto before = dx.Device();
    EXPECT_FALSE(dx.SelectDevice("IID_UnknownDevice"));
    EXPECT_EQ(dx.Device(), before);
    // The kind that failed is remembered, so a mere resize asks for it again and fails until a
    // known kind is selected.
    EXPECT_FALSE(dx.ResizeDevice());
    EXPECT_TRUE(dx.SelectDevice(rm::RgbDeviceKind));
    // The old device is still held by before, so a new one cannot share its address and the
    // comparison is reliable.
    EXPECT_NE(dx.Device(), before);
    expectViewKept();
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(DeviceModes, ModeMembersNeedASetUpWindow) {
    FakeSceneWindow other;
    // This object never had an init call, so each member must return false instead of raising an
    // error.
    Dx7D3drmSupport fresh(other);
    EXPECT_FALSE(fresh.SwitchToFull(640, 480, 32));
    EXPECT_FALSE(fresh.SelectDevice(rm::RgbDeviceKind));
    EXPECT_FALSE(fresh.ResizeDevice());
    EXPECT_FALSE(fresh.SwitchToNormal());
}

TEST_F(DeviceModes, FullScreenDrawsAtTheModesSizeAndGoesBackToTheWindow) {
    const scene::WindowRect windowed = window.rect;
    ASSERT_TRUE(dx.SwitchToFull(800, 600, 24));
    EXPECT_TRUE(dx.IsFullScreen());
    EXPECT_TRUE(window.fullScreen);
    // The fake window covers the whole 1280 x 1024 desktop in full-screen mode, so 800 x 600 can
    // only come from the requested mode, not from the client area.
    EXPECT_EQ(dx.Device()->width(), 800);
    EXPECT_EQ(dx.Device()->height(), 600);
    EXPECT_EQ(dx.Viewport()->width(), 800);
    EXPECT_EQ(dx.Viewport()->height(), 600);
    EXPECT_EQ(window.picture.width, 800);  // shown once switched
    EXPECT_EQ(dx.Device()->bufferCount(), 2);
    EXPECT_TRUE(dx.PrimarySurface() && dx.BackSurface());
    expectViewKept();
    // In full-screen mode a further call succeeds without looking at the size, so a change of mode
    // has to go through SwitchToNormal().
    EXPECT_TRUE(dx.SwitchToFull(1024, 768, 32));  // already there: nothing changes
    EXPECT_EQ(dx.Device()->width(), 800);

    ASSERT_TRUE(dx.SwitchToNormal());
    EXPECT_FALSE(dx.IsFullScreen());
    EXPECT_FALSE(window.fullScreen);
    EXPECT_EQ(window.rect, windowed);
    EXPECT_EQ(dx.Device()->width(), 640);
    EXPECT_EQ(dx.Device()->bufferCount(), 1);
    EXPECT_EQ(dx.PrimarySurface(), nullptr);
    expectViewKept();
    // Already windowed, so the call succeeds and does nothing.
    EXPECT_TRUE(dx.SwitchToNormal());
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(DeviceModes, AModeTheDisplayCannotTakeSwitchesBackBeforeTellingTheUser) {
    struct Case {
        const char* name;
        std::int32_t width, height, depth;
        bool refuse;
    };
    // Each case breaks one condition. The sizes 1281 and 1025 are one past the 1280 x 1024
    // desktop, and depths 8 and 16 are refused where other tests get 24 and 32 accepted.
    const Case cases[] = {
        {"8-bit colour", 640, 480, 8, false},      {"16-bit colour", 640, 480, 16, false},
        {"no size", 0, 480, 32, false},            {"wider than the screen", 1281, 480, 32, false},
        {"taller than the screen", 640, 1025, 32, false}, {"window refuses", 640, 480, 32, true},
    };
    // Nothing of a refused mode is made: when the way back first lets events
    // run, the windowed device of before is still in use.
    std::shared_ptr<rm::Device> windowed;
    int eventRuns = 0;
    // Only the first event run of a switch compares the devices; later runs are just counted.
    const auto expectNothingMade = [&] {
        if (++eventRuns == 1) {
            EXPECT_EQ(dx.Device().get(), windowed.get());
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.messages.clear();
        window.refuseFullScreen = c.refuse;
        windowed = dx.Device();
        eventRuns = 0;
        // The message must come after the last event run of the switch, so each run still has to
        // find the list empty.
        window.onEvents = [&] {
            EXPECT_TRUE(window.messages.empty());
            expectNothingMade();
        };
        EXPECT_FALSE(dx.SwitchToFull(c.width, c.height, c.depth));
        window.onEvents = nullptr;
        EXPECT_FALSE(dx.IsFullScreen());
        EXPECT_FALSE(window.fullScreen);
        EXPECT_TRUE(dx.Initialized());
        EXPECT_EQ(dx.Device()->width(), 640);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].first, ToFullFailed);
    }
    // A mode far beyond the screen makes no device of its size either (no time or memory spent on one).
    window.refuseFullScreen = false;
    windowed = dx.Device();
    eventRuns = 0;
    window.onEvents = expectNothingMade;
    EXPECT_FALSE(dx.SwitchToFull(16000, 12000, 32));
    // The count also proves that the check above ran at all; without event runs it would pass
    // unnoticed.
    EXPECT_EQ(eventRuns, 2);
    window.onEvents = nullptr;
}

TEST_F(DeviceModes, InitFullCannotGoBackToAWindowForWantOfAClipper) {
    FakeSceneWindow other;
    Dx7D3drmSupport full(other);
    // A mode of exactly the desktop's size is still accepted.
    ASSERT_TRUE(full.InitFull(&other, 1280, 1024, 32, rm::RgbDeviceKind));
    EXPECT_TRUE(full.IsFullScreen());
    EXPECT_EQ(full.Device()->width(), 1280);
    EXPECT_EQ(full.Device()->textureQuality(), rm::texture_quality::MipLinear);
    EXPECT_FALSE(full.SwitchToNormal());
    // Unlike a failed SwitchToFull(), which keeps the scene in its window, a failed way back ends
    // the whole setup.
    EXPECT_FALSE(full.Initialized());
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_EQ(other.messages[0].first, ToNormalFailed);
}

TEST_F(DeviceModes, InitFullWithAModeLargerThanTheScreenFailsAndLeavesTheWindowAsItWas) {
    FakeSceneWindow other;
    Dx7D3drmSupport full(other);
    // Only the width is too large here; 1000 lines would fit on the desktop's 1024.
    EXPECT_FALSE(full.InitFull(&other, 2000, 1000, 32, rm::RgbDeviceKind));
    EXPECT_FALSE(full.Initialized());
    EXPECT_FALSE(full.IsFullScreen());
    EXPECT_FALSE(other.fullScreen);
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_EQ(other.messages[0].first, "Direct3Dを初期化できません。");
}

TEST_F(DeviceModes, QuitFromFullScreenPutsTheWindowBack) {
    const scene::WindowRect windowed = window.rect;
    ASSERT_TRUE(dx.SwitchToFull(640, 480, 32));
    dx.Quit();
    EXPECT_FALSE(window.fullScreen);
    EXPECT_EQ(window.rect, windowed);
    EXPECT_FALSE(dx.IsFullScreen());
    EXPECT_FALSE(dx.SwitchToNormal());  // the window handle is gone with full-screen mode
}

TEST_F(DeviceModes, FullScreenPicturesShowOnFlipWithTheTextDrawnOverThem) {
    // Had this text been kept, the list checked after the flip would hold two entries instead of
    // one.
    dx.DrawText(5, 5, "windowed", false);  // nothing in windowed mode
    ASSERT_TRUE(dx.SwitchToFull(640, 480, 32));
    dx.Scene()->setSceneBackgroundRGB(0.0f, 0.0f, 1.0f);

    window.presents = 0;
    dx.Render(2);  // rendered into the back buffer, not flipped
    EXPECT_EQ(window.presents, 0);
    dx.SetForeColor(0x0000FF);
    dx.SetFont({"Noto Sans CJK JP", 12, true, false});
    dx.DrawText(10, 20, "速度", true);
    dx.Flip();
    ASSERT_EQ(window.presents, 1);
    // Picture pixels hold alpha, red, green and blue from the top byte down, so this is the opaque
    // blue background. The text colour 0x0000FF is handed on unchanged.
    EXPECT_EQ(window.picture.pixel(0, 0), 0xFF0000FFu);
    ASSERT_EQ(window.texts.size(), 1u);
    EXPECT_EQ(window.texts[0], (scene::TextRun{10, 20, "速度", true, 0x0000FF, {"Noto Sans CJK JP", 12, true, false}}));

    dx.Render(0);  // the clear wipes the text, the flip shows the picture
    EXPECT_EQ(window.presents, 2);
    // The fake window replaces its text list at each present, so an empty list means that the last
    // picture went out without text.
    EXPECT_TRUE(window.texts.empty());

    // The heartbeat clears the viewport as Render does: the text goes with it.
    dx.DrawText(10, 20, "速度", false);
    // Tick() presents by itself, with no Flip() after it.
    dx.Tick(1.0f);
    EXPECT_EQ(window.presents, 3);
    EXPECT_EQ(window.picture.pixel(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(window.texts.empty());
}

}  // namespace
