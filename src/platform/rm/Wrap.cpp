/*
 * Computes texture coordinates by projecting points onto three perpendicular axes fixed at
 * construction. Both apply methods run every vertex through coordinatesAt and overwrite its
 * coordinates in the mesh; they differ only in whether the vertex is first moved into the
 * reference frame.
 */
#include "platform/rm/Wrap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rm/core/Errors.h"
#include "platform/rm/Frame.h"
#include "platform/rm/MeshBuilder.h"

namespace rm {

namespace {

void mapVertices(const Wrap& wrap, MeshBuilder& mesh, const Matrix* toReference) {
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const Vector p = toReference ? toReference->transformPoint(mesh.vertex(i)) : mesh.vertex(i);
        const TextureCoordinates uv = wrap.coordinatesAt(p);
        mesh.setTextureCoordinates(i, uv.u, uv.v);
    }
}

}  // namespace

Wrap::Wrap(WrapKind kind, std::shared_ptr<Frame> reference, Vector origin, Vector direction, Vector up,
           TextureCoordinates offset, TextureCoordinates scale)
    : kind_(kind), reference_(std::move(reference)), origin_(origin), offset_(offset), scale_(scale) {
    if (kind != WrapKind::Flat && kind != WrapKind::Cylinder && kind != WrapKind::Sphere)
        throw vb::RuntimeError(err::InvalidArgument, "unknown wrap kind");
    zAxis_ = normalized(direction);
    // An up vector along the direction makes this cross product zero, which the test below
    // refuses. Up need not be perpendicular to the direction: yAxis_ is rebuilt from the other
    // two.
    xAxis_ = normalized(cross(up, zAxis_));
    if (zAxis_ == Vector{} || xAxis_ == Vector{})
        throw vb::RuntimeError(err::InvalidArgument, "the direction and the up vector must be apart and not zero");
    yAxis_ = cross(zAxis_, xAxis_);
}

TextureCoordinates Wrap::coordinatesAt(Vector point) const {
    const Vector d = point - origin_;
    const double x = dot(d, xAxis_), y = dot(d, yAxis_), z = dot(d, zAxis_);
    constexpr double turn = 2 * std::numbers::pi;
    double around = std::atan2(x, z);
    // atan2 gives -pi to pi. A point at x = -1, z = 0 gives -pi / 2, becomes 3 pi / 2 and so u =
    // 0.75 before offset and scale.
    if (around < 0.0) around += turn;
    double u = x, v = -y;
    switch (kind_) {
        case WrapKind::Flat: break;
        case WrapKind::Cylinder: u = around / turn; break;
        case WrapKind::Sphere: {
            const double r = std::sqrt(x * x + y * y + z * z);
            u = around / turn;
            // Rounding can push y / r just past 1, where acos would give NaN.
            v = r > 0.0 ? std::acos(std::clamp(y / r, -1.0, 1.0)) / std::numbers::pi : 0.0;
            break;
        }
    }
    return {static_cast<float>(offset_.u + scale_.u * u), static_cast<float>(offset_.v + scale_.v * v)};
}

void Wrap::apply(MeshBuilder& mesh) const { mapVertices(*this, mesh, nullptr); }

void Wrap::applyRelative(const Frame& meshFrame, MeshBuilder& mesh) const {
    // Goes from mesh to world to reference frame; without a reference the world step is the last.
    Matrix toReference = meshFrame.worldTransform();
    if (reference_) toReference = toReference * reference_->worldTransform().inverse();
    mapVertices(*this, mesh, &toReference);
}

}  // namespace rm
