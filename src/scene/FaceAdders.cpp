#include <vector>

#include "platform/vb/Integer.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/FaceBuilding.h"
#include "scene/SceneErrors.h"

namespace {

// A face needs at least one corner, as sizing the index array for none is the subscript error.
scene::VertexIndexes nonEmpty(scene::VertexIndexes indexes) {
    if (indexes.empty()) scene::err::raise(vb::err::Subscript);
    return indexes;
}

// The corners' vertex indexes: the values given, or the array held by the
// first of them (any further values are then ignored).
std::vector<std::int32_t> indexList(scene::ValueList v) {
    std::span<const vb::Value> list = v.values();
    if (list.empty()) scene::err::raise(vb::err::Subscript);
    if (list.front().kind() == vb::Value::Kind::Array) list = list.front().array();
    if (list.empty()) scene::err::raise(vb::err::Subscript);
    std::vector<std::int32_t> indexes;
    indexes.reserve(list.size());
    for (const vb::Value& entry : list) indexes.push_back(vb::clng(entry.toDouble()));
    return indexes;
}

}  // namespace

vb::Value Dx7D3drmSupport::AddFace(const MeshBuilderRef& mb, scene::ValueList v) {
    const auto indexes = indexList(v);
    return vb::Value(scene::addFlatFace(scene::need(mb), indexes));
}

std::int32_t Dx7D3drmSupport::AddFace2(const MeshBuilderRef& mb, scene::ValueList v) {
    const auto indexes = indexList(v);
    return scene::addFlatFace2(scene::need(mb), indexes);
}

std::int32_t Dx7D3drmSupport::AddFace(const MeshBuilderRef& mb, std::span<const std::int32_t> v) {
    return scene::addFlatFace(scene::need(mb), nonEmpty(v));
}

std::int32_t Dx7D3drmSupport::AddFace2(const MeshBuilderRef& mb, std::span<const std::int32_t> v) {
    return scene::addFlatFace2(scene::need(mb), nonEmpty(v));
}

std::int32_t Dx7D3drmSupport::AddCurvedFace(const MeshBuilderRef& mb, scene::ValueList v) {
    const auto indexes = indexList(v);
    return scene::addCurvedFace(scene::need(mb), indexes);
}

std::int32_t Dx7D3drmSupport::AddCurvedFace2(const MeshBuilderRef& mb, scene::ValueList v) {
    const auto indexes = indexList(v);
    return scene::addCurvedFace2(scene::need(mb), indexes);
}
