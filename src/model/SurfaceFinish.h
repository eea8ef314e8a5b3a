#pragma once

// The texture-or-colour choice shared by the ground, floors, foundation and
// gable walls, and texture coordinates taken from vertex positions.

#include <memory>
#include <string>

#include "platform/rm/MeshBuilder.h"
#include "platform/rm/core/Texture.h"

class ModelBuild;

namespace model {

// The texture of a finish, loaded through the program folder; null when the
// switch is off, the name is empty or the file cannot be opened.
std::shared_ptr<rm::Texture> finishTexture(ModelBuild& b, bool switchOn, const std::string& name);

// Vertices 0 .. count - 1 get u = x / S and v = 1 - z / S, S one metre in scene
// units; nothing when the mesh has fewer vertices.
void planTextureCoordinates(rm::MeshBuilder& mesh, int count);

// A wall prism's picture running along it: `pairs` lists the four vertical
// corner pairs of its eight vertices; the first two count u up with x + z, the
// last two down, and v = 1 - y / S. Nothing when the prism has fewer vertices.
void wallTextureCoordinates(rm::MeshBuilder& mesh, const int (&pairs)[4][2]);

}  // namespace model
