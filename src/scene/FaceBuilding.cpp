/*
 * Appends faces to a mesh builder from lists of vertex indexes. The four adders differ in the
 * normal each corner gets and in whether a reversed copy follows, and all go through
 * addFaceThrough. Flat faces bring their own normal, while curved ones refer to normals the caller
 * provides by index.
 */
#include "scene/FaceBuilding.h"

#include <ranges>

#include "platform/rm/MeshBuilder.h"
#include "platform/vb/Integer.h"

namespace scene {

namespace {

// Appends one face through the vertexes, in their order or reversed, the
// corner of vertex v taking the normal normalOf(v).
template <typename NormalOf>
void addFaceThrough(rm::MeshBuilder& mb, VertexIndexes vertexes, bool reversed, NormalOf normalOf) {
    const int face = mb.addEmptyFace(vertexes.size());
    const auto corner = [&](std::int32_t v) { mb.addCorner(face, v, normalOf(v)); };
    // Corners 0, 1, 2 become 2, 1, 0, which turns the face to the other side.
    if (reversed)
        for (std::int32_t v : std::views::reverse(vertexes)) corner(v);
    else
        for (std::int32_t v : vertexes) corner(v);
}

void addWithNewNormal(rm::MeshBuilder& mb, VertexIndexes vertexes, bool reversed) {
    const std::int32_t normal = mb.addNormal(0.0f, 0.0f, 0.0f);
    addFaceThrough(mb, vertexes, reversed, [normal](std::int32_t) { return normal; });
}

std::int32_t lastFace(const rm::MeshBuilder& mb) { return mb.faceCount() - 1; }

// Vertex 3 uses normals 6 and 7. The 64-bit product keeps large indexes intact until checked32
// sees them.
std::int32_t frontNormal(std::int32_t v) { return vb::checked32(2LL * v); }
std::int32_t backNormal(std::int32_t v) { return vb::checked32(2LL * v + 1); }

}  // namespace

std::int32_t addFlatFace(rm::MeshBuilder& mb, VertexIndexes vertexes) {
    addWithNewNormal(mb, vertexes, false);
    return lastFace(mb);
}

std::int32_t addFlatFace2(rm::MeshBuilder& mb, VertexIndexes vertexes) {
    addWithNewNormal(mb, vertexes, false);
    addWithNewNormal(mb, vertexes, true);
    // With five faces before the call, the new ones are 5 and 6, and 6 is returned.
    return lastFace(mb);
}

std::int32_t addCurvedFace(rm::MeshBuilder& mb, VertexIndexes vertexes) {
    addFaceThrough(mb, vertexes, false, [](std::int32_t v) { return v; });
    return lastFace(mb);
}

std::int32_t addCurvedFace2(rm::MeshBuilder& mb, VertexIndexes vertexes) {
    addFaceThrough(mb, vertexes, false, frontNormal);
    addFaceThrough(mb, vertexes, true, backNormal);
    return lastFace(mb);
}

}  // namespace scene
