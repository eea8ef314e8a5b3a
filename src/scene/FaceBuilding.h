#pragma once

// The face adders' work on a builder, for the members that take tagged values
// and for the primitives that build from plain index lists. Each returns the
// index of the last face added.
//   addFlatFace      one face; one new zero normal shared by its corners
//   addFlatFace2     the face, then the same face reversed, each with its own
//                    new zero normal
//   addCurvedFace    one face; the corner of vertex k uses normal k
//   addCurvedFace2   the face with normals 2k, then the face reversed with
//                    normals 2k + 1

#include <cstdint>
#include <initializer_list>
#include <span>

namespace rm {
class MeshBuilder;
}

namespace scene {

using VertexIndexes = std::span<const std::int32_t>;

std::int32_t addFlatFace(rm::MeshBuilder& mb, VertexIndexes vertexes);
std::int32_t addFlatFace2(rm::MeshBuilder& mb, VertexIndexes vertexes);
std::int32_t addCurvedFace(rm::MeshBuilder& mb, VertexIndexes vertexes);
std::int32_t addCurvedFace2(rm::MeshBuilder& mb, VertexIndexes vertexes);

inline std::int32_t addFlatFace(rm::MeshBuilder& mb, std::initializer_list<std::int32_t> vertexes) {
    return addFlatFace(mb, VertexIndexes(vertexes.begin(), vertexes.size()));
}
inline std::int32_t addCurvedFace(rm::MeshBuilder& mb, std::initializer_list<std::int32_t> vertexes) {
    return addCurvedFace(mb, VertexIndexes(vertexes.begin(), vertexes.size()));
}

}  // namespace scene
