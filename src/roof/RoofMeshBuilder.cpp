/*
 * Builds the roof's meshes in the target's build object. Side bands and pieces both start from
 * newLayeredMesh, whose vertex order the face lists depend on, and end by merging the finished
 * MBuild into MGroup, so newGroup has to run before either. Colours, module length and texture
 * settings are read from the shared state, with Kai picking the texture slot.
 */
#include "roof/RoofMeshBuilder.h"

#include "platform/rm/core/Errors.h"
#include "platform/rm/MeshBuilder.h"
#include "roof/RoofPieceRules.h"
#include "roof/Yane.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace roof {

namespace {

// The top layer lies this many scene units above the bottom layer.
constexpr double TopLift = 0.4;

void setFaceColour(rm::MeshBuilder& mesh, int face, int row) {
    const Shared& s = shared();
    mesh.face(face).setColorRGB(s.ColTbl(row, 0), s.ColTbl(row, 1), s.ColTbl(row, 2));
}

constexpr int TopColourRow = 0, SideColourRow = 1, UnderColourRow = 2;

// Texture coordinates of one top vertex for a slope case: the texture runs up
// the slope and repeats every 1000 mm (s scene units).
std::pair<float, float> textureCoordinates(int slope, const rm::Vector& p, double s) {
    // p is a mesh vertex, so p.y is its height, and the coordinate up the slope combines it with
    // the horizontal run. With s = 10, case 1 takes x = 20, y = 30, z = 5 to (2, 3.5).
    switch (slope) {
    case 1: return {static_cast<float>(p.x / s), static_cast<float>((p.z + p.y) / s)};
    case 2: return {static_cast<float>(p.z / s), static_cast<float>(1.0 - (p.x - p.y) / s)};
    case 3: return {static_cast<float>(1.0 - p.x / s), static_cast<float>(1.0 - (p.z - p.y) / s)};
    case 4: return {static_cast<float>(1.0 - p.z / s), static_cast<float>((p.x + p.y) / s)};
    default: return {static_cast<float>(p.x / s), static_cast<float>(1.0 - p.y / (s / 2))};
    }
}

}  // namespace

void RoofMeshBuilder::newGroup() { target_.MGroup = target_.DxSup.CreateMeshBuilder(); }

rm::MeshBuilder& RoofMeshBuilder::newLayeredMesh(const std::vector<RoofPoint>& points) {
    target_.MBuild = target_.DxSup.CreateMeshBuilder();
    rm::MeshBuilder& mesh = *target_.MBuild;
    const double heightScale = 96.0 / shared().ModuleLen;
    // Point k becomes vertex k on top and vertex k + size below. With ModuleLen 960, a z of 3000
    // gives y = 30.4 on top and 30 below.
    for (const double lift : {TopLift, 0.0})
        for (const RoofPoint& p : points)
            mesh.addVertex(static_cast<float>(p.x / 10.0 - target_.OrgX),
                           static_cast<float>(heightScale * p.z / 10.0 + lift),
                           static_cast<float>(p.y / 10.0 - target_.OrgZ));
    return mesh;
}

void RoofMeshBuilder::addPiece(const RoofPiece& piece) {
    rm::MeshBuilder& mesh = newLayeredMesh({piece.p.begin(), piece.p.begin() + piece.corners});
    if (piece.corners == 4) {
        target_.DxSup.AddFace2(mesh, {0, 1, 2, 3});
        // Listed in reverse, so that the underside faces the opposite way to the top.
        target_.DxSup.AddFace2(mesh, {7, 6, 5, 4});
    } else {
        target_.DxSup.AddFace2(mesh, {0, 1, 2});
        target_.DxSup.AddFace2(mesh, {5, 4, 3});
    }
    mesh.generateNormals(0, 0);
    colourOrTextureTop(mesh, piece);
    // Faces 0 and 1 are the top's and 2 and 3 the underside's, which counts on two faces from each
    // AddFace2 call.
    setFaceColour(mesh, 2, UnderColourRow);
    setFaceColour(mesh, 3, UnderColourRow);
    target_.MGroup->addMeshBuilder(mesh, 0);
}

void RoofMeshBuilder::colourOrTextureTop(rm::MeshBuilder& mesh, const RoofPiece& piece) {
    Shared& s = shared();
    const int slot = s.Kai + 6;
    const std::string& name = s.TexName(slot);
    const bool fileOpens = FileChk(name) == 1;
    std::shared_ptr<rm::Texture> texture;
    if (s.TexOn(slot) != 0 && !name.empty() && fileOpens) {
        target_.DxSup.AddSearchPath(s.AppDir);
        try {
            texture = target_.DxSup.LoadTexture(name);
        } catch (const vb::RuntimeError& e) {
            // A file that opens but is no picture: the roof keeps its colour.
            if (e.number() != rm::err::LoadFailed) throw;
        }
    }
    // Also reached when texturing is off, the name is empty or the file does not open.
    if (!texture) {
        setFaceColour(mesh, 0, TopColourRow);
        setFaceColour(mesh, 1, TopColourRow);
        return;
    }
    const int slope = slopeCase(piece);
    mesh.setTexture(texture);
    const double scale = 9600.0 / s.ModuleLen;
    // Only the top layer gets coordinates; its vertices come first in the mesh.
    for (int i = 0; i < piece.corners; ++i) {
        const auto [u, v] = textureCoordinates(slope, mesh.vertex(i), scale);
        mesh.setTextureCoordinates(i, u, v);
    }
}

void RoofMeshBuilder::addSideBand(const std::vector<RoofPoint>& outline) {
    rm::MeshBuilder& mesh = newLayeredMesh(outline);
    const int n = static_cast<int>(outline.size()) - 1;
    for (int k = 0; k <= n; ++k) {
        // The lower neighbour wraps to n + 1 as the upper one wraps to 0, closing the band. Four
        // points make n = 3: k = 0 gives {0, 4, 5, 1}, k = 3 gives {3, 7, 4, 0}.
        const int c = n + 2 + k > 2 * n + 1 ? n + 1 : n + 2 + k;
        const int d = k + 1 > n ? 0 : k + 1;
        target_.DxSup.AddFace(mesh, {k, n + 1 + k, c, d});
    }
    mesh.generateNormals(0, 0);
    const Shared& s = shared();
    mesh.setColorRGB(s.ColTbl(SideColourRow, 0), s.ColTbl(SideColourRow, 1), s.ColTbl(SideColourRow, 2));
    target_.MGroup->addMeshBuilder(mesh, 0);
}

void Yane(RoofBuildTarget& target) {
    RoofMeshBuilder meshes(target);
    Yane(target.progress, meshes, target.planErrors);
}

}  // namespace roof
