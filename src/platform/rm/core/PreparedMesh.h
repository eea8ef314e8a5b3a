#pragma once

// PreparedMesh: a mesh builder's faces as triangles, made once per change.
//   faceNormals          the geometric unit normal of each face (Newell; zero
//                        for a face of less than three corners or no area)
//   triangles            three corner indexes (into MeshData::corners) each
//   faceTriangles        face f owns triangles faceTriangles[f] .. faceTriangles[f + 1] - 1
//   faceFirstVertex      the vertex of each face's corner 0 (0 for a face without
//                        corners): what the front end needs of a face to turn it away
//   blockBoxes           the box around the vertices of faces FacesPerBlock b ..
//                        FacesPerBlock (b + 1) - 1, for each block b (lo above hi
//                        where they have none): what the front end needs of a
//                        block to pass it by when it lies outside the view
//   prepareMesh          makes it from the mesh data
//   triangulatePolygon   one polygon: a fan from corner 0 when it is convex, ear
//                        clipping (in the plane of its normal) when it is concave;
//                        appends local corner numbers, three to a triangle
//   fansFromFirstCorner  whether triangulatePolygon gives the plain fan

#include <cstdint>
#include <vector>

#include "platform/rm/core/MeshData.h"
#include "platform/rm/core/Vector.h"

namespace rm {

inline constexpr std::uint32_t FacesPerBlock = 1024;

struct Box {
    Vector lo, hi;
};

struct PreparedMesh {
    std::vector<Vector> faceNormals;
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> faceTriangles;
    std::vector<std::uint32_t> faceFirstVertex;
    std::vector<Box> blockBoxes;
};

PreparedMesh prepareMesh(const MeshData& data);

// Newell's normal of a polygon (not normalised); faceNormal the same of a
// face's corners, zero for a face of less than three.
Vector polygonNormal(const std::vector<Vector>& points);
Vector faceNormal(const MeshData& data, const FaceRecord& face);
void triangulatePolygon(const std::vector<Vector>& points, Vector normal, std::vector<std::uint32_t>& out);
// True when triangulatePolygon gives the fan from corner 0: three corners or
// fewer, no normal to judge by, or a convex outline.
bool fansFromFirstCorner(const std::vector<Vector>& points, Vector normal);

}  // namespace rm
