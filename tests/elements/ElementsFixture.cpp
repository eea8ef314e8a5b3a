/*
 * Gives each element test a fresh shared state, its own folder and an initialised scene support,
 * and undoes the state and the folder afterwards. Tests add rooms and textures to the shared
 * tables, run a builder on the build object, then read the mesh back through the free functions at
 * the end.
 */
#include "ElementsFixture.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "Bitmap.h"
#include "platform/rm/Device.h"
#include "platform/rm/Face.h"
#include "platform/rm/core/Texture.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace elementstest {

void ElementsTest::SetUp() {
    // The process id separates test programs running at the same time, the counter the tests
    // within one process.
    static std::atomic<int> serial{0};
    folder = (std::filesystem::temp_directory_path() /
              ("mrn3d-elements-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
                 .string();
    std::filesystem::create_directories(folder);
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, folder);
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    s.ModuleLen = 1920;
    s.Kai = 1;
    // A failure here makes GoogleTest skip the test body; TearDown still runs and removes the
    // folder.
    ASSERT_TRUE(build.DxSup().Init(&window, rm::RgbDeviceKind));
}

void ElementsTest::TearDown() {
    resetShared();
    // With an error code remove_all reports a failure instead of throwing, and a folder that
    // cannot be removed does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ElementsTest::addRoom(float x1, float y1, float x2, float y2, int kind, int storey) {
    Shared& s = shared();
    // The old count is the new room's index, so rooms are numbered from 0 within their storey. A
    // corner (200, 100) is stored as 2000 and -1000.
    const int n = s.HeyaCnt(storey)++;
    const auto plan = [](float v) { return static_cast<vb::Integer>(v * 10); };
    s.HeyaTbl(1, storey, n) = plan(x1);
    s.HeyaTbl(2, storey, n) = plan(-y1);
    s.HeyaTbl(3, storey, n) = plan(x2);
    s.HeyaTbl(4, storey, n) = plan(-y2);
    s.HeyaTbl(5, storey, n) = static_cast<vb::Integer>(kind);
}

void ElementsTest::addTriangleRoom(float x1, float y1, float x2, float y2, float x3, float y3, int kind) {
    addRoom(x1, y1, x2, y2, kind);
    Shared& s = shared();
    // addRoom was called with its default storey 1 and has already raised the count, so the room
    // just added is at count - 1.
    const int n = s.HeyaCnt(1) - 1;
    s.HeyaTbl(6, 1, n) = static_cast<vb::Integer>(x3 * 10);
    s.HeyaTbl(7, 1, n) = static_cast<vb::Integer>(-y3 * 10);
    s.HeyaTbl(8, 1, n) = 10000;
}

// Returns the full path, whereas textureOf gives the bare file name: slot 112 is compared as
// "tex112.bmp".
std::string ElementsTest::giveTexture(int slot) {
    const std::string path = folder + "/tex" + std::to_string(slot) + ".bmp";
    appdir::writeBmp(path, appdir::Bitmap(2, 2, {200, 100, 50}));
    shared().TexName(slot) = path;
    return path;
}

// A negative count means up to the last vertex; otherwise first + count must not pass the end.
// First 8 with count 8 gives vertices 8 to 15.
std::vector<rm::Vector> verticesOf(const rm::MeshBuilder& mesh, int first, int count) {
    const auto& v = mesh.data().vertices;
    const int end = count < 0 ? static_cast<int>(v.size()) : first + count;
    return {v.begin() + first, v.begin() + end};
}

std::string textureOf(rm::MeshBuilder& mesh, int face) {
    const auto texture = mesh.face(face).texture();
    return texture ? std::filesystem::path(texture->sourcePath()).filename().string() : std::string();
}

rm::ColorRGBA colourOf(rm::MeshBuilder& mesh, int face) { return mesh.face(face).color(); }

}  // namespace elementstest
