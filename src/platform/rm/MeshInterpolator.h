#pragma once

// MeshInterpolator: blends a mesh builder's vertex positions and face colours
// between keys, as a mesh changes shape or colour over time. Keys of
// different lengths blend as far as the shortest; a mesh takes as many of the
// values as it has vertices and faces.

#include <vector>

#include "platform/rm/Interpolator.h"
#include "platform/rm/MeshBuilder.h"

namespace rm {

struct MeshValues {
    std::vector<Vector> vertices;
    std::vector<ColorRGBA> faceColors;
};

MeshValues valuesOf(const MeshBuilder& mesh);
void applyValues(MeshBuilder& mesh, const MeshValues& v);
MeshValues blend(const KeySpan<MeshValues>& s, Blend b);

using MeshInterpolator = Interpolator<MeshBuilder, MeshValues>;

}  // namespace rm
