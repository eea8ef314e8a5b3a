/*
 * Runs the roof build in a fixed order: plan reload, wall clean-up, edge tables, then the traced
 * outlines, each decomposed and handed straight to the meshes.
 */
#include "roof/Yane.h"

#include "roof/OutlineDecomposer.h"
#include "roof/OutlineTracer.h"
#include "roof/PlanReload.h"
#include "roof/RoofEdges.h"
#include "roof/RoofMeshes.h"
#include "roof/WallCleanup.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

void buildMeshes(const DecomposedOutline& d, RoofMeshes& meshes) {
    Shared& s = shared();
    // Storey 1 reads entry 0. A storey switched off has still been decomposed by now; it only gets
    // no mesh.
    if (s.SetVal(s.Kai - 1) == 0) return;
    if (!d.sideBand.empty()) meshes.addSideBand(d.sideBand);
    for (const RoofPiece& p : d.pieces) {
        meshes.addPiece(p);
        s.YaneFlg = YaneFlg::Built;
    }
}

}  // namespace

void Yane(BuildProgress& progress, RoofMeshes& meshes, const vb::ErrorAsker& planErrors) {
    Shared& s = shared();
    s.YaneFlg = YaneFlg::Loading;
    reloadPlan(planErrors);

    mergeLowFloorOpenings();
    removePostsInOpenings();
    // A YaneDataCnt of 2 stops here, with the walls already edited but MGroup not replaced.
    if (vb::sub16(s.YaneDataCnt, 1) < 2) return;

    fillRoofEdges();
    s.YaneFlg = YaneFlg::Clear;
    meshes.newGroup();
    traceRoofOutlines(progress, [&](Outline& outline) { buildMeshes(decomposeOutline(outline), meshes); });
}

}  // namespace roof
