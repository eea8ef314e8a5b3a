/*
 * Builds a windowed 3D scene, draws and advances it, and takes it down again. Init runs its steps
 * in dependency order under one StepLog, and judgeSetUp then either sets InitDone or lets Quit
 * release whatever was made. Render and Tick return at once while InitDone is false. FullScreenFlg
 * decides whether they wipe the back buffer's texts and flip.
 */
#include "platform/rm/Quality.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

using scene::need;

bool Dx7D3drmSupport::Init(scene::SceneWindow* hwndOwner, const std::string& DeviceGuid) {
    scene::StepLog step;
    std::shared_ptr<rm::Frame> camera;
    makeScene(step, camera);
    // Cleared before the steps run, so that Quit after a failed set-up skips the full-screen
    // teardown.
    FullScreenFlg = false;
    DeviceKind = DeviceGuid;
    OwnerWnd = hwndOwner;
    step([&] { WinRect = need(OwnerWnd).clientRect(); });
    // Windowed mode leaves the display as it is; the clipper is what binds devices to the window.
    step([&] { WinClipper = std::make_shared<scene::WindowClipper>(need(OwnerWnd)); });
    step([&] {
        CurDevice = windowDevice(WinRect.right, WinRect.bottom);
        WinClipper->attach(*CurDevice);
    });
    step([&] {
        CurViewport = need(RmRoot).createViewport(CurDevice, camera, 0, 0, WinRect.right, WinRect.bottom);
    });
    step([&] { need(CurDevice).setQuality(rm::quality::Gouraud); });
    step([&] { need(CurDevice).setTextureQuality(rm::texture_quality::Linear); });
    return judgeSetUp(step, "DirectXﾗﾝﾀｲﾑがｲﾝｽﾄｰﾙされていない可能性があります。");
}

void Dx7D3drmSupport::makeScene(scene::StepLog& step, std::shared_ptr<rm::Frame>& camera) {
    step([&] { RmRoot = std::make_shared<rm::Root>(); });
    step([&] { SceneFrame = need(RmRoot).createFrame(nullptr); });
    step([&] {
        // A null parent is accepted, as for the scene frame itself, so without this check a failed
        // SceneFrame would give a parentless camera instead of a failed step.
        need(SceneFrame);
        camera = need(RmRoot).createFrame(SceneFrame);
    });
}

bool Dx7D3drmSupport::judgeSetUp(const scene::StepLog& step, const char* failureMessage) {
    if (step.failed()) {
        Quit();
        showMessage(failureMessage);
        return false;
    }
    InitDone = true;
    return true;
}

// Works on a half-built scene and can be repeated, since resetting an empty pointer does nothing.
void Dx7D3drmSupport::Quit() {
    TimerRunning = false;
    InitDone = false;
    SceneFrame.reset();
    CurViewport.reset();
    CurDevice.reset();
    WinClipper.reset();
    RmRoot.reset();
    if (FullScreenFlg) {
        displayMode_.reset();
        if (OwnerWnd) OwnerWnd->setFullScreen(false);
        BackSurf.reset();
        PrimarySurf.reset();
        if (OwnerWnd) OwnerWnd->setWindowRect(WinRect);
        OwnerWnd = nullptr;
        FullScreenFlg = false;
    }
    ShowCursor();
}

void Dx7D3drmSupport::Render(std::int32_t RenderOptions) {
    // Without a finished set-up the objects may already be released.
    if (!InitDone || !OwnerWnd || SwitchingFlg) return;
    rm::Viewport& viewport = need(CurViewport);
    viewport.clear(rm::clear_flags::All);
    // Text meant for this picture must be drawn after this call, with bit 2 holding the flip back.
    wipeBackBufferTexts();
    viewport.render(need(SceneFrame));
    // The options are bits: 3 forces the whole viewport to update and also leaves a full-screen
    // picture unflipped.
    if (RenderOptions & 1)
        viewport.forceUpdate(viewport.x(), viewport.y(), viewport.x() + viewport.width(),
                             viewport.y() + viewport.height());
    need(CurDevice).update();
    if (FullScreenFlg && !(RenderOptions & 2)) Flip();
}

void Dx7D3drmSupport::Tick(float delta) {
    if (!InitDone) return;
    need(RmRoot).tick(delta);
    // The heartbeat clears every viewport, as Render does.
    wipeBackBufferTexts();
    // A full-screen device shows its picture only when flipped.
    if (FullScreenFlg) Flip();
}

void Dx7D3drmSupport::wipeBackBufferTexts() {
    if (FullScreenFlg) need(BackSurf).clearTexts();
}

// The desktop counts these calls, so CursorHidden lets one hide be matched by exactly one show.
void Dx7D3drmSupport::HideCursor() {
    if (CursorHidden) return;
    host_.showCursor(false);
    CursorHidden = true;
}

void Dx7D3drmSupport::ShowCursor() {
    if (!CursorHidden) return;
    host_.showCursor(true);
    CursorHidden = false;
}

std::shared_ptr<rm::Device> Dx7D3drmSupport::windowDevice(int width, int height) {
    // Fails the step when there is no clipper, before a device is made that could not be attached.
    need(WinClipper);
    return need(RmRoot).createDevice(DeviceKind, width, height);
}
