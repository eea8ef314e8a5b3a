#pragma once

// MeshData: the stored form of a mesh builder, which the rasterizer reads.
// This folder holds what the scene graph and the rasterizer share, and
// includes neither of them.
//   Corner       one corner of a face: a vertex index and a normal index
//   FaceRecord   a face: its corners (a run of MeshData::corners), colour with
//                alpha (white when new), texture and material (none when new)
//   MeshData     vertices, normals and texture coordinates (one per vertex, in
//                the order added, never renumbered or welded), corners and faces

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Texture;
class Material;

struct Corner {
    std::uint32_t vertex = 0;
    std::uint32_t normal = 0;
};

struct FaceRecord {
    std::uint32_t firstCorner = 0;
    std::uint32_t cornerCount = 0;
    ColorRGBA color{};
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
};

struct MeshData {
    std::vector<Vector> vertices;
    std::vector<TextureCoordinates> textureCoordinates;
    std::vector<Vector> normals;
    std::vector<Corner> corners;
    std::vector<FaceRecord> faces;
};

}  // namespace rm
