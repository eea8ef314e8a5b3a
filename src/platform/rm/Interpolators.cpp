// The mesh and texture interpolators' values: lists blended item by item.
#include <algorithm>
#include <cmath>

#include "platform/rm/MeshInterpolator.h"
#include "platform/rm/TextureInterpolator.h"

namespace rm {

namespace {

// Blends item i of the four keys' lists as a small span of its own with the same fraction. The
// result stops at the shortest list, so lists of 4, 4, 3 and 4 items give 3 and no index runs past
// an end.
template <typename T, typename List>
std::vector<T> blendLists(const KeySpan<List>& s, std::vector<T> List::*list, Blend b) {
    const std::size_t n = std::min({(s.before->*list).size(), (s.from->*list).size(), (s.to->*list).size(),
                                    (s.after->*list).size()});
    std::vector<T> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(blend(KeySpan<T>{&(s.before->*list)[i], &(s.from->*list)[i], &(s.to->*list)[i],
                                       &(s.after->*list)[i], s.f},
                            b));
    return out;
}

float channel(std::uint32_t texel, int shift) { return static_cast<float>((texel >> shift) & 0xFF); }

// Spline weights can overshoot: at f = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625, so
// channels 0, 255, 255, 0 sum to about 287. Without the clamp the excess would spill into the
// neighbouring channel's bits.
std::uint32_t channelBits(float value, int shift) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f))) << shift;
}

}  // namespace

MeshValues valuesOf(const MeshBuilder& mesh) {
    MeshValues v{mesh.data().vertices, {}};
    for (const FaceRecord& f : mesh.data().faces) v.faceColors.push_back(f.color);
    return v;
}

// The mesh keeps its size: values beyond its vertex or face count are ignored, and vertices or
// faces without a value stay as they are.
void applyValues(MeshBuilder& mesh, const MeshValues& v) {
    const auto vertices = std::min<std::size_t>(v.vertices.size(), static_cast<std::size_t>(mesh.vertexCount()));
    for (std::size_t i = 0; i < vertices; ++i) {
        const Vector p = v.vertices[i];
        mesh.setVertex(static_cast<long>(i), p.x, p.y, p.z);
    }
    const auto faces = std::min<std::size_t>(v.faceColors.size(), static_cast<std::size_t>(mesh.faceCount()));
    for (std::size_t i = 0; i < faces; ++i) mesh.face(static_cast<long>(i)).setColor(packColor(v.faceColors[i]));
}

MeshValues blend(const KeySpan<MeshValues>& s, Blend b) {
    return {blendLists(s, &MeshValues::vertices, b), blendLists(s, &MeshValues::faceColors, b)};
}

TextureValues valuesOf(const Texture& texture) { return {texture.texels()}; }

void applyValues(Texture& texture, const TextureValues& v) { texture.setTexels(v.texels); }

TextureValues blend(const KeySpan<TextureValues>& s, Blend b) {
    // The order must match KeyWeights: before, from, to, after.
    const std::uint32_t* lists[4] = {s.before->texels.data(), s.from->texels.data(), s.to->texels.data(),
                                     s.after->texels.data()};
    const std::size_t n = std::min({s.before->texels.size(), s.from->texels.size(), s.to->texels.size(),
                                    s.after->texels.size()});
    // The weights depend only on the fraction and the blend kind, so they are worked out once for
    // all texels.
    const KeyWeights k = keyWeights(s.f, b);
    TextureValues out;
    out.texels.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Alpha starts full and the loop covers only the three lower channels, so the keys' alpha
        // is dropped. A Linear blend at f = 0.25 of channel values 100 and 200 gives 125.
        std::uint32_t texel = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            float sum = 0.0f;
            for (int key = 0; key < 4; ++key) sum += k.w[key] * channel(lists[key][i], shift);
            texel |= channelBits(sum, shift);
        }
        out.texels.push_back(texel);
    }
    return out;
}

}  // namespace rm
