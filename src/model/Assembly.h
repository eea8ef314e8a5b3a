#pragma once

// Assembly: what one build of the model carries from phase to phase — the build
// object, its scene support, the four group meshes, the foundation step and
// the answers given to failed re-reads of the plan. It lives for one build only.

#include <memory>

#include "platform/rm/MeshBuilder.h"
#include "platform/vb/Integer.h"
#include "roof/PlanReload.h"
#include "scene/ModelBuild.h"

namespace model {

struct Assembly {
    explicit Assembly(ModelBuild& build) : b(build), dx(build.DxSup()), planErrors(build.errorBox()) {}

    ModelBuild& b;
    Dx7D3drmSupport& dx;
    std::shared_ptr<rm::MeshBuilder> GroundMesh;
    std::shared_ptr<rm::MeshBuilder> StructMesh;
    std::shared_ptr<rm::MeshBuilder> FitMesh;
    std::shared_ptr<rm::MeshBuilder> RoofMesh;
    // The drop of low floors and of the foundation under low-floor openings, mm.
    vb::Integer FoundStep = 0;
    roof::ReloadAnswers planErrors;

    // The current element mesh appended to a group.
    void toStruct() const { StructMesh->addMeshBuilder(*b.MBuild, 0); }
    void toFit() const { FitMesh->addMeshBuilder(*b.MBuild, 0); }
    // The group mesh of a fitting appended to the fittings.
    void groupToFit() const { FitMesh->addMeshBuilder(*b.MGroup, 0); }
    // MBuild moved by (x, y, z) less the model origin on x and z.
    void place(float x, float y, float z) const { b.MBuild->translate(x - b.OrgX, y, z - b.OrgZ); }
};

}  // namespace model
