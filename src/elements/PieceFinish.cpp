/*
 * Chooses between a texture and the plain wall colour for one wall piece and maps the texture onto
 * it. finishPiece picks the texture name from the room kind or the storey, and textureOrColour
 * loads it or falls back to the colour. The mapping reads vertex positions back from the mesh, so
 * a piece must be in its final place before it is finished.
 */
#include "elements/PieceFinish.h"

#include <cmath>

#include "elements/ElementMesh.h"
#include "scene/ModelBuild.h"
#include "shell/Shared.h"

namespace elements {

namespace {

constexpr int WallColourRow = 3;
constexpr int InteriorWallSwitch = 16;
// The texture coordinates address the top and bottom vertex of all four points.
constexpr int PieceVertexCount = 8;

void setTextureCoordinates(rm::MeshBuilder& piece, const WallLine& line, const PieceVertices& pv) {
    // S is the scene length of one texture repeat: 10 for a ModuleLen of 960.
    const double S = 9600.0 / shared().ModuleLen;
    const auto at = [&](int vertex) { return piece.vertex(vertex); };
    const bool oblique = line.X1 != line.X2 && line.Y1 != line.Y2;
    double f = 0;
    if (oblique) {
        const rm::Vector p3 = at(pv.bottom[3]), p2 = at(pv.top[2]);
        const double dx = double(p2.x) - p3.x, dz = double(p2.z) - p3.z;
        // Converts a run in x into length along an oblique wall: with dx 3 and dz 4, f is 5 / 3,
        // so 3 units of x count as 5. An oblique wall has differing X ends, which keeps dx from
        // being zero.
        f = std::sqrt(dx * dx + dz * dz) / std::fabs(dx);
    }
    for (int i = 0; i < 4; ++i) {
        // P2 and P3 lie on one side of the piece, P0 and P1 on the other: u runs opposite ways.
        const bool farSide = i >= 2;
        for (const int vertex : {pv.top[i], pv.bottom[i]}) {
            const rm::Vector p = at(vertex);
            double u;
            if (oblique) {
                u = p.x * f / S;
                if (farSide ? line.X1 > line.X2 : line.X1 < line.X2) u = 1 - u;
            } else {
                // Along x or z the other coordinate is constant over a long face and only shifts
                // u, so the sum serves both directions.
                u = p.x / S + p.z / S;
                if (!farSide) u = 1 - u;
            }
            const double v = 1 - p.y / S;
            piece.setTextureCoordinates(vertex, static_cast<float>(u), static_cast<float>(v));
        }
    }
}

void textureOrColour(ModelBuild& b, rm::MeshBuilder& piece, const std::string& name, const WallLine& line,
                     const PieceVertices& pv) {
    const std::shared_ptr<rm::Texture> texture = loadPartTexture(b, name);
    if (!texture) {
        colourRow(piece, WallColourRow);
        return;
    }
    piece.setTexture(texture);
    if (hasVertices(piece, PieceVertexCount)) setTextureCoordinates(piece, line, pv);
}

}  // namespace

// The three runs of kinds fill slots 136 to 150 without a gap: 5 gives 140, 7 gives 141 and 13
// gives 146.
int wallTextureSlot(vb::Integer k) {
    if (k >= 1 && k <= 5) return 135 + k;
    if (k >= 7 && k <= 11) return 134 + k;
    if (k >= 13 && k <= 17) return 133 + k;
    if (k == 20) return 151;
    return -1;
}

void finishPiece(ModelBuild& b, rm::MeshBuilder& piece, vb::Integer roomKind, const WallLine& line,
                 const PieceVertices& pv) {
    const Shared& s = shared();
    if (roomKind != 0) {
        const int slot = wallTextureSlot(roomKind);
        // The slot test must precede the name lookup, as -1 is no slot. A room side without a
        // texture gets the plain colour, not the exterior texture.
        if (s.TexOn(InteriorWallSwitch) == 0 || slot < 0 || s.TexName(slot).empty()) {
            colourRow(piece, WallColourRow);
            return;
        }
        textureOrColour(b, piece, s.TexName(slot), line, pv);
        return;
    }
    const int exterior = s.Kai - 1;
    if (s.TexOn(exterior) != 0 && !s.TexName(exterior).empty())
        textureOrColour(b, piece, s.TexName(exterior), line, pv);
    else
        colourRow(piece, WallColourRow);
}

}  // namespace elements
