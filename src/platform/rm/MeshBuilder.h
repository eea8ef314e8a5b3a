#pragma once

// MeshBuilder: a mesh being built face by face; a frame draws it as a visual.
//
//   Vertices, normals, texture coordinates (numbered from 0 in the order added,
//   never renumbered or welded; a new vertex has texture coordinates (0, 0)):
//     addVertex, vertexCount, vertex, setVertex
//     addNormal, normalCount, normal, setNormal
//     setTextureCoordinates, textureCoordinates
//   Faces (a new face is white, opaque, without texture or material):
//     createFace, face, faceCount, addFace (copies a face of another builder),
//     addEmptyFace and addCorner (the same by index, without a face handle)
//   Every face at once:
//     setColor (packed, with alpha), setColorRGB (alpha 1), setTexture, setMaterial
//   Whole mesh:
//     translate, addMeshBuilder (appends a copy of another builder with all its
//     attributes; the source is unchanged), takeMeshBuilder (the same for a
//     piece that is done with: the source is left empty, and an empty builder
//     takes over its lists instead of copying them), addFrame (appends the visuals of a
//     frame hierarchy in that frame's coordinates), clone, empty, generateNormals
//   For the rasterizer: data, prepared (triangles and face normals, cached)
//
// generateNormals(crease, flags) replaces all normals. Each corner's normal is
// the normalised sum of the geometric normals of the faces that meet it as one
// smooth surface. With UseCreaseAngle (2) in flags, those are the faces that
// share its vertex (by index) and whose normal lies within the crease angle of
// the corner's own face. Otherwise they are the faces whose corners at that
// vertex refer to the same normal as this corner: faces added with a normal of
// their own stay flat, faces laid over shared per-vertex normals come out
// smooth. The twins made by a two-sided face adder (opposite normals) are
// therefore never averaged into a zero normal. Each normal value made is
// stored once: corners with equal normals share one entry, so the flat faces
// of a box looking the same way share a single normal.
// A face whose corners have zero normals (added but never generated) is lit by
// the ambient light only.
//
// Index errors (a vertex, normal or face the builder does not hold) raise
// err::InvalidArgument. Make builders with Root::createMeshBuilder or
// MeshBuilder::create: face handles share the builder's ownership.

#include <cstdint>
#include <memory>

#include "platform/rm/core/Color.h"
#include "platform/rm/Face.h"
#include "platform/rm/core/MeshData.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Frame;
class Texture;
class Material;
struct PreparedMesh;

namespace generate_normals {
inline constexpr std::uint32_t PreCompact = 1;
inline constexpr std::uint32_t UseCreaseAngle = 2;
}  // namespace generate_normals

class MeshBuilder : public Object, public std::enable_shared_from_this<MeshBuilder> {
public:
    static std::shared_ptr<MeshBuilder> create();
    MeshBuilder();
    ~MeshBuilder() override;

    int addVertex(float x, float y, float z);
    int addVertex(Vector position) { return addVertex(position.x, position.y, position.z); }
    int vertexCount() const { return static_cast<int>(data_.vertices.size()); }
    Vector vertex(long index) const;
    void setVertex(long index, float x, float y, float z);

    int addNormal(float x, float y, float z);
    int normalCount() const { return static_cast<int>(data_.normals.size()); }
    Vector normal(long index) const;
    void setNormal(long index, float x, float y, float z);

    void setTextureCoordinates(long vertex, float u, float v);
    TextureCoordinates textureCoordinates(long vertex) const;

    // A new, empty face at the end of the face list.
    Face createFace();
    // The same without a handle, for builders that add many faces: the new
    // face's index; room is made for `corners` corners at once. addCorner is
    // Face::addVertexAndNormalIndexed on the face of that index.
    int addEmptyFace(std::size_t corners);
    void addCorner(long face, long vertex, long normal);
    Face face(long index);
    int faceCount() const { return static_cast<int>(data_.faces.size()); }
    // Appends a copy of a face of any builder: its corners' vertices, normals and
    // texture coordinates become new ones of this builder; colour, texture and material are kept.
    void addFace(const Face& face);

    void setColor(PackedColor color);
    void setColorRGB(float red, float green, float blue);
    void setTexture(std::shared_ptr<Texture> texture);
    void setMaterial(std::shared_ptr<Material> material);

    void translate(float dx, float dy, float dz);
    void addMeshBuilder(const MeshBuilder& source, std::uint32_t flags = 0);
    void takeMeshBuilder(MeshBuilder& source);
    void addFrame(const Frame& frame);
    std::shared_ptr<MeshBuilder> clone() const;
    void empty();
    void generateNormals(float creaseAngle, std::uint32_t flags);

    const MeshData& data() const { return data_; }
    // Triangles and face normals for drawing; made again after any change of
    // the geometry. Not safe to call from two threads at once.
    const PreparedMesh& prepared() const;

private:
    friend class Face;

    FaceRecord& faceRecord(std::size_t index);
    const FaceRecord& faceRecord(std::size_t index) const;
    void appendCorner(std::size_t face, Corner corner);
    void geometryChanged() { prepared_.reset(); }

    MeshData data_;
    mutable std::shared_ptr<const PreparedMesh> prepared_;
};

}  // namespace rm
