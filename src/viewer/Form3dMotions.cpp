// The motion members of the 3D window: each sets a turn or a move on the model
// frame or the camera, in the camera's coordinates; the motion loop then
// advances the scene one time unit per 30 ms.

#include "platform/rm/Frame.h"
#include "scene/SceneErrors.h"
#include "shell/Shared.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"

namespace {

constexpr rm::Vector Still{0.0f, 0.0f, 0.0f};
// The period of the motion loop in milliseconds.
constexpr std::int32_t MotionPeriod = 30;

}  // namespace

double Form3d::panelSpeed() const { return panel_ ? panel_->speed() : Form3dmenu::StartSpeed; }

void Form3d::turn(rm::Vector axis) {
    const auto speed = static_cast<float>(panelSpeed());
    rm::Frame& model = scene::need(build_.BildFrame);
    const std::shared_ptr<rm::Frame> camera = build_.DxSup().Camera();
    const rm::Frame* view = camera.get();
    model.setVelocity(view, Still, false);
    if (!panel_ || panel_->turnsBuilding()) {
        model.setRotation(view, axis, speed);
        scene::need(camera).setRotation(view, Still, 0.0f);
    } else {
        model.setRotation(view, Still, 0.0f);
        scene::need(camera).setRotation(view, axis, speed);
    }
}

// A move goes one scene unit per time unit, whatever the speed list shows.
void Form3d::move(rm::Vector axis) {
    rm::Frame& model = scene::need(build_.BildFrame);
    const std::shared_ptr<rm::Frame> camera = build_.DxSup().Camera();
    const rm::Frame* view = camera.get();
    model.setRotation(view, Still, 0.0f);
    scene::need(camera).setRotation(view, Still, 0.0f);
    model.setVelocity(view, axis, false);
}

void Form3d::dwdsp() { turn({-1.0f, 0.0f, 0.0f}); }
void Form3d::updsp() { turn({1.0f, 0.0f, 0.0f}); }
void Form3d::lfdsp() { turn({0.0f, 1.0f, 0.0f}); }
void Form3d::ridsp() { turn({0.0f, -1.0f, 0.0f}); }
void Form3d::dwdspss() { turn({0.0f, 0.0f, 1.0f}); }
void Form3d::dwdsprr() { turn({0.0f, 0.0f, -1.0f}); }

void Form3d::lfdsp2() { move({0.0f, -1.0f, 0.0f}); }
void Form3d::ridsp2() { move({0.0f, 1.0f, 0.0f}); }
void Form3d::updsp2() { move({1.0f, 0.0f, 0.0f}); }
void Form3d::dwdsp2() { move({-1.0f, 0.0f, 0.0f}); }
void Form3d::lfdsp3() { move({0.0f, 0.0f, -1.0f}); }
void Form3d::ridsp3() { move({0.0f, 0.0f, 1.0f}); }

void Form3d::bbb() {
    if (closed_) return;
    const BusyScope busy(*this, loops_);
    build_.DxSup().SetTimer(*this, MotionPeriod);
}

void Form3d::AnimaKill() {
    build_.DxSup().KillTimer();
    shared().IdoKbn = 0;
}

void Form3d::Animate() { build_.DxSup().Tick(1.0f); }
