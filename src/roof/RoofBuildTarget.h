#pragma once

// What the roof builder needs of the 3D window's build object: its scene
// support, the current element mesh MBuild, the group mesh MGroup, the model
// origin, the progress window and what a failed re-read of the plan asks. The
// build object owns all of them and hands them over for one run of the roof
// builder.

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/Steps.h"

namespace rm {
class MeshBuilder;
class Texture;
}  // namespace rm

class BuildProgress;

namespace roof {

// The members of scene support that the roof meshes use.
class RoofScene {
public:
    virtual ~RoofScene() = default;

    virtual std::shared_ptr<rm::MeshBuilder> CreateMeshBuilder() = 0;
    // One face with a fresh placeholder normal.
    virtual void AddFace(rm::MeshBuilder& mb, const std::vector<int>& v) = 0;
    // The face as listed, then the same face reversed, each with its own placeholder normal.
    virtual void AddFace2(rm::MeshBuilder& mb, const std::vector<int>& v) = 0;
    virtual void AddSearchPath(const std::string& folder) = 0;
    // Raises the 3D layer's errors: a file not found, or one that cannot be decoded.
    virtual std::shared_ptr<rm::Texture> LoadTexture(const std::string& file) = 0;
};

struct RoofBuildTarget {
    RoofScene& DxSup;
    std::shared_ptr<rm::MeshBuilder>& MBuild;
    std::shared_ptr<rm::MeshBuilder>& MGroup;
    float OrgX;
    float OrgZ;
    BuildProgress& progress;
    vb::ErrorAsker planErrors;
};

}  // namespace roof
