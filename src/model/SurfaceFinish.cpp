#include "model/SurfaceFinish.h"

#include "elements/ElementMesh.h"
#include "model/Units.h"
#include "scene/Dx7D3drmSupport.h"

namespace model {

std::shared_ptr<rm::Texture> finishTexture(Dx7D3drmSupport& dx, bool switchOn, const std::string& name) {
    return switchOn ? elements::loadPartTexture(dx, name) : nullptr;
}

void planTextureCoordinates(rm::MeshBuilder& mesh, int count) {
    if (!elements::hasVertices(mesh, count)) return;
    const double S = textureRepeat();
    for (int i = 0; i < count; ++i) {
        const rm::Vector p = mesh.vertex(i);
        mesh.setTextureCoordinates(i, static_cast<float>(p.x / S), static_cast<float>(1 - p.z / S));
    }
}

}  // namespace model
