/*
 * Reads and writes one face through its mesh builder. A handle holds just the builder and a face
 * index, so operations go through builder(), which checks both anew before the face's record or
 * corners are touched. Copies of a handle therefore work on the same face.
 */
#include "platform/rm/Face.h"

#include "platform/rm/core/Errors.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/core/PreparedMesh.h"

namespace rm {

namespace {
// Valid corners run from 0 to count - 1: a triangle accepts 0, 1 and 2.
void checkCorner(int corner, std::uint32_t count) {
    if (corner < 0 || static_cast<std::uint32_t>(corner) >= count)
        throw vb::RuntimeError(err::InvalidArgument, "the face has no such corner");
}
}  // namespace

MeshBuilder& Face::builder() const {
    if (!owner_) throw vb::RuntimeError(err::InvalidArgument, "the face handle refers to no face");
    owner_->faceRecord(index_);  // checks the index
    return *owner_;
}

void Face::addVertexAndNormalIndexed(long vertex, long normal) {
    builder().addCorner(static_cast<long>(index_), vertex, normal);
}

// Calls share nothing: a triangle built this way adds three vertices and three normals, even where
// positions coincide with earlier ones.
void Face::addVertex(Vector position) {
    MeshBuilder& mb = builder();
    const int v = mb.addVertex(position);
    const int n = mb.addNormal(0.0f, 0.0f, 0.0f);
    mb.appendCorner(index_, Corner{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(n)});
}

int Face::vertexCount() const { return static_cast<int>(builder().faceRecord(index_).cornerCount); }

int Face::vertexIndex(int corner) const {
    const MeshBuilder& mb = builder();
    const FaceRecord& f = mb.faceRecord(index_);
    checkCorner(corner, f.cornerCount);
    // The faces' corners lie in one array, so the corner number is offset by the face's start:
    // firstCorner 12 and corner 2 read entry 14.
    return static_cast<int>(mb.data().corners[f.firstCorner + corner].vertex);
}

int Face::normalIndex(int corner) const {
    const MeshBuilder& mb = builder();
    const FaceRecord& f = mb.faceRecord(index_);
    checkCorner(corner, f.cornerCount);
    return static_cast<int>(mb.data().corners[f.firstCorner + corner].normal);
}

Vector Face::vertex(int corner) const { return builder().vertex(vertexIndex(corner)); }
Vector Face::normal(int corner) const { return builder().normal(normalIndex(corner)); }

void Face::setColor(PackedColor color) { builder().faceRecord(index_).color = unpackColor(color); }

void Face::setColorRGB(float red, float green, float blue) {
    // Goes through the packed form, so both colour setters store a colour unpacked the same way.
    builder().faceRecord(index_).color = unpackColor(packColorRGB(red, green, blue));
}

ColorRGBA Face::color() const { return builder().faceRecord(index_).color; }

void Face::setTexture(std::shared_ptr<Texture> texture) { builder().faceRecord(index_).texture = std::move(texture); }
std::shared_ptr<Texture> Face::texture() const { return builder().faceRecord(index_).texture; }
void Face::setMaterial(std::shared_ptr<Material> material) {
    builder().faceRecord(index_).material = std::move(material);
}
std::shared_ptr<Material> Face::material() const { return builder().faceRecord(index_).material; }

Vector Face::geometricNormal() const {
    const MeshBuilder& mb = builder();
    // Taken from the builder's prepared mesh, which keeps one normal per face index.
    return mb.prepared().faceNormals[index_];
}

}  // namespace rm
