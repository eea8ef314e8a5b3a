#include "platform/rm/Device.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"
#include "scene/SnapshotFile.h"

void Dx7D3drmSupport::SaveScene(const std::string& filename) {
    try {
        // A pending repaint first.
        host_.processEvents();
        // The device's picture is what the window shows, and the back buffer in full-screen mode.
        const rm::Device& device = scene::need(CurDevice);
        scene::writeReplacing(filename, scene::snapshotBitmap(device.image()));
    } catch (const std::exception& e) {
        showMessage(e.what());
    }
}
