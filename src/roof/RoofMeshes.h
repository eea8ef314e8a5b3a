#pragma once

// What the roof builder asks of the 3D window's build object for its meshes:
// the roof group mesh MGroup and the meshes added to it. The roof builder only
// hands over what is shown (the storey's roof setting is on), with Kai holding
// the storey.

#include <vector>

#include "roof/RoofGeometry.h"

namespace roof {

class RoofMeshes {
public:
    virtual ~RoofMeshes() = default;

    // Replaces MGroup by a new empty mesh builder.
    virtual void newGroup() = 0;
    // The side band of one outline (at least three points).
    virtual void addSideBand(const std::vector<RoofPoint>& outline) = 0;
    // The two-layer mesh of one piece.
    virtual void addPiece(const RoofPiece& piece) = 0;
};

}  // namespace roof
