#pragma once

// ModelBuild: the 3D window's members that build the model, kept apart from
// the window so that a whole model can be built and checked without one.
//   DxSup        the window's one scene support, made on first use
//   BildFrame    the model frame
//   MBuild       the current element mesh, replaced by each element built
//   MGroup       the group mesh (fittings, furniture, roofs)
//   OrgX, OrgZ   the model origin in scene units
//   window       what the scene is drawn on (the 3D window's client area)
//   progress     the progress window of the running build
//   errorBox     what a build asks when it cannot read the plan whole
//   rooms        the index of the current storey's rooms for the room test
//   partTextures the part textures the current scene has looked up
//   wallEnds     the index of the current storey's wall ends for LineCut and posts
//   chainMembers the index of the current storey's wall-chain members

#include <memory>

#include "platform/vb/Steps.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/PartTextures.h"
#include "shell/ChainMembers.h"
#include "shell/RoofIndex.h"
#include "shell/RoomIndex.h"
#include "shell/WallEnds.h"

class BuildProgress;

class ModelBuild {
public:
    ModelBuild(scene::SceneHost& host, scene::SceneWindow& window, BuildProgress& progress, vb::ErrorAsker errorBox)
        : host_(host), window_(window), progress_(&progress), errorBox_(std::move(errorBox)) {}

    Dx7D3drmSupport& DxSup() {
        if (!dxSup_) dxSup_ = std::make_unique<Dx7D3drmSupport>(host_);
        return *dxSup_;
    }
    bool hasDxSup() const { return dxSup_ != nullptr; }

    scene::SceneWindow& window() const { return window_; }
    BuildProgress& progress() const { return *progress_; }
    // The progress window of the next build (each build shows a new one).
    void setProgress(BuildProgress& progress) { progress_ = &progress; }
    const vb::ErrorAsker& errorBox() const { return errorBox_; }
    RoomIndex& rooms() { return rooms_; }
    RoofIndex& roofs() { return roofs_; }
    PartTextures& partTextures() { return partTextures_; }
    WallEnds& wallEnds() { return wallEnds_; }
    ChainMembers& chainMembers() { return chainMembers_; }

    std::shared_ptr<rm::Frame> BildFrame;
    std::shared_ptr<rm::MeshBuilder> MBuild;
    std::shared_ptr<rm::MeshBuilder> MGroup;
    float OrgX = 0.0f;
    float OrgZ = 0.0f;

private:
    scene::SceneHost& host_;
    scene::SceneWindow& window_;
    BuildProgress* progress_;
    vb::ErrorAsker errorBox_;
    std::unique_ptr<Dx7D3drmSupport> dxSup_;
    RoomIndex rooms_;
    RoofIndex roofs_;
    PartTextures partTextures_;
    WallEnds wallEnds_;
    ChainMembers chainMembers_;
};
