/*
 * Keeps a tree of frames and their placement. A parent owns its children through shared pointers
 * while a child points back with a plain pointer, so the two links must change together. Only the
 * transform to the parent is stored; world placement is multiplied up the parent chain on request.
 * Setters that take a reference frame convert their input to the parent's coordinates once, at the
 * time of the call, and move() then works on those stored values.
 */
#include "platform/rm/Frame.h"

#include <algorithm>

#include "platform/rm/core/Errors.h"
#include "platform/rm/Light.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/Shadow.h"

namespace rm {

std::shared_ptr<Frame> Frame::create(const std::shared_ptr<Frame>& parent) {
    auto frame = std::make_shared<Frame>();
    if (parent) parent->addChild(frame);
    return frame;
}

Frame::Frame() = default;

// A child that someone else still holds outlives this frame and becomes the top of its own
// hierarchy; its back pointer would otherwise dangle.
Frame::~Frame() {
    for (auto& child : children_)
        if (child) child->parent_ = nullptr;
}

void Frame::addChild(const std::shared_ptr<Frame>& childIn) {
    if (!childIn) throw vb::RuntimeError(err::InvalidArgument, "no frame to add");
    // The argument may refer to the very entry in the old parent's list that deleteChild erases
    // below.
    const std::shared_ptr<Frame> child = childIn;  // keep it alive while it moves
    // The walk starts at this frame, so adding a frame to itself is refused as well as adding one
    // of its ancestors. A cycle would make the loops up the parent chain endless.
    for (const Frame* f = this; f != nullptr; f = f->parent_)
        if (f == child.get()) throw vb::RuntimeError(err::InvalidArgument, "a frame cannot be its own descendant");
    if (child->parent_ == this) return;
    if (child->parent_ != nullptr) child->parent_->deleteChild(*child);
    child->parent_ = this;
    children_.push_back(child);
}

void Frame::deleteChild(const Frame& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    // Erasing may drop the last other owner, and parent_ is still to be cleared after that. A
    // frame that is not a direct child is left alone.
    std::shared_ptr<Frame> keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
}

const Frame& Frame::scene() const {
    const Frame* f = this;
    while (f->parent_ != nullptr) f = f->parent_;
    return *f;
}

Frame& Frame::scene() {
    Frame* f = this;
    while (f->parent_ != nullptr) f = f->parent_;
    return *f;
}

void Frame::addVisual(std::shared_ptr<MeshBuilder> visual) {
    if (!visual) throw vb::RuntimeError(err::InvalidArgument, "no visual to add");
    visuals_.push_back(std::move(visual));
}

void Frame::addLight(std::shared_ptr<Light> light) {
    if (!light) throw vb::RuntimeError(err::InvalidArgument, "no light to add");
    lights_.push_back(std::move(light));
}

void Frame::addShadow(std::shared_ptr<Shadow> shadow) {
    if (!shadow) throw vb::RuntimeError(err::InvalidArgument, "no shadow to add");
    shadows_.push_back(std::move(shadow));
}

Matrix Frame::parentWorld() const { return parent_ ? parent_->worldTransform() : Matrix::identity(); }

Matrix Frame::worldTransform() const {
    Matrix m = local_;
    // Points are row vectors, so the innermost transform stands leftmost. A frame at x = 1 under a
    // parent moved by x = 10 has its world origin at x = 11.
    for (const Frame* f = parent_; f != nullptr; f = f->parent_) m = m * f->local_;
    return m;
}

Matrix Frame::referenceToParent(const Frame* reference) const {
    const Matrix refWorld = reference ? reference->worldTransform() : Matrix::identity();
    // Goes from the reference up to the world, then down into the parent. With the parent moved by
    // x = 10, world x = 12 becomes local x = 2.
    return refWorld * parentWorld().inverse();
}

void Frame::setPosition(const Frame* reference, float x, float y, float z) {
    local_.setOrigin(referenceToParent(reference).transformPoint({x, y, z}));
}

Vector Frame::position(const Frame* reference) const {
    const Vector world = worldTransform().origin();
    return reference ? reference->inverseTransform(world) : world;
}

void Frame::setOrientation(const Frame* reference, Vector direction, Vector up) {
    const Matrix toParent = referenceToParent(reference);
    // The direction is kept exactly and up only picks the side: direction (0, 0, 1) with up (0, 1,
    // 1) gives x = (1, 0, 0) and y = (0, 1, 0).
    const Vector z = normalized(toParent.transformDirection(direction));
    const Vector x = normalized(cross(toParent.transformDirection(up), z));
    // Tested before local_ is written, so a refused call leaves the placement as it was.
    if (z == Vector{} || x == Vector{})
        throw vb::RuntimeError(err::InvalidArgument, "the direction and the up vector must be apart and not zero");
    const Vector y = cross(z, x);
    local_ = Matrix::fromAxes(x, y, z, local_.origin());
}

Orientation Frame::orientation(const Frame* reference) const {
    Matrix m = worldTransform();
    if (reference) m = m * reference->worldTransform().inverse();
    // Rows 2 and 1 are the frame's z and y axes; normalizing takes out their scale.
    return {normalized(m.row(2)), normalized(m.row(1))};
}

// The left factor applies first. In a frame scaled by 2, a translation of x = 1 shifts the origin
// by 2 with Before but by 1 with After. Replace also discards rotation and scale.
void Frame::addTranslation(Combine combine, float x, float y, float z) {
    const Matrix t = Matrix::translation({x, y, z});
    switch (combine) {
        case Combine::Replace: local_ = t; break;
        case Combine::Before: local_ = t * local_; break;
        case Combine::After: local_ = local_ * t; break;
    }
}

// After turns about the parent's origin, so a frame away from it swings round; Before turns the
// frame in place.
void Frame::addRotation(Combine combine, Vector axis, float theta) {
    const Matrix r = Matrix::rotation(axis, theta);
    switch (combine) {
        case Combine::Replace: local_ = r; break;
        case Combine::Before: local_ = r * local_; break;
        case Combine::After: local_ = local_ * r; break;
    }
}

void Frame::addScale(Combine combine, float sx, float sy, float sz) {
    const Matrix s = Matrix::scaling(sx, sy, sz);
    switch (combine) {
        case Combine::Replace: local_ = s; break;
        case Combine::Before: local_ = s * local_; break;
        case Combine::After: local_ = local_ * s; break;
    }
}

Vector Frame::transform(Vector local) const { return worldTransform().transformPoint(local); }

Vector Frame::inverseTransform(Vector world) const { return worldTransform().inverse().transformPoint(world); }

void Frame::setRotation(const Frame* reference, Vector axis, float theta) {
    const Vector a = normalized(referenceToParent(reference).transformDirection(axis));
    // A zero axis stops the rotation whatever theta is.
    if (a == Vector{}) {
        rotationAxis_ = {};
        rotationAngle_ = 0.0f;
        return;
    }
    rotationAxis_ = a;
    rotationAngle_ = theta;
}

void Frame::setVelocity(const Frame* reference, Vector velocity, bool withRotation) {
    velocity_ = referenceToParent(reference).transformDirection(velocity);
    velocityTurns_ = withRotation;
}

void Frame::move(float delta) {
    if (rotationAngle_ != 0.0f && rotationAxis_ != Vector{}) {
        const Matrix r = Matrix::rotation(rotationAxis_, static_cast<double>(rotationAngle_) * delta);
        const Vector origin = local_.origin();
        // The origin is taken out during the turn and put back, so the frame spins in place
        // instead of circling its parent's origin. An angle of 0.1 with delta 2 turns it by 0.2
        // radians.
        local_.setOrigin({});
        local_ = local_ * r;
        local_.setOrigin(origin);
        // Turned before the step below, so this tick already moves along the new heading.
        if (velocityTurns_) velocity_ = r.transformDirection(velocity_);
    }
    if (velocity_ != Vector{}) local_.setOrigin(local_.origin() + velocity_ * delta);
}

// Stored on the top frame, so a frame moved into another hierarchy reads that one's background.
void Frame::setSceneBackground(ColorRGB color) { scene().background_ = color; }

ColorRGB Frame::sceneBackground() const { return scene().background_; }

}  // namespace rm
