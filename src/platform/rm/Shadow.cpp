/*
 * Builds a planar shadow mesh by projecting the lit faces of a visual along a directional light.
 * The constructor fixes the visual, the light and the plane; project then looks up where the first
 * two stand in the scene and refills the one mesh_ that mesh() hands out. All the geometry is done
 * in the coordinates of the frame that holds the shadow.
 */
#include "platform/rm/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rm/core/Errors.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Light.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/core/PreparedMesh.h"

namespace rm {

namespace {

// The first frame of the hierarchy, depth first, that holds the item.
template <typename Holds>
const Frame* findFrame(const Frame& frame, Holds holds) {
    if (holds(frame)) return &frame;
    for (const auto& child : frame.children())
        if (child)
            if (const Frame* found = findFrame(*child, holds)) return found;
    return nullptr;
}

template <typename T>
bool contains(const std::vector<std::shared_ptr<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; });
}

}  // namespace

// The normal is stored at unit length, so the check for a zero normal is made on the normalized
// vector, and project can use dot products with it as distances.
Shadow::Shadow(std::shared_ptr<MeshBuilder> visual, std::shared_ptr<Light> light, Vector point, Vector normal)
    : visual_(std::move(visual)), light_(std::move(light)), point_(point), normal_(normalized(normal)),
      mesh_(MeshBuilder::create()) {
    if (!visual_ || !light_) throw vb::RuntimeError(err::InvalidArgument, "a shadow needs a visual and a light");
    if (normal_ == Vector{}) throw vb::RuntimeError(err::InvalidArgument, "the shadow plane needs a normal");
}

Shadow::~Shadow() = default;

const MeshBuilder& Shadow::project(const Frame& frame) {
    // Emptied before any test, so each early return gives a mesh without faces instead of the last
    // shadow.
    mesh_->empty();
    if (light_->kind() != LightKind::Directional) return *mesh_;
    const Frame& scene = frame.scene();
    const Frame* visualFrame =
        findFrame(scene, [&](const Frame& f) { return contains(f.visuals(), visual_.get()); });
    const Frame* lightFrame = findFrame(scene, [&](const Frame& f) { return contains(f.lights(), light_.get()); });
    if (!visualFrame || !lightFrame) return *mesh_;

    // Products apply from left to right: an object's own coordinates to the world, then the world
    // to the shadow's frame. The light shines along its frame's +z axis.
    const Matrix toShadow = frame.worldTransform().inverse();
    const Vector light = normalized((lightFrame->worldTransform() * toShadow).transformDirection({0, 0, 1}));
    const double across = dot(light, normal_);
    // across is the cosine between light and normal. Near 0 the light runs along the plane, and
    // the division by it below would throw vertices towards infinity.
    if (std::fabs(across) < 1e-6) return *mesh_;

    const MeshData& data = visual_->data();
    const Matrix visualToShadow = visualFrame->worldTransform() * toShadow;
    std::vector<Vector> placed;
    placed.reserve(data.vertices.size());
    for (const Vector& v : data.vertices) placed.push_back(visualToShadow.transformPoint(v));

    const int shadowNormal = mesh_->addNormal(normal_.x, normal_.y, normal_.z);
    // Maps a vertex of the visual to its index in the shadow mesh, -1 until a face first needs it,
    // so corners shared by faces are projected once.
    std::vector<int> projected(placed.size(), -1);
    auto onPlane = [&](std::uint32_t v) {
        if (projected[v] < 0) {
            const Vector p = placed[v];
            // With the plane y = 0, normal (0, 1, 0) and light (0.6, -0.8, 0), across is -0.8; the
            // vertex (0, 4, 0) gives t = -4 / -0.8 = 5 and lands on (3, 0, 0).
            const auto t = static_cast<float>(dot(point_ - p, normal_) / across);
            projected[v] = mesh_->addVertex(p + light * t);
        }
        return projected[v];
    };
    for (const FaceRecord& f : data.faces) {
        std::vector<Vector> corners;
        for (std::uint32_t k = 0; k < f.cornerCount; ++k)
            corners.push_back(placed[data.corners[f.firstCorner + k].vertex]);
        // Only the faces turned to the light: on a closed visual they cover its outline once.
        if (f.cornerCount < 3 || dot(polygonNormal(corners), light) >= 0.0f) continue;
        std::vector<int> ring;
        for (std::uint32_t k = 0; k < f.cornerCount; ++k)
            ring.push_back(onPlane(data.corners[f.firstCorner + k].vertex));
        std::vector<Vector> shadowCorners;
        for (int v : ring) shadowCorners.push_back(mesh_->vertex(v));
        // The winding turns over when the light comes from behind the plane (across above 0);
        // reversing the ring makes the face look to the normal's side again.
        if (dot(polygonNormal(shadowCorners), normal_) < 0.0f) std::reverse(ring.begin(), ring.end());
        Face face = mesh_->createFace();
        for (int v : ring) face.addVertexAndNormalIndexed(v, shadowNormal);
        face.setColor(color_);
    }
    return *mesh_;
}

}  // namespace rm
