#pragma once

// Facts about a mesh builder's faces for the tests.

#include <vector>

#include "platform/rm/MeshBuilder.h"

// The vertex indexes of a face's corners, in order.
inline std::vector<int> cornersOf(rm::MeshBuilder& mb, int face) {
    std::vector<int> corners;
    const rm::Face f = mb.face(face);
    for (int c = 0; c < f.vertexCount(); ++c) corners.push_back(f.vertexIndex(c));
    return corners;
}

// The normal indexes of a face's corners, in order.
inline std::vector<int> normalsOf(rm::MeshBuilder& mb, int face) {
    std::vector<int> normals;
    const rm::Face f = mb.face(face);
    for (int c = 0; c < f.vertexCount(); ++c) normals.push_back(f.normalIndex(c));
    return normals;
}

inline rm::Vector centreOf(const std::vector<rm::Vector>& points) {
    rm::Vector sum;
    for (const rm::Vector& p : points) sum += p;
    return sum * (1.0f / static_cast<float>(points.size()));
}

// The faces whose front does not look away from the centre of all vertexes.
inline std::vector<int> facesLookingInward(rm::MeshBuilder& mb) {
    const rm::Vector centre = centreOf(mb.data().vertices);
    std::vector<int> inward;
    for (int f = 0; f < mb.faceCount(); ++f) {
        const rm::Face face = mb.face(f);
        std::vector<rm::Vector> corners;
        for (int c = 0; c < face.vertexCount(); ++c) corners.push_back(face.vertex(c));
        if (rm::dot(face.geometricNormal(), centreOf(corners) - centre) <= 0.0f) inward.push_back(f);
    }
    return inward;
}

// The faces with a corner whose normal is not the face's own: the faces shaded
// smoothly into their neighbours.
inline std::vector<int> smoothFaces(rm::MeshBuilder& mb) {
    std::vector<int> smooth;
    for (int f = 0; f < mb.faceCount(); ++f) {
        const rm::Face face = mb.face(f);
        for (int c = 0; c < face.vertexCount(); ++c)
            if (rm::length(face.normal(c) - face.geometricNormal()) > 1e-4f) {
                smooth.push_back(f);
                break;
            }
    }
    return smooth;
}

// 0, 1, ..., count - 1.
inline std::vector<int> firstFaces(int count) {
    std::vector<int> faces;
    for (int f = 0; f < count; ++f) faces.push_back(f);
    return faces;
}
