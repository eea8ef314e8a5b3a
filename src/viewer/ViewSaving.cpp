// Saving the current view: where the model frame and the camera stand, in
// world values, so that the next build can put them back.

#include <array>

#include "platform/rm/Frame.h"
#include "scene/SceneErrors.h"
#include "shell/Shared.h"
#include "viewer/Form3d.h"

void Form3d::DSXYZ() {
    Shared& s = shared();
    try {
        // Everything is read before anything is written: a failure keeps the last saved view.
        const rm::Frame& model = scene::need(build_.BildFrame);
        const rm::Frame& camera = scene::need(build_.DxSup().Camera());
        const rm::Orientation modelTurn = model.orientation(nullptr);
        const rm::Orientation cameraTurn = camera.orientation(nullptr);
        const std::array<rm::Vector, 6> rows{model.position(nullptr), modelTurn.direction, modelTurn.up,
                                             camera.position(nullptr), cameraTurn.direction, cameraTurn.up};
        for (int row = 0; row < 6; ++row) {
            const rm::Vector& v = rows[static_cast<std::size_t>(row)];
            s.DspPos(row, 0) = v.x;
            s.DspPos(row, 1) = v.y;
            s.DspPos(row, 2) = v.z;
        }
    } catch (const vb::RuntimeError&) {
        return;
    }
    s.DspPosFlg = 1;
}
