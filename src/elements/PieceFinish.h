#pragma once

// The finish of one piece of a wall finished after its rooms: the wall texture
// of the room kind beside it, the storey's exterior texture when no room is
// there, or the plain wall colour when the texture is switched off, has no
// name or its file cannot be opened.

#include <array>

#include "elements/FinishedWallLayout.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/vb/Integer.h"

class ModelBuild;

namespace elements {

// The vertex numbers of the top and the bottom of the piece's points P0..P3.
struct PieceVertices {
    std::array<int, 4> top;
    std::array<int, 4> bottom;
};

// The TexName slot of a room kind's wall texture; -1 for a kind without one.
int wallTextureSlot(vb::Integer roomKind);

// Finishes the translated piece; roomKind 0 takes the exterior finish. The
// texture is anchored to the model: it repeats every 1000 mm along the wall and up.
void finishPiece(ModelBuild& b, rm::MeshBuilder& piece, vb::Integer roomKind, const WallLine& line,
                 const PieceVertices& vertices);

}  // namespace elements
