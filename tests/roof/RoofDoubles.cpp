/*
 * Builds faces and loads textures for roof code under test, and brings the shared state to its
 * start-up defaults.
 */
#include "RoofDoubles.h"

#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace rooftest {

void RootScene::AddFace(rm::MeshBuilder& mb, const std::vector<int>& v) {
    // All corners of the face share this one zero normal.
    const int normal = mb.addNormal(0, 0, 0);
    rm::Face face = mb.createFace();
    for (int i : v) face.addVertexAndNormalIndexed(i, normal);
}

void RootScene::AddFace2(rm::MeshBuilder& mb, const std::vector<int>& v) {
    AddFace(mb, v);
    // The reversed corner order gives a second face that looks the other way.
    AddFace(mb, {v.rbegin(), v.rend()});
}

std::shared_ptr<rm::Texture> RootScene::LoadTexture(const std::string& file) {
    // Counts requests, including repeated ones.
    ++loads;
    return root.loadTexture(file);
}

void startWithDefaults(const std::string& folder, const std::string& planNo) {
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, folder);
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    s.DataPath(1) = folder + "/";
    s.PlanNo = planNo;
}

}  // namespace rooftest
