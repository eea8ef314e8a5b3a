#pragma once

// Small shapes every element builder shares: a fresh element mesh, solids of
// two-sided faces, plain colours from the colour table and textures from the
// program folder.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "platform/rm/MeshBuilder.h"
#include "platform/rm/core/Vector.h"

class ModelBuild;
class Dx7D3drmSupport;

namespace elements {

// b.MBuild replaced by a new, empty mesh builder (the scene support made on first use).
rm::MeshBuilder& newElementMesh(ModelBuild& b);

// Adds the vertices in order, each face two-sided, and generates the normals.
void buildTwoSided(Dx7D3drmSupport& dx, const std::shared_ptr<rm::MeshBuilder>& mesh,
                   std::span<const rm::Vector> vertices, std::initializer_list<std::initializer_list<int>> faces);

// The six faces of a box whose vertices 0..3 are the top and 4..7 the bottom.
void buildTwoSidedBox(Dx7D3drmSupport& dx, const std::shared_ptr<rm::MeshBuilder>& mesh,
                      std::span<const rm::Vector> vertices);

// True when the mesh holds vertices 0 .. count - 1, which a per-vertex texture
// step addresses: a box of no height has no vertices, one of no thickness six.
// A step on a mesh with fewer is skipped.
bool hasVertices(const rm::MeshBuilder& mesh, int count);

// Every face of the mesh in colour row `row` of ColTbl.
void colourRow(rm::MeshBuilder& mesh, int row);

// MBuild in the glass colour of row `row` with the opacity setting SetVal(opacitySetting) in tenths.
void glassColour(ModelBuild& b, int row, int opacitySetting);
// The glass rows of the colour table with their opacity settings: without and with a picture.
inline constexpr int PlainGlassRow = 10, PlainOpacity = 16;
inline constexpr int PictureGlassRow = 11, PictureOpacity = 19;

// A texture file of the parts folder, the program folder added to the search
// path first; nothing when the name is empty, the file cannot be opened or it
// holds no picture, so that the element takes its colour instead. Each name is
// looked up once per scene: a build meets the same few names on every piece.
std::shared_ptr<rm::Texture> loadPartTexture(ModelBuild& b, const std::string& name);

// Scene units of a height in millimetres: mm x 96 / ModuleLen / 10.
float sceneHeight(double mm);

}  // namespace elements
