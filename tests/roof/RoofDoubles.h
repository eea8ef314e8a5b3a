#pragma once

// Stand-ins that the roof tests and the roof benchmark share: scene support as
// far as the roof meshes use it, on a plain root of the 3D layer, and the
// shared state as start-up leaves it.

#include <string>
#include <vector>

#include "platform/rm/Root.h"
#include "roof/RoofBuildTarget.h"

namespace rooftest {

class RootScene : public roof::RoofScene {
public:
    std::shared_ptr<rm::MeshBuilder> CreateMeshBuilder() override { return root.createMeshBuilder(); }
    void AddFace(rm::MeshBuilder& mb, const std::vector<int>& v) override;
    void AddFace2(rm::MeshBuilder& mb, const std::vector<int>& v) override;
    void AddSearchPath(const std::string& folder) override { root.addSearchPath(folder); }
    std::shared_ptr<rm::Texture> LoadTexture(const std::string& file) override;

    rm::Root root;
    int loads = 0;
};

// Resets the shared state to start-up's defaults with `folder` as program and
// data folder and `planNo` as the current plan.
void startWithDefaults(const std::string& folder, const std::string& planNo);

}  // namespace rooftest
