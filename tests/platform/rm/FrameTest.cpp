// Frames: rotation sense, placement relative to reference frames, transforms,
// motion over ticks, the scene background.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Stage.h"

using rmtest::Stage;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Compares component by component. The default tolerance leaves room for the float rounding that
// builds up through sines, cosines and chained frames.
void expectNear(rm::Vector a, rm::Vector b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Frame, RotationSenseOfAPositiveAngle) {
    // Clockwise seen from the tip of the axis looking towards the origin.
    struct Case {
        rm::Vector axis;
        rm::Vector point;
        rm::Vector turned;  // by +90 degrees
    };
    // The last axis has length 2 and must still give a plain quarter turn, so the axis is
    // normalised before use.
    const Case cases[] = {
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 2}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto f = rm::Frame::create();
        f->addRotation(rm::Combine::Replace, c.axis, Pi / 2);
        expectNear(f->transform(c.point), c.turned);
        // The frame and the bare matrix must share one rotation sense, as later tests use
        // Matrix::rotation to state what a frame should do.
        expectNear(rm::Matrix::rotation(c.axis, Pi / 2).transformPoint(c.point), c.turned);
    }
}

// With nullptr as reference, positions and orientations are in world terms; with a frame, they are
// in that frame's own coordinates.
TEST(Frame, PositionAndOrientationRelativeToReferences) {
    auto scene = rm::Frame::create();
    auto parent = rm::Frame::create(scene);
    parent->setPosition(nullptr, 10, 0, 0);
    parent->addRotation(rm::Combine::After, {0, 1, 0}, Pi / 2);  // turns its position too: (0, 0, -10)
    expectNear(parent->position(nullptr), {0, 0, -10});
    auto child = rm::Frame::create(parent);
    child->setPosition(nullptr, 1, 2, 3);
    expectNear(child->position(nullptr), {1, 2, 3});
    // The parent adds (10, 0, 0) and then turns, so world (1, 2, 3) turns back to (-3, 2, 1) and
    // becomes (-13, 2, 1) in the parent's terms.
    expectNear(child->position(parent.get()), parent->inverseTransform({1, 2, 3}));
    child->setPosition(parent.get(), 1, 0, 0);
    // (1, 0, 0) in the parent becomes (11, 0, 0) before the turn and (0, 0, -11) in the world.
    expectNear(child->position(nullptr), parent->transform({1, 0, 0}));

    // What the getters return the setters restore.
    child->setOrientation(nullptr, {1, 1, 0}, {0, 0, 1});
    const rm::Orientation o = child->orientation(nullptr);
    // The direction was given with length sqrt(2) and comes back as a unit vector.
    expectNear(o.direction, rm::normalized({1, 1, 0}));
    expectNear(o.up, {0, 0, 1});
    const rm::Vector p = child->position(nullptr);
    auto other = rm::Frame::create(scene);
    other->setPosition(nullptr, p.x, p.y, p.z);
    other->setOrientation(nullptr, o.direction, o.up);
    for (rm::Vector q : {rm::Vector{1, 0, 0}, rm::Vector{0, 2, 0}, rm::Vector{0, 0, 3}})
        expectNear(other->transform(q), child->transform(q));
    // Relative to the parent.
    const rm::Orientation rel = child->orientation(parent.get());
    // The reference need not be the frame's own parent: other hangs under scene but takes its
    // orientation in the terms of child's parent.
    other->setOrientation(parent.get(), rel.direction, rel.up);
    // Subtracting each frame's transformed origin leaves only the directions to compare.
    expectNear(other->transform({0, 0, 1}) - other->transform({}), child->transform({0, 0, 1}) - child->transform({}));
}

TEST(Frame, OrientationMakesDirectionZAndUpY) {
    auto f = rm::Frame::create();
    // The up vector isn't perpendicular to the direction, so it can only serve as a hint: the
    // frame's y axis has to be straightened against the direction, as the next checks confirm.
    f->setOrientation(nullptr, {-1, -1, 1}, {0, 0, 1});
    expectNear(f->transform({0, 0, 1}), rm::normalized({-1, -1, 1}));
    const rm::Vector y = f->transform({0, 1, 0});
    EXPECT_NEAR(rm::dot(y, rm::normalized({-1, -1, 1})), 0.0f, 1e-5f);
    EXPECT_GT(y.z, 0.0f) << "up stays on the side of the given up vector";
    // x = up cross direction in a left-handed world.
    expectNear(f->transform({1, 0, 0}), rm::cross(y, rm::normalized({-1, -1, 1})));
    // An up vector parallel to the direction leaves the turn about that direction undetermined, so
    // it is refused.
    EXPECT_THROW(f->setOrientation(nullptr, {0, 0, 1}, {0, 0, 2}), vb::RuntimeError);
}

TEST(Frame, TransformAndInverseTransform) {
    auto scene = rm::Frame::create();
    auto f = rm::Frame::create(scene);
    f->setPosition(nullptr, 1, 2, 3);
    // Combine::Before applies the rotation and the scale ahead of the existing translation, so the
    // origin still lands on (1, 2, 3). Combine::After would turn and scale the position too.
    f->addRotation(rm::Combine::Before, {1, 1, 0}, 0.7f);
    f->addScale(rm::Combine::Before, 2, 2, 2);
    for (rm::Vector p : {rm::Vector{0, 0, 0}, rm::Vector{1, -2, 5}}) expectNear(f->inverseTransform(f->transform(p)), p);
    expectNear(f->transform({0, 0, 0}), {1, 2, 3});
}

// Velocity and rotation are rates per unit of tick time: three ticks of 1 move the model by 3, and
// a tick of 0.5 by half a unit.
TEST(Frame, VelocityAndRotationOverTicks) {
    Stage s;
    auto model = s.root.createFrame(s.scene);
    model->setPosition(nullptr, 0, 0, 10);
    model->setVelocity(nullptr, {1, 0, 0}, false);
    s.root.tick(1.0f);
    s.root.tick(1.0f);
    s.root.tick(1.0f);
    expectNear(model->position(nullptr), {3, 0, 10});
    s.root.tick(0.5f);
    expectNear(model->position(nullptr), {3.5f, 0, 10});
    // The motion is stopped so that the position check after the turn shows the effect of rotation
    // alone.
    model->setVelocity(nullptr, {0, 0, 0}, false);

    // Turning about the frame's own origin, axis taken in the camera's terms.
    s.camera->addRotation(rm::Combine::Replace, {0, 0, 1}, Pi / 2);  // camera y is world -x
    // The axis is given in camera coordinates, where y is world -x. Two ticks of Pi / 4 add up to
    // the quarter turn expected below.
    model->setRotation(s.camera.get(), {0, 1, 0}, Pi / 4);
    s.root.tick(1.0f);
    s.root.tick(1.0f);  // a half turn... of 90 degrees about world -x
    expectNear(model->position(nullptr), {3.5f, 0, 10});
    expectNear(model->transform({0, 1, 0}) - model->position(nullptr), rm::Matrix::rotation({-1, 0, 0}, Pi / 2).transformDirection({0, 1, 0}));
    // A zero axis with a zero angle stops the rotation; it must not fail for lack of a direction
    // to normalise.
    model->setRotation(nullptr, {0, 0, 0}, 0);
    const rm::Vector before = model->transform({0, 1, 0});
    s.root.tick(1.0f);
    expectNear(model->transform({0, 1, 0}), before);
}

TEST(Frame, VelocityInTheCameraTermsMovesAlongTheCameraAxis) {
    Stage s;
    s.camera->setOrientation(nullptr, {1, 0, 0}, {0, 1, 0});  // looking along +x
    auto model = s.root.createFrame(s.scene);
    // Only the camera's orientation matters here, not where it stands, because a velocity is a
    // direction and not a point.
    model->setVelocity(s.camera.get(), {0, 0, -1}, false);   // towards the camera: -x
    s.root.tick(1.0f);
    expectNear(model->position(nullptr), {-1, 0, 0});
}

TEST(Frame, VelocityWithRotationTurnsWithTheFrame) {
    auto f = rm::Frame::create();
    f->setVelocity(nullptr, {1, 0, 0}, true);
    f->setRotation(nullptr, {0, 1, 0}, Pi / 2);
    // If the frame moved before turning, it would end at (1, 0, 0). The true passed to setVelocity
    // is what makes the velocity turn along with the frame.
    f->move(1.0f);  // turn first: velocity becomes (0, 0, -1)
    expectNear(f->position(nullptr), {0, 0, -1});
}

// A tick moves the frames first and then renders. The rectangle starts at x = -20 and moves by 20,
// so it covers the centre pixel only if the picture is drawn after the move.
TEST(Frame, TickRendersEveryViewport) {
    Stage s;
    s.whiteAmbient();
    int presented = 0;
    s.device->setPresentHandler([&](const rm::Image& image) {
        ++presented;
        EXPECT_EQ(image.width, 64);
    });
    auto model = s.root.createFrame(s.scene);
    auto mb = s.root.createMeshBuilder();
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 0, 0xFFFF0000u);
    model->addVisual(mb);
    model->setPosition(nullptr, -20, 0, 10);  // off the picture
    model->setVelocity(nullptr, {20, 0, 0}, false);
    s.root.tick(1.0f);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(s.at(32, 32), (rmtest::Rgb{255, 0, 0}));
}

// The background is set through a child but stored in the root of its hierarchy, which is also
// what scene() returns.
TEST(Frame, SceneBackgroundIsKeptByTheScene) {
    auto scene = rm::Frame::create();
    auto child = rm::Frame::create(scene);
    child->setSceneBackgroundRGB(0.5f, 0.25f, 1);
    EXPECT_EQ(scene->sceneBackground(), (rm::ColorRGB{0.5f, 0.25f, 1}));
    EXPECT_EQ(&child->scene(), scene.get());
}

TEST(Frame, HierarchyMovesChildrenAndRefusesCycles) {
    auto a = rm::Frame::create();
    auto b = rm::Frame::create(a);
    auto c = rm::Frame::create(b);
    // a is already an ancestor of c, so making it a child of c would close a loop in the
    // hierarchy.
    EXPECT_THROW(c->addChild(a), vb::RuntimeError);
    auto d = rm::Frame::create();
    // A frame has one parent at a time: adding c to d also takes it out of b's list of children.
    d->addChild(c);
    EXPECT_EQ(c->parent(), d.get());
    EXPECT_TRUE(b->children().empty());
}

// The inner scope holds the only named pointer to the parent. parent() hands out a plain pointer,
// so the child's link has to be cleared when the parent goes, or it would point at a destroyed
// frame.
TEST(Frame, AChildOutlivingItsParentHasNoParent) {
    auto child = rm::Frame::create();
    {
        auto parent = rm::Frame::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
