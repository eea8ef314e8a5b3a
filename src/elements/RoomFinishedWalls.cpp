/*
 * Builds a wall as separately finished pieces and collects them in b.MBuild. Both functions take
 * the pieces from layOutFinishedWall, raise each one in a mesh of its own, and pass it to
 * placeAndFinish. Sikaku3 gives the corners individual top heights, while Sikaku4 extrudes the
 * outline to one height.
 */
#include "elements/RoomFinishedWalls.h"

#include <array>
#include <utility>

#include "elements/ElementMesh.h"
#include "elements/FinishedWallLayout.h"
#include "elements/PieceFinish.h"
#include "elements/WallFootprint.h"
#include "scene/ModelBuild.h"

namespace {

using elements::PieceVertices;
using elements::WallLine;
using elements::WallPiece;

// Translates and finishes a piece built by the caller, then moves it into MBuild.
void placeAndFinish(ModelBuild& b, rm::MeshBuilder& piece, const WallPiece& wp, const WallLine& line,
                    const PieceVertices& vertices, float POX, float POH, float POY) {
    // Translation comes first because finishPiece derives texture coordinates from the vertex
    // positions; finishing a piece at its local origin would shift the pattern.
    piece.translate(POX, POH, POY);
    elements::finishPiece(b, piece, wp.roomKind, line, vertices);
    b.MBuild->takeMeshBuilder(piece);
}

}  // namespace

void Sikaku3(ModelBuild& b, float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT, float POX,
             float POH, float POY) {
    elements::spreadSlope(X1, X2, Y1, Y2, h1, h2, AT);
    elements::newElementMesh(b);
    // The exchange must precede the loop, where the C1-C4 corners take h1 and the others h2.
    if (elements::lineForm(X1, X2, Y1, Y2) == elements::LineForm::AlongZ) std::swap(h1, h2);
    const WallLine line{X1, X2, Y1, Y2};
    const PieceVertices vertices{{0, 1, 2, 3}, {4, 5, 6, 7}};
    for (const WallPiece& wp : elements::layOutFinishedWall(line, AT, b.rooms())) {
        std::array<rm::Vector, 8> corners;
        for (int i = 0; i < 4; ++i) {
            corners[i] = {wp.p[i].x, wp.atSecondEnd[i] ? h2 : h1, wp.p[i].z};
            corners[i + 4] = {wp.p[i].x, 0, wp.p[i].z};
        }
        const auto piece = b.DxSup().CreateMeshBuilder();
        elements::buildTwoSidedBox(b.DxSup(), piece, corners);
        placeAndFinish(b, *piece, wp, line, vertices, POX, POH, POY);
    }
}

void Sikaku4(ModelBuild& b, float X1, float X2, float Y1, float Y2, float h, float AT, float POX, float POH,
             float POY) {
    elements::newElementMesh(b);
    const WallLine line{X1, X2, Y1, Y2};
    // FreeColumn's mesh is addressed with top and bottom alternating, unlike the box in Sikaku3,
    // so point 1 has vertices 2 and 3 here but 1 and 5 there.
    const PieceVertices vertices{{0, 2, 4, 6}, {1, 3, 5, 7}};
    for (const WallPiece& wp : elements::layOutFinishedWall(line, AT, b.rooms())) {
        const vb::Value outline = elements::outlineValue(wp.p);
        const auto piece = b.DxSup().CreateMeshBuilder();
        b.DxSup().FreeColumn(piece, &outline, &outline, h, 0);
        placeAndFinish(b, *piece, wp, line, vertices, POX, POH, POY);
    }
}
