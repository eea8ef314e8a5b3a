/*
 * Runs the roof builder against the build's scene through a forwarding adapter, then gathers its
 * group mesh into RoofMesh.
 */
#include "model/RoofPhase.h"

#include <functional>

#include "model/Assembly.h"
#include "roof/Yane.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

std::shared_ptr<rm::MeshBuilder> RoofScene::CreateMeshBuilder() { return dx_.CreateMeshBuilder(); }

// The builder passes a plain reference, so the mesh must already be owned by a shared_ptr.
void RoofScene::AddFace(rm::MeshBuilder& mb, const std::vector<int>& v) { dx_.AddFace(mb.shared_from_this(), v); }

void RoofScene::AddFace2(rm::MeshBuilder& mb, const std::vector<int>& v) { dx_.AddFace2(mb.shared_from_this(), v); }

void RoofScene::AddSearchPath(const std::string& folder) { dx_.AddSearchPath(folder); }

std::shared_ptr<rm::Texture> RoofScene::LoadTexture(const std::string& file) { return dx_.LoadTexture(file); }

void buildRoofs(Assembly& a) {
    a.RoofMesh = a.dx.CreateMeshBuilder();
    RoofScene scene(a.dx);
    roof::RoofBuildTarget target{scene, a.b.MBuild, a.b.MGroup, a.b.OrgX, a.b.OrgZ, a.b.progress(),
                                 std::ref(a.planErrors)};
    roof::Yane(target);
    // MGroup is read only after Yane reports a built roof; otherwise RoofMesh stays empty but can
    // still be added to the model frame.
    if (shared().YaneFlg == YaneFlg::Built) a.RoofMesh->addMeshBuilder(*a.b.MGroup, 0);
}

}  // namespace model
