// The panel's build driver and its "3D表示" button.

#include "platform/ui/Pointer.h"
#include "platform/vb/Steps.h"
#include "shell/Codes.h"
#include "shell/ErrMsg.h"
#include "shell/FormBild.h"
#include "shell/MDIKForm.h"
#include "shell/Shared.h"
#include "viewer/Form3Ddef.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"
#include "viewer/ViewBusy.h"

namespace {

// The hourglass for the length of a build; the earlier pointer comes back
// also when the build fails.
class HourglassScope {
public:
    HourglassScope() : kept_(ui::screenPointer()) { ui::setScreenPointer(ui::PointerKind::Hourglass); }
    ~HourglassScope() { ui::setScreenPointer(kept_); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

private:
    ui::PointerKind kept_;
};

// The panel takes no clicks while a build runs: a second build inside the
// first would set the scene up anew under it.
class PanelLock {
public:
    explicit PanelLock(QWidget& panel) : panel_(panel) { panel_.setEnabled(false); }
    ~PanelLock() { panel_.setEnabled(true); }
    PanelLock(const PanelLock&) = delete;
    PanelLock& operator=(const PanelLock&) = delete;

private:
    QWidget& panel_;
};

}  // namespace

void Form3dmenu::CGSAKU() {
    if (!viewOpen()) return;
    // A motion left running would tick the new scene, in which nothing moves,
    // and hold the menus until the user happened to stop it.
    view_->AnimaKill();
    const HourglassScope hourglass;
    const PanelLock lock(*this);
    // A failed build takes its progress window with it. Once the program has
    // ended, the build stops at its next progress step.
    FormBild progress(&main_, [this] { return main_.hasEnded(); });
    progress.show();
    try {
        progress.letEventsRun();
        view_->aaa(progress);
    } catch (const BuildStopped&) {
        return;
    }
    progress.hide();
    showMotionControls();
}

void Form3dmenu::Command1_Click() {
    if (!viewOpen()) return;
    view_->DSXYZ();
    {
        Form3Ddef settings(main_);
        settings.exec();
    }
    Shared& s = shared();
    if (s.CgMode != CgMode::Confirmed) return;
    // A rebuild fails as the first build does: through the error box, with
    // Retry building again and Ignore going on.
    const ViewBusy busy(main_);
    const vb::Steps step(ErrMsg);
    if (!step([this] { CGSAKU(); })) return;
    s.CgMode = CgMode::Active;
}
