/*
 * Draws a frame hierarchy into a rectangle of a device and maps points between the world and
 * device pixels. render brings meshes and lights into camera space, gathers them in a draw list
 * with the projection and quality settings, and hands the list to the device's pipeline. Matrices
 * act on row vectors, so a product applies its left factor first. render and both point mappings
 * use scales() and the same rectangle centre, so a change to either belongs in all three.
 */
#include "platform/rm/Viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/Device.h"
#include "platform/rm/core/Errors.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Light.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/Shadow.h"
#include "platform/rm/raster/DrawList.h"
#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/Pipeline.h"

namespace rm {

namespace {

raster::Transform3x4 toFloat(const Matrix& m) {
    raster::Transform3x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) t.m[r][c] = static_cast<float>(m.at(r, c));
    return t;
}

// Takes the transposed inverse of the upper 3x3 part, which keeps normals perpendicular to their
// faces under uneven scaling: stretching x by 2 multiplies a normal's x by 0.5. Lengths are not
// kept.
raster::Transform3x4 normalTransform(const Matrix& m) {
    const Matrix inv = m.inverse();
    raster::Transform3x4 t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t.m[r][c] = static_cast<float>(inv.at(c, r));
    t.m[3][0] = t.m[3][1] = t.m[3][2] = 0.0f;
    return t;
}

// world already includes this frame's own transform, so a child's local matrix goes on its left.
// Ambient colours add up without a cap here; directional lights keep separate entries.
void collectLights(const Frame& frame, const Matrix& world, const Matrix& view, raster::Lights& out) {
    for (const auto& light : frame.lights()) {
        if (!light) continue;
        const ColorRGB c = light->color();
        if (light->kind() == LightKind::Ambient) {
            out.ambient.red += c.red;
            out.ambient.green += c.green;
            out.ambient.blue += c.blue;
        } else if (light->kind() == LightKind::Directional) {
            // The direction is the light frame's +z axis, turned to the world and then to camera
            // space. A frame scaled to nothing gives a zero vector, and the light is dropped.
            const Vector dir = normalized(view.transformDirection(world.transformDirection({0, 0, 1})));
            if (dir != Vector{}) out.directional.push_back({dir, c});
        }
    }
    for (const auto& child : frame.children())
        if (child) collectLights(*child, child->localTransform() * world, view, out);
}

// towardEye: camera space to camera space, a hair nearer the eye (see render).
void collectItems(const Frame& frame, const Matrix& world, const Matrix& view, const Matrix& towardEye,
                  raster::DrawList& out) {
    const Matrix toCamera = world * view;
    auto draw = [&](const MeshBuilder& mesh, bool shadow) {
        if (mesh.data().faces.empty()) return;
        raster::DrawItem item;
        // The item keeps addresses, not copies, so the mesh builder must stay alive and unedited
        // until the pipeline has drawn the list.
        item.mesh = &mesh.data();
        item.prepared = &mesh.prepared();
        item.toCamera = toFloat(shadow ? toCamera * towardEye : toCamera);
        item.normalToCamera = normalTransform(toCamera);
        item.shadow = shadow;
        out.items.push_back(item);
    };
    for (const auto& visual : frame.visuals())
        if (visual) draw(*visual, false);
    // Made again now, so that they follow their visuals and lights.
    for (const auto& shadow : frame.shadows()) draw(shadow->project(frame), true);
    for (const auto& child : frame.children())
        if (child) collectItems(*child, child->localTransform() * world, view, towardEye, out);
}

}  // namespace

Viewport::Viewport(std::shared_ptr<Device> device, std::shared_ptr<Frame> camera, int x, int y, int width,
                   int height)
    : device_(std::move(device)), camera_(std::move(camera)) {
    // Tests the members because the parameters have been moved from, and must precede the first
    // use of device_.
    if (!device_ || !camera_) throw vb::RuntimeError(err::InvalidArgument, "a viewport needs a device and a camera");
    x_ = std::clamp(x, 0, device_->width());
    y_ = std::clamp(y, 0, device_->height());
    // The room left depends on the clamped x_: on a device 640 wide, x 600 and width 100 give 40,
    // while x 640 leaves 0 and throws below.
    width_ = std::clamp(width, 0, device_->width() - x_);
    height_ = std::clamp(height, 0, device_->height() - y_);
    if (width_ <= 0 || height_ <= 0) throw vb::RuntimeError(err::InvalidArgument, "the viewport rectangle is empty");
}

Viewport::~Viewport() = default;

void Viewport::setCamera(std::shared_ptr<Frame> camera) {
    if (!camera) throw vb::RuntimeError(err::InvalidArgument, "a viewport needs a camera");
    camera_ = std::move(camera);
}

void Viewport::setField(float field) {
    // The negated comparison refuses NaN too, which a test for field <= 0 would let through.
    if (!(field > 0.0f)) throw vb::RuntimeError(err::InvalidArgument, "the field must be positive");
    field_ = field;
}

void Viewport::setFront(float front) {
    if (!(front > 0.0f)) throw vb::RuntimeError(err::InvalidArgument, "the front distance must be positive");
    front_ = front;
}

void Viewport::setBack(float back) {
    if (!(back > 0.0f)) throw vb::RuntimeError(err::InvalidArgument, "the back distance must be positive");
    back_ = back;
}

void Viewport::clear(std::uint32_t flags) {
    const raster::Rect area{x_, y_, x_ + width_, y_ + height_};
    const ColorRGB bg = camera_->sceneBackground();
    // The depth flag needs no work: every render clears its viewport's depth.
    if ((flags & clear_flags::Target) != 0)
        device_->pipeline().clear(device_->frameBuffer(), area, packColorRGB(bg.red, bg.green, bg.blue) | 0xFF000000u);
}

// Gives pixels per unit of x / z in perspective, or of x itself in orthographic. At 640 by 480
// with field 0.5 and front 1, perUnit is 2 and uniform scaling gives 640 both ways, so x = 0.5 at
// z = 1 lands 320 pixels from the centre, on the edge. Without uniform scaling sy is 480.
Viewport::Scales Viewport::scales() const {
    const double half = std::max(width_, height_) / 2.0;
    const double perUnit = projection_ == Projection::Perspective ? double(front_) / field_ : 1.0 / field_;
    if (uniformScaling_) return {half * perUnit, half * perUnit};
    return {width_ / 2.0 * perUnit, height_ / 2.0 * perUnit};
}

void Viewport::render(const Frame& frame) {
    raster::FrameBuffer& fb = device_->frameBuffer();
    raster::DrawList list;
    list.viewport = {x_, y_, x_ + width_, y_ + height_};

    const Matrix view = camera_->worldTransform().inverse();
    // Lights are gathered from the scene's root, so a branch drawn alone is still lit by lights
    // outside it.
    collectLights(frame.scene(), frame.scene().localTransform(), view, list.lights);
    // A shadow lies in the plane of what it falls on, so an equal depth would
    // hide it: it is drawn a ten-thousandth of the way nearer the eye, which
    // (scaled about the eye) keeps every point where it shows on the screen.
    constexpr double Lift = 1e-4;
    // Applied after the camera transform, where the eye is the origin. The orthographic shift runs
    // along z and leaves x and y alone; with front 1 and back 100 it is 0.0099.
    const Matrix towardEye = projection_ == Projection::Perspective
                                 ? Matrix::scaling(1.0 - Lift, 1.0 - Lift, 1.0 - Lift)
                                 : Matrix::translation({0.0f, 0.0f, static_cast<float>(-Lift * (back_ - front_))});
    collectItems(frame, frame.worldTransform(), view, towardEye, list);

    const Scales s = scales();
    list.projection.orthographic = projection_ == Projection::Orthographic;
    list.projection.scaleX = s.sx;
    list.projection.scaleY = s.sy;
    list.projection.centreX = x_ + width_ / 2.0;
    list.projection.centreY = y_ + height_ / 2.0;
    list.projection.front = front_;
    list.projection.back = back_;

    const std::uint32_t q = device_->quality();
    list.lighting = (q & quality::LightMask) != quality::LightOff;
    list.flat = (q & quality::ShadeMask) == quality::ShadeFlat;
    list.bilinear = texture_quality::isBilinear(device_->textureQuality());
    device_->pipeline().draw(list, fb);
}

void Viewport::forceUpdate(int, int, int, int) {}

Vector4 Viewport::transform(Vector world) const {
    const Vector c = camera_->worldTransform().inverse().transformPoint(world);
    const Scales s = scales();
    const double cx = x_ + width_ / 2.0, cy = y_ + height_ / 2.0;
    if (projection_ == Projection::Orthographic) {
        return {static_cast<float>(cx + s.sx * c.x), static_cast<float>(cy - s.sy * c.y),
                static_cast<float>((double(c.z) - front_) / (double(back_) - front_)), 1.0f};
    }
    const double w = c.z;
    // The depth after division by w is q * (1 - front / z): 0 at front, 1 at back and, with front
    // 1 and back 100, about 0.505 at z = 2. The division by w is left to the caller.
    const double q = double(back_) / (double(back_) - front_);
    return {static_cast<float>(cx * w + s.sx * c.x), static_cast<float>(cy * w - s.sy * c.y),
            static_cast<float>(q * (w - front_)), static_cast<float>(w)};
}

Vector Viewport::inverseTransform(Vector4 screen) const {
    // A w of 0 is read as 1, so x, y and z then count as already divided.
    const double w = screen.w == 0.0f ? 1.0 : screen.w;
    const double sx = screen.x / w, sy = screen.y / w, sz = screen.z / w;
    const Scales s = scales();
    const double cx = x_ + width_ / 2.0, cy = y_ + height_ / 2.0;
    Vector c;
    if (projection_ == Projection::Orthographic) {
        c = {static_cast<float>((sx - cx) / s.sx), static_cast<float>(-(sy - cy) / s.sy),
             static_cast<float>(front_ + sz * (double(back_) - front_))};
    } else {
        const double q = double(back_) / (double(back_) - front_);
        // Solves transform's depth for z: with front 1 and back 100, a depth of about 0.505 makes
        // sz / q 0.5 and z 2. x and y are then multiplied by z to undo the perspective division.
        const double z = front_ / (1.0 - sz / q);
        c = {static_cast<float>((sx - cx) * z / s.sx), static_cast<float>(-(sy - cy) * z / s.sy),
             static_cast<float>(z)};
    }
    return camera_->worldTransform().transformPoint(c);
}

}  // namespace rm
