/*
 * Builds a mesh over a grid of heights and turns a finished mesh about an axis. Plot adds the
 * vertexes row by row, with normals in step when curved, then joins neighbours into quads that
 * find both by index. Rotate sends a copy of the mesh through temporary frames and back into the
 * same builder.
 */
#include <array>

#include "platform/rm/MeshBuilder.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/FaceBuilding.h"
#include "scene/SceneErrors.h"

using scene::need;

void Dx7D3drmSupport::Plot(const MeshBuilderRef& mb, const vb::Value& d, std::int32_t iXOrg, std::int32_t iYOrg,
                           bool bCurved, bool bOneSide) {
    rm::MeshBuilder& m = need(mb);
    m.empty();
    const vb::Value::Array& columns = d.array();
    // A grid without columns has no second dimension to read.
    if (columns.empty()) scene::err::raise(vb::err::Subscript);
    const auto w = static_cast<std::int32_t>(columns.size());
    // The first column sets the depth: a shorter one later raises, and extra heights in a longer
    // one are ignored.
    const auto depth = static_cast<std::int32_t>(columns.front().array().size());

    for (std::int32_t y = 0; y < depth; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const vb::Value::Array& column = columns[static_cast<std::size_t>(x)].array();
            if (static_cast<std::size_t>(y) >= column.size()) scene::err::raise(vb::err::Subscript);
            m.addVertex(static_cast<float>(static_cast<double>(x) - iXOrg),
                        static_cast<float>(column[static_cast<std::size_t>(y)].toDouble()),
                        static_cast<float>(static_cast<double>(y) - iYOrg));
            // The order matches the curved adders: normal k for vertex k when one-sided, otherwise
            // 2k and 2k + 1.
            if (bCurved) {
                m.addNormal(0.0f, 0.0f, 0.0f);
                if (!bOneSide) m.addNormal(0.0f, 0.0f, 0.0f);
            }
        }

    using FaceAdder = std::int32_t (*)(rm::MeshBuilder&, scene::VertexIndexes);
    // By curved, then by one-sided.
    const FaceAdder adders[2][2] = {{scene::addFlatFace2, scene::addFlatFace},
                                    {scene::addCurvedFace2, scene::addCurvedFace}};
    const FaceAdder addQuad = adders[bCurved][bOneSide];
    for (std::int32_t j = 0; j < depth - 1; ++j)
        for (std::int32_t i = 0; i < w - 1; ++i) {
            // Vertex (i, j) has index w * j + i. With w = 3 and i = j = 1, p is 4 and the quad is
            // 4, 7, 8, 5.
            const std::int32_t p = w * j + i;
            const std::array<std::int32_t, 4> quad{p, p + w, p + w + 1, p + 1};
            addQuad(m, quad);
        }
    m.generateNormals(0.0f, 0);
}

void Dx7D3drmSupport::Rotate(const MeshBuilderRef& mb, float ax, float ay, float az, float theta) {
    rm::MeshBuilder& m = need(mb);
    // Frames outside the scene: the builder takes the rotated copy back from them.
    const auto holder = CreateFrame(nullptr);
    const auto turned = CreateFrame(holder);
    // The copy must be taken before the builder is emptied below.
    turned->addVisual(m.clone());
    turned->addRotation(rm::Combine::Replace, rm::Vector{ax, ay, az}, theta);
    m.empty();
    m.addFrame(*holder);
}
