/*
 * Shapes are built in two steps: vertices and faces go into a mesh, then a colour or texture is
 * laid over it. newElementMesh and glassColour share b.MBuild, so glassColour needs a mesh already
 * there. Texture requests go through a record kept on the ModelBuild before the file is tried.
 */
#include "elements/ElementMesh.h"

#include <vector>

#include "platform/rm/core/Errors.h"
#include "platform/vb/RuntimeError.h"
#include "scene/ModelBuild.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace elements {

rm::MeshBuilder& newElementMesh(ModelBuild& b) {
    b.MBuild = b.DxSup().CreateMeshBuilder();
    return *b.MBuild;
}

void buildTwoSided(Dx7D3drmSupport& dx, const std::shared_ptr<rm::MeshBuilder>& mesh,
                   std::span<const rm::Vector> vertices, std::initializer_list<std::initializer_list<int>> faces) {
    // Face indices are passed on unshifted, so they fit only a mesh that arrives empty.
    for (const rm::Vector& v : vertices) mesh->addVertex(v);
    for (const auto& face : faces) dx.AddFace2(mesh, std::span<const std::int32_t>(face.begin(), face.size()));
    mesh->generateNormals(0, 0);
}

void buildTwoSidedBox(Dx7D3drmSupport& dx, const std::shared_ptr<rm::MeshBuilder>& mesh,
                      std::span<const rm::Vector> vertices) {
    // Each side joins a top edge to the vertices four higher, as 0-1 with 4-5, so both rings must
    // run in the same order.
    buildTwoSided(dx, mesh, vertices,
                  {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}});
}

bool hasVertices(const rm::MeshBuilder& mesh, int count) { return mesh.vertexCount() >= count; }

void colourRow(rm::MeshBuilder& mesh, int row) {
    const Shared& s = shared();
    mesh.setColorRGB(s.ColTbl(row, 0), s.ColTbl(row, 1), s.ColTbl(row, 2));
}

void glassColour(ModelBuild& b, int row, int opacitySetting) {
    const Shared& s = shared();
    b.MBuild->setColor(b.DxSup().RGBA(s.ColTbl(row, 0), s.ColTbl(row, 1), s.ColTbl(row, 2),
                                      static_cast<float>(s.SetVal(opacitySetting) / 10.0)));
}

namespace {

std::shared_ptr<rm::Texture> lookUpPartTexture(Dx7D3drmSupport& dx, const std::string& name) {
    if (FileChk(name) == 0) return nullptr;
    dx.AddSearchPath(shared().AppDir);
    try {
        return dx.LoadTexture(name);
    } catch (const vb::RuntimeError& e) {
        // Only a failed load becomes null; other errors reach the caller.
        if (e.number() != rm::err::LoadFailed) throw;
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<rm::Texture> loadPartTexture(ModelBuild& b, const std::string& name) {
    if (name.empty()) return nullptr;
    Dx7D3drmSupport& dx = b.DxSup();
    // A known name may hold null, which is returned too, so a failed lookup is not repeated.
    if (const auto* known = b.partTextures().find(dx.Direct3DRM(), name)) return *known;
    std::shared_ptr<rm::Texture> texture = lookUpPartTexture(dx, name);
    b.partTextures().record(name, texture);
    return texture;
}

// With ModuleLen 960, 2400 mm gives 2400 x 96 / 960 / 10 = 24.
float sceneHeight(double mm) { return static_cast<float>(mm * 96 / shared().ModuleLen / 10); }

}  // namespace elements
