// Animations and animation sets: a frame placed at keys, between keys (linear
// and spline), outside the keys, looping; interpolators of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Near.h"
#include "platform/rm/Root.h"

namespace {

using rmtest::expectNear;

const float QuarterTurn = std::numbers::pi_v<float> / 2;

// The members initialise in the order they are declared: root must exist before it can create
// scene, and scene before it can be the parent of frame. They are destroyed in reverse, so root
// outlives both frames. The scene has no parent and is never moved, so positions read with a null
// reference are also those within the scene.
struct Animations : ::testing::Test {
    rm::Root root;
    std::shared_ptr<rm::Frame> scene = root.createFrame(nullptr);
    std::shared_ptr<rm::Frame> frame = root.createFrame(scene);
};

TEST_F(Animations, PlaceAFrameAtAKeyAndBetweenKeys) {
    auto a = root.createAnimation();
    a->setFrame(frame);
    a->addPositionKey(0, {0, 0, 0});
    a->addPositionKey(10, {10, 2, 0});
    a->addOrientationKey(0, rm::Quaternion{});
    // A quarter turn about +y takes +z to +x and +x to -z. The expected directions and points
    // below all follow from this handedness.
    a->addOrientationKey(10, rm::Quaternion::fromAxisAngle({0, 1, 0}, QuarterTurn));
    a->addScaleKey(0, {1, 1, 1});
    a->addScaleKey(10, {3, 1, 1});

    a->setTime(10);
    expectNear(frame->position(nullptr), {10, 2, 0});
    expectNear(frame->orientation(nullptr).direction, {1, 0, 0});  // +z turned a quarter about +y
    // The point (1, 0, 0) is scaled to (3, 0, 0), turned to (0, 0, -3) and then moved by (10, 2,
    // 0). Turning before scaling would leave its length at 1, because the x scale would then act
    // on a vector along z.
    expectNear(frame->transform({1, 0, 0}), {10, 2, -3}, 1e-4f);   // scaled along its own x, then turned

    a->setTime(5);
    expectNear(frame->position(nullptr), {5, 1, 0});
    const float h = std::numbers::sqrt2_v<float> / 2;
    expectNear(frame->orientation(nullptr).direction, {h, 0, h}, 1e-5f);  // half way round
    // At time 5 the x scale is 2 and the turn 45 degrees, so the point's offset from the frame's
    // origin is (h, 0, -h) doubled. Taking the position away leaves scale and rotation alone to be
    // checked.
    expectNear(frame->transform({1, 0, 0}) - frame->position(nullptr), rm::Vector{h, 0, -h} * 2.0f, 1e-4f);

    a->setTime(-4);  // before the first key: the first key
    expectNear(frame->position(nullptr), {0, 0, 0});
    a->setTime(25);  // after the last: the last
    expectNear(frame->position(nullptr), {10, 2, 0});
}

// Only position keys are added, so setTime may write the position but must leave the orientation
// set here by hand. A pose that started from the identity would turn the direction back to +z.
TEST_F(Animations, KindsWithoutKeysKeepTheFramesOwnPlacement) {
    frame->setOrientation(nullptr, {1, 0, 0}, {0, 1, 0});
    auto a = root.createAnimation();
    a->setFrame(frame);
    a->addPositionKey(0, {0, 0, 0});
    a->addPositionKey(2, {4, 0, 0});
    a->setTime(1);
    expectNear(frame->position(nullptr), {2, 0, 0});
    expectNear(frame->orientation(nullptr).direction, {1, 0, 0});
    // The key is named by its time. With it gone the key at 0 is the last one, so time 1 lies
    // beyond the keys and yields that key's position instead of a blend.
    a->removeKey(2);
    a->setTime(1);
    expectNear(frame->position(nullptr), {0, 0, 0});
}

// No frame is attached here: poseAt works out a pose for a given time from the start pose passed
// in, without placing anything.
TEST_F(Animations, SplinePassesThroughTheKeysAndCurvesBetweenThem) {
    auto a = root.createAnimation();
    a->addPositionKey(0, {0, 0, 0});
    a->addPositionKey(1, {1, 0, 0});
    a->addPositionKey(2, {4, 0, 0});
    const rm::Pose start;
    struct Case {
        rm::Blend blend;
        float time;
        float x;
    };
    // The spline values are those of a Catmull-Rom curve, whose midpoint is (-p0 + 9 p1 + 9 p2 -
    // p3) / 16. At 0.5 the points are 0, 0, 1, 4, giving 5 / 16 = 0.3125; at 1.5 they are 0, 1, 4,
    // 4, giving 41 / 16 = 2.5625. The missing neighbour at either end is the end key itself.
    const Case cases[] = {
        {rm::Blend::Linear, 0.5f, 0.5f}, {rm::Blend::Linear, 1.5f, 2.5f},
        {rm::Blend::Spline, 1.0f, 1.0f}, {rm::Blend::Spline, 0.5f, 0.3125f},  // the end key stands in before it
        {rm::Blend::Spline, 1.5f, 2.5625f},
    };
    for (const Case& c : cases) {
        a->setBlend(c.blend);
        EXPECT_NEAR(a->poseAt(c.time, start).position.x, c.x, 1e-5f) << int(c.blend) << " at " << c.time;
    }
}

TEST_F(Animations, ALoopingAnimationRepeatsOverItsKeys) {
    auto a = root.createAnimation();
    a->setFrame(frame);
    a->setLooping(true);
    a->addPositionKey(0, {0, 0, 0});
    a->addPositionKey(10, {10, 0, 0});
    // The keys span 10, so whole spans are added or taken away until the time falls among them: 15
    // - 10, -5 + 10 and 35 - 30 all give 5. The negative time checks that the remainder is not
    // left below zero.
    for (float t : {5.0f, 15.0f, -5.0f, 35.0f}) {
        a->setTime(t);
        expectNear(frame->position(nullptr), {5, 0, 0});
    }
}

TEST_F(Animations, ALoopingSplineTurnsSmoothlyThroughEveryKeyTheLoopKeyToo) {
    // Keys round a closed square, the last the first again: just before and
    // just after each key the path runs the same way, at the key where the
    // loop closes as at the others.
    auto a = root.createAnimation();
    a->setBlend(rm::Blend::Spline);
    a->setLooping(true);
    const rm::Vector corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (int k = 0; k < 5; ++k) a->addPositionKey(static_cast<float>(k), corners[k]);
    const rm::Pose start;
    // The direction of travel between two times, in degrees in the xy plane, where all the keys
    // lie.
    const auto heading = [&](float from, float to) {
        const rm::Vector d = a->poseAt(to, start).position - a->poseAt(from, start).position;
        return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    };
    const float step = 1e-3f;
    // Key 4 is where the loop closes: key + step is 4.001, which wraps to 0.001. If the end key
    // stood in for its missing neighbour there, as it does without looping, the path would arrive
    // heading -90 degrees and leave heading 0. With the neighbours taken from across the seam both
    // headings are near -45.
    for (float key : {1.0f, 2.0f, 3.0f, 4.0f}) {
        const float before = heading(key - step, key), after = heading(key, key + step);
        float turn = std::fabs(after - before);
        // Headings jump from 180 to -180, so two nearly equal directions such as 179.8 and -179.8
        // differ by 359.6 on paper; the smaller way round, 0.4, is the real turn.
        turn = std::min(turn, 360.0f - turn);
        EXPECT_LT(turn, 1.0f) << "at key " << key << ": " << before << " then " << after;
    }
}

TEST_F(Animations, ASetPlacesAllItsFramesAtOneTime) {
    auto other = root.createFrame(scene);
    auto set = root.createAnimationSet();
    for (const auto& [f, end] : {std::pair{frame, rm::Vector{10, 0, 0}}, {other, {0, 0, -4}}}) {
        auto a = root.createAnimation();
        a->setFrame(f);
        a->addPositionKey(0, {0, 0, 0});
        a->addPositionKey(2, end);
        set->addAnimation(a);
        set->addAnimation(a);  // once only
    }
    EXPECT_EQ(set->animations().size(), 2u);
    set->setTime(1);
    expectNear(frame->position(nullptr), {5, 0, 0});
    expectNear(other->position(nullptr), {0, 0, -2});
    // The animations keep the order they were added, so the front one drives frame. Frame then
    // stays at its halfway position from time 1, while other goes on to its last key.
    set->removeAnimation(*set->animations().front());
    set->setTime(2);
    expectNear(frame->position(nullptr), {5, 0, 0});
    expectNear(other->position(nullptr), {0, 0, -4});
    EXPECT_THROW(set->addAnimation(nullptr), vb::RuntimeError);
}

TEST_F(Animations, InterpolatorsBlendTheirObjectsValuesBetweenKeys) {
    // Light and material: colours and numbers.
    auto light = root.createLightRGB(rm::LightKind::Directional, 0, 0, 0);
    auto lights = root.createLightInterpolator();
    lights->attach(light);
    // The key takes the light's colour at this moment, black, so time 5 lies halfway between black
    // and the key at 10.
    lights->keyFromTarget(0);
    lights->addKey(10, {{1.0f, 0.5f, 0.0f}});
    lights->setTime(5);
    EXPECT_EQ(light->color(), (rm::ColorRGB{0.5f, 0.25f, 0.0f}));
    lights->setTime(10);
    EXPECT_EQ(light->color(), (rm::ColorRGB{1.0f, 0.5f, 0.0f}));

    auto material = root.createMaterial(0);
    auto materials = root.createMaterialInterpolator();
    materials->attach(material);
    materials->addKey(0, {0.0f, {0, 0, 0}});
    materials->addKey(4, {40.0f, {1, 1, 1}});
    // Time 1 is a quarter of the way from 0 to 4: power 40 / 4 = 10 and green 1 / 4.
    materials->setTime(1);
    EXPECT_FLOAT_EQ(material->power(), 10.0f);
    EXPECT_FLOAT_EQ(material->specular().green, 0.25f);

    // Viewport: field and clipping.
    auto device = root.createDevice(rm::RgbDeviceKind, 8, 8);
    auto viewport = root.createViewport(device, frame, 0, 0, 8, 8);
    auto views = root.createViewportInterpolator();
    views->attach(viewport);
    views->addKey(0, {0.5f, 1.0f, 100.0f});
    views->addKey(1, {1.5f, 3.0f, 200.0f});
    views->setTime(0.5f);
    EXPECT_FLOAT_EQ(viewport->field(), 1.0f);
    EXPECT_FLOAT_EQ(viewport->front(), 2.0f);
    EXPECT_FLOAT_EQ(viewport->back(), 150.0f);

    // Frame: its placement, captured from the frame itself.
    auto frames = root.createFrameInterpolator();
    frames->attach(frame);
    frames->keyFromTarget(0);
    frame->setPosition(nullptr, 4, 0, 0);
    frame->setOrientation(nullptr, {1, 0, 0}, {0, 1, 0});
    // Each call captures the placement the frame has at that moment, so the frame has to be moved
    // between the two calls. Halfway between +z and +x the direction is (h, 0, h).
    frames->keyFromTarget(2);
    frames->setTime(1);
    expectNear(frame->position(nullptr), {2, 0, 0});
    const float h = std::numbers::sqrt2_v<float> / 2;
    expectNear(frame->orientation(nullptr).direction, {h, 0, h});
}

TEST_F(Animations, MeshAndTextureInterpolatorsBlendItemByItem) {
    auto mesh = root.createMeshBuilder();
    mesh->addVertex(0, 0, 0);
    mesh->addVertex(1, 0, 0);
    mesh->addNormal(0, 0, 0);
    mesh->createFace().addVertexAndNormalIndexed(0, 0);
    auto meshes = root.createMeshInterpolator();
    meshes->attach(mesh);
    meshes->keyFromTarget(0);
    // The first list holds vertex positions, the second face colours. The third vertex has no
    // counterpart in the mesh and is passed over, so the mesh keeps its two vertices. The new face
    // is white and opaque, and blending it halfway to all zeros gives 0.5 in every channel, alpha
    // included.
    meshes->addKey(1, {{{0, 2, 0}, {1, 4, 0}, {9, 9, 9}}, {{0, 0, 0, 0}}});  // one vertex more than the mesh has
    meshes->setTime(0.5f);
    ASSERT_EQ(mesh->vertexCount(), 2);
    rmtest::expectNear(mesh->vertex(0), {0, 1, 0});
    rmtest::expectNear(mesh->vertex(1), {1, 2, 0});
    EXPECT_EQ(mesh->face(0).packedColor(), rm::packColor(0.5f, 0.5f, 0.5f, 0.5f));

    auto texture = root.createTexture(2, 1, {0xFF000000u, 0xFF00FF00u});
    auto textures = root.createTextureInterpolator();
    textures->attach(texture);
    textures->keyFromTarget(0);
    textures->addKey(1, {{0xFFFFFFFFu, 0xFF0000FFu}});
    textures->setTime(0.5f);
    // Texels blend channel by channel, not as whole numbers. Halfway between 00 and FF is 127.5,
    // which rounds up to 80 hex; the second texel loses half its green and gains half its blue.
    EXPECT_EQ(texture->texels(), (std::vector<std::uint32_t>{0xFF808080u, 0xFF008080u}));
    // The key itself is accepted whatever its size. The mismatch shows only when setTime writes
    // the values into the texture, unlike the surplus vertex above, which is ignored.
    textures->addKey(2, {{0xFFFFFFFFu}});  // not the texture's size
    EXPECT_THROW(textures->setTime(2), vb::RuntimeError);
}

// Without keys there is nothing to blend, and without an attached object nothing to capture, so
// both calls throw. Setting the time needs a key but no object.
TEST_F(Animations, AnInterpolatorNeedsKeysAndAnObjectToKeyFrom) {
    auto lights = root.createLightInterpolator();
    EXPECT_THROW(lights->valuesAt(0), vb::RuntimeError);
    EXPECT_THROW(lights->keyFromTarget(0), vb::RuntimeError);
    lights->addKey(0, {{1, 1, 1}});
    lights->setTime(3);  // nothing to drive: only the time is kept
    EXPECT_FLOAT_EQ(lights->time(), 3.0f);
}

}  // namespace
