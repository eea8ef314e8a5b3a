#pragma once

// Face: a handle to one face of a mesh builder (the builder stays alive while a
// handle refers to it). A default-made handle refers to nothing.
//   addVertexAndNormalIndexed   appends a corner (vertex index, normal index of
//                               the builder); err::InvalidArgument when the
//                               builder holds no such vertex or normal
//   addVertex                   appends a new vertex with a zero normal to the
//                               builder and a corner on it (faces from Root::createFace)
//   vertexCount, vertexIndex, normalIndex, vertex, normal   the corners
//   setColor (packed, with alpha), setColorRGB (alpha 1), color
//   setTexture, texture, setMaterial, material
//   geometricNormal             the unit normal of the corners' plane (clockwise front)
// Every operation on a handle whose face no longer exists (the builder was
// emptied) raises err::InvalidArgument.

#include <cstddef>
#include <memory>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class MeshBuilder;
class Texture;
class Material;

class Face {
public:
    Face() = default;
    Face(std::shared_ptr<MeshBuilder> owner, std::size_t index) : owner_(std::move(owner)), index_(index) {}

    explicit operator bool() const { return owner_ != nullptr; }
    std::size_t index() const { return index_; }
    const std::shared_ptr<MeshBuilder>& meshBuilder() const { return owner_; }

    void addVertexAndNormalIndexed(long vertex, long normal);
    void addVertex(Vector position);

    int vertexCount() const;
    int vertexIndex(int corner) const;
    int normalIndex(int corner) const;
    Vector vertex(int corner) const;
    Vector normal(int corner) const;

    void setColor(PackedColor color);
    void setColorRGB(float red, float green, float blue);
    ColorRGBA color() const;
    PackedColor packedColor() const { return packColor(color()); }

    void setTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> texture() const;
    void setMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> material() const;

    Vector geometricNormal() const;

private:
    MeshBuilder& builder() const;

    std::shared_ptr<MeshBuilder> owner_;
    std::size_t index_ = 0;
};

}  // namespace rm
