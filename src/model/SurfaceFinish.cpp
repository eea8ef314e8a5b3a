/*
 * Loads finish textures and derives texture coordinates from vertex positions, so a picture keeps
 * its scale whatever the size of the surface.
 */
#include "model/SurfaceFinish.h"

#include "elements/ElementMesh.h"
#include "model/Units.h"
#include "scene/ModelBuild.h"

namespace model {

std::shared_ptr<rm::Texture> finishTexture(ModelBuild& b, bool switchOn, const std::string& name) {
    // A null result tells the caller to use a colour instead, as buildGround does.
    return switchOn ? elements::loadPartTexture(b, name) : nullptr;
}

void planTextureCoordinates(rm::MeshBuilder& mesh, int count) {
    if (!elements::hasVertices(mesh, count)) return;
    const double S = textureRepeat();
    for (int i = 0; i < count; ++i) {
        const rm::Vector p = mesh.vertex(i);
        mesh.setTextureCoordinates(i, static_cast<float>(p.x / S), static_cast<float>(1 - p.z / S));
    }
}

void wallTextureCoordinates(rm::MeshBuilder& mesh, const int (&pairs)[4][2]) {
    if (!elements::hasVertices(mesh, 8)) return;
    const double S = textureRepeat();
    for (int p = 0; p < 4; ++p) {
        // Along an axis-parallel wall one of x and z is constant, so it only shifts the picture.
        // With S at 10, a 20-unit wall shows it twice.
        const double along = (mesh.vertex(pairs[p][0]).x + mesh.vertex(pairs[p][0]).z) / S;
        const auto u = static_cast<float>(p < 2 ? along : 1 - along);
        for (int vertex : pairs[p]) mesh.setTextureCoordinates(vertex, u, static_cast<float>(1 - mesh.vertex(vertex).y / S));
    }
}

}  // namespace model
