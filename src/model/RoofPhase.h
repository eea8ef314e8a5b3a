#pragma once

// The roof phase: the roof builder run on the build's scene support, its
// pieces collected into a new RoofMesh.

#include "roof/RoofBuildTarget.h"

class Dx7D3drmSupport;

namespace model {

struct Assembly;

// The scene-support members the roof meshes use, offered to the roof builder.
class RoofScene : public roof::RoofScene {
public:
    explicit RoofScene(Dx7D3drmSupport& dx) : dx_(dx) {}

    std::shared_ptr<rm::MeshBuilder> CreateMeshBuilder() override;
    void AddFace(rm::MeshBuilder& mb, const std::vector<int>& v) override;
    void AddFace2(rm::MeshBuilder& mb, const std::vector<int>& v) override;
    void AddSearchPath(const std::string& folder) override;
    std::shared_ptr<rm::Texture> LoadTexture(const std::string& file) override;

private:
    Dx7D3drmSupport& dx_;
};

void buildRoofs(Assembly& a);

}  // namespace model
