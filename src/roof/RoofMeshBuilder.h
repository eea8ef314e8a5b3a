#pragma once

// The roof meshes: every piece as a two-layer mesh (a top 0.4 scene units
// above the bottom) coloured or textured by the way it slopes, and every
// outline's side band between the two layers, all merged into MGroup.

#include "roof/RoofBuildTarget.h"
#include "roof/RoofMeshes.h"

namespace roof {

class RoofMeshBuilder : public RoofMeshes {
public:
    explicit RoofMeshBuilder(RoofBuildTarget& target) : target_(target) {}

    void newGroup() override;
    void addSideBand(const std::vector<RoofPoint>& outline) override;
    void addPiece(const RoofPiece& piece) override;

private:
    // A new MBuild with the top layer of the points, then the bottom layer.
    rm::MeshBuilder& newLayeredMesh(const std::vector<RoofPoint>& points);
    void colourOrTextureTop(rm::MeshBuilder& mesh, const RoofPiece& piece);

    RoofBuildTarget& target_;
};

}  // namespace roof
