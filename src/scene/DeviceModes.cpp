/*
 * Sets up full-screen mode, swaps the device when its kind, size or mode changes, and moves the
 * window between full screen and normal. A change builds a new device and viewport as a pair, and
 * ReplaceDevice carries the old settings over before making the pair current. The work runs as
 * steps in a StepLog, whose outcome is judged at the end. Entering full screen has a fixed order:
 * enterFullScreen records the display mode, makeFlippingChain needs that mode, and
 * backBufferDevice needs the resulting back surface.
 */
#include "platform/rm/Device.h"
#include "platform/rm/Quality.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

using scene::need;

bool Dx7D3drmSupport::InitFull(scene::SceneWindow* hwndOwner, std::int32_t nWidth, std::int32_t nHeight,
                               std::int32_t nBitDepth, const std::string& DeviceGuid) {
    scene::StepLog step;
    std::shared_ptr<rm::Frame> camera;
    makeScene(step, camera);
    FullScreenFlg = true;
    DeviceKind = DeviceGuid;
    OwnerWnd = hwndOwner;
    // In full screen WinRect keeps the outer window rectangle, which SwitchToNormal later puts
    // back.
    step([&] { WinRect = need(OwnerWnd).windowRect(); });
    step([&] { enterFullScreen(nWidth, nHeight, nBitDepth); });
    step([&] { makeFlippingChain(); });
    step([&] { CurDevice = backBufferDevice(); });
    // There is no earlier pair to copy settings from, so the viewport is made directly with the
    // new camera and the settings follow one by one.
    step([&] {
        const rm::Device& device = need(CurDevice);
        CurViewport = need(RmRoot).createViewport(CurDevice, camera, 0, 0, device.width(), device.height());
    });
    step([&] { need(CurDevice).setBufferCount(2); });
    step([&] { need(CurDevice).setQuality(rm::quality::Gouraud); });
    step([&] { need(CurDevice).setTextureQuality(rm::texture_quality::MipLinear); });
    return judgeSetUp(step, "Direct3Dを初期化できません。");
}

bool Dx7D3drmSupport::SelectDevice(const std::string& DeviceGuid) {
    if (!OwnerWnd) return false;
    scene::StepLog step;
    int width = 0;
    int height = 0;
    DevicePair pair;
    // The windowed replacement keeps the current device's size; in full screen the back surface
    // decides the size and these values go unused.
    step([&] {
        width = need(CurDevice).width();
        height = CurDevice->height();
    });
    // Kept even when the rest fails: later devices use it.
    DeviceKind = DeviceGuid;
    step([&] { pair = withViewport(FullScreenFlg ? backBufferDevice() : windowDevice(width, height)); });
    return installNewDevice(step, pair);
}

bool Dx7D3drmSupport::ResizeDevice() {
    if (!OwnerWnd) return false;
    // A full-screen device has the size of its display mode, and during a switch the switching
    // code builds the device itself, so a resize counts as handled.
    if (FullScreenFlg || SwitchingFlg) return true;
    scene::StepLog step;
    DevicePair pair;
    step([&] { WinRect = OwnerWnd->clientRect(); });
    // Right and bottom serve as width and height, which relies on a client rectangle that starts
    // at 0, 0.
    step([&] { pair = withViewport(windowDevice(WinRect.right, WinRect.bottom)); });
    return installNewDevice(step, pair);
}

bool Dx7D3drmSupport::installNewDevice(scene::StepLog& step, const DevicePair& pair) {
    if (!step.failed()) step([&] { ReplaceDevice(pair); });
    if (step.failed()) return false;
    Render(0);
    return true;
}

// All settings are copied before the members change, so an object missing on either side raises
// while the old pair is still current. The old references point into objects that the final
// assignments may release, so nothing may read them after that.
void Dx7D3drmSupport::ReplaceDevice(const DevicePair& pair) {
    const rm::Device& oldDevice = need(CurDevice);
    rm::Device& newDevice = need(pair.device);
    newDevice.setAppData(oldDevice.appData());
    newDevice.setBufferCount(oldDevice.bufferCount());
    newDevice.setDither(oldDevice.dither());
    newDevice.setQuality(oldDevice.quality());
    newDevice.setRenderMode(oldDevice.renderMode());
    newDevice.setShades(oldDevice.shades());
    newDevice.setTextureQuality(oldDevice.textureQuality());

    const rm::Viewport& oldViewport = need(CurViewport);
    rm::Viewport& newViewport = need(pair.viewport);
    newViewport.setAppData(oldViewport.appData());
    newViewport.setBack(oldViewport.back());
    newViewport.setField(oldViewport.field());
    newViewport.setFront(oldViewport.front());
    newViewport.setProjection(oldViewport.projection());
    newViewport.setUniformScaling(oldViewport.uniformScaling());

    // A windowed device shows on the window only once it is the current one.
    if (!FullScreenFlg) need(WinClipper).attach(newDevice);
    CurViewport = pair.viewport;
    CurDevice = pair.device;
}

bool Dx7D3drmSupport::SwitchToFull(std::int32_t nWidth, std::int32_t nHeight, std::int32_t nBitDepth) {
    if (!OwnerWnd) return false;
    if (FullScreenFlg) return true;
    // Both flags are set before the window changes: a resize arriving meanwhile must not build a
    // windowed device, and ReplaceDevice must skip the clipper.
    SwitchingFlg = true;
    FullScreenFlg = true;
    scene::StepLog step;
    DevicePair pair;
    step([&] { WinRect = OwnerWnd->windowRect(); });
    step([&] { enterFullScreen(nWidth, nHeight, nBitDepth); });
    step([&] { makeFlippingChain(); });
    step([&] { pair = withViewport(backBufferDevice()); });
    step([&] { ReplaceDevice(pair); });
    // ReplaceDevice has just copied the windowed device's buffer count, so the count for flipping
    // has to be set after it.
    step([&] { need(CurDevice).setBufferCount(2); });
    // Cleared before judging, because judgeSwitch dispatches events and ResizeDevice ignores a
    // resize while the flag is set.
    SwitchingFlg = false;
    // FullScreenFlg is still true here, so on failure SwitchToNormal does its full work instead of
    // returning early.
    return judgeSwitch(step, [this] { SwitchToNormal(); }, "フルスクリーン・モードへの切り替えに失敗しました");
}

bool Dx7D3drmSupport::SwitchToNormal() {
    if (!OwnerWnd) return false;
    if (!FullScreenFlg) return true;
    SwitchingFlg = true;
    FullScreenFlg = false;
    scene::StepLog step;
    DevicePair pair;
    step([&] { leaveFullScreen(); });
    BackSurf.reset();
    PrimarySurf.reset();
    // Must come before WinRect is overwritten with the client rectangle below, as it still holds
    // the outer rectangle saved on entry.
    step([&] { OwnerWnd->setWindowRect(WinRect); });
    // Paints and resizes arrive now; Render and ResizeDevice wait for the switch to end.
    step([&] { host_.processEvents(); });
    step([&] { WinRect = OwnerWnd->clientRect(); });
    step([&] { pair = withViewport(windowDevice(WinRect.right, WinRect.bottom)); });
    step([&] { ReplaceDevice(pair); });
    step([&] { need(CurDevice).setBufferCount(1); });
    SwitchingFlg = false;
    return judgeSwitch(step, [this] { Quit(); }, "ノーマル・ウィンドウ・モードへの切り替えに失敗しました。");
}

// The fallback runs before the message is shown, and the result is false even when the fallback
// itself succeeds.
template <typename FallBack>
bool Dx7D3drmSupport::judgeSwitch(const scene::StepLog& step, FallBack fallBack, const char* failureMessage) {
    if (step.failed()) {
        fallBack();
        showMessage(failureMessage);
        return false;
    }
    Render(0);
    host_.processEvents();
    return true;
}

void Dx7D3drmSupport::Flip() {
    if (!FullScreenFlg) return;
    need(PrimarySurf).flip(need(BackSurf), need(CurDevice).image());
}

std::shared_ptr<rm::Device> Dx7D3drmSupport::backBufferDevice() {
    const scene::Surface& back = need(BackSurf);
    return need(RmRoot).createDevice(DeviceKind, back.width(), back.height());
}

// The viewport is created before the device pointer is moved into the result, since both the call
// and the size still need it.
Dx7D3drmSupport::DevicePair Dx7D3drmSupport::withViewport(std::shared_ptr<rm::Device> device) {
    const rm::Device& made = need(device);
    auto viewport = need(RmRoot).createViewport(device, Camera(), 0, 0, made.width(), made.height());
    return {std::move(device), std::move(viewport)};
}

void Dx7D3drmSupport::enterFullScreen(std::int32_t nWidth, std::int32_t nHeight, std::int32_t nBitDepth) {
    scene::SceneWindow& window = need(OwnerWnd);
    const scene::WindowRect screen = window.screenRect();
    // The size comes from differences, so a screen spanning 1920 to 3840 is 1920 wide: a width of
    // 1920 fits and 1921 is refused, before the window is touched.
    const bool fits = nWidth > 0 && nHeight > 0 && nWidth <= screen.right - screen.left &&
                      nHeight <= screen.bottom - screen.top;
    if (!fits || !rm::showsAtDepth(nBitDepth)) scene::err::raise(scene::err::InvalidCall);
    if (!window.setFullScreen(true)) scene::err::raise(scene::err::InvalidCall);
    // Recorded only once the window has accepted full screen.
    displayMode_ = DisplayMode{nWidth, nHeight};
}

void Dx7D3drmSupport::leaveFullScreen() {
    // Forgotten first, so that even if the window refuses to change back, makeFlippingChain has no
    // mode to build from.
    displayMode_.reset();
    if (!need(OwnerWnd).setFullScreen(false)) scene::err::raise(scene::err::InvalidCall);
}

void Dx7D3drmSupport::makeFlippingChain() {
    if (!displayMode_) scene::err::raise(scene::err::InvalidCall);
    PrimarySurf = std::make_shared<scene::Surface>(need(OwnerWnd), displayMode_->width, displayMode_->height);
    BackSurf = PrimarySurf->attachedSurface();
}
