// Wraps: flat, cylindrical and spherical texture coordinates, in the wrap's
// reference frame.

#include <gtest/gtest.h>

#include <vector>

#include "platform/rm/Root.h"

namespace {

struct UvCase {
    rm::Vector point;
    rm::TextureCoordinates uv;
};

// The tolerance leaves room for float rounding, and the failing point is printed because many
// cases share these two checks.
void expectCoordinates(const rm::Wrap& wrap, std::initializer_list<UvCase> cases) {
    for (const UvCase& c : cases) {
        const rm::TextureCoordinates uv = wrap.coordinatesAt(c.point);
        EXPECT_NEAR(uv.u, c.uv.u, 1e-5f) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_NEAR(uv.v, c.uv.v, 1e-5f) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

// The root has to be declared before the scene, whose initializer calls it. Each test gets a
// fixture of its own.
struct Wraps : ::testing::Test {
    rm::Root root;
    std::shared_ptr<rm::Frame> scene = root.createFrame(nullptr);

    // By default the wrap sits at the scene's origin, faces +z with +y up and neither shifts nor
    // scales, so a test names only what it varies.
    std::shared_ptr<rm::Wrap> wrap(rm::WrapKind kind, rm::Vector origin = {}, rm::Vector direction = {0, 0, 1},
                                   rm::Vector up = {0, 1, 0}, rm::TextureCoordinates offset = {0, 0},
                                   rm::TextureCoordinates scale = {1, 1}) {
        return root.createWrap(kind, scene, origin, direction, up, offset, scale);
    }
};

TEST_F(Wraps, AFlatWrapLaysThePictureUprightOverASquare) {
    auto mb = root.createMeshBuilder();
    for (rm::Vector v : {rm::Vector{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}) mb->addVertex(v);
    // v grows downwards, hence the offset of 1: u = 0.5 * x and v = 1 - 0.5 * y, so the corner (2,
    // 2, 0) gets (1, 0).
    wrap(rm::WrapKind::Flat, {}, {0, 0, 1}, {0, 1, 0}, {0, 1}, {0.5f, 0.5f})->apply(*mb);
    const std::vector<rm::TextureCoordinates> expected{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mb->textureCoordinates(i), expected[static_cast<std::size_t>(i)]) << i;

    // Turned to face along +x with its top towards +z, moved to (0, 0, 5).
    expectCoordinates(*wrap(rm::WrapKind::Flat, {0, 0, 5}, {1, 0, 0}, {0, 0, 1}),
                      {{{0, 0, 5}, {0, 0}}, {{0, 0, 6}, {0, -1}}, {{0, 1, 5}, {1, 0}}, {{7, 0, 5}, {0, 0}}});
}

// u is the share of a full turn from the wrap's direction towards +x, times scale plus offset, and
// v is the negated height. For (-1, 2, 0) that is 0.75 * 2 + 0.5 = 2, which is not folded back
// into 0 to 1.
TEST_F(Wraps, ACylinderWrapGoesOnceRoundItsUpAxis) {
    expectCoordinates(*wrap(rm::WrapKind::Cylinder, {}, {0, 0, 1}, {0, 1, 0}, {0.5f, 0}, {2, 1}),
                      {{{0, 0, 1}, {0.5f, 0}},
                       {{3, 0, 0}, {1.0f, 0}},  // a quarter round, whatever the radius
                       {{0, 0, -1}, {1.5f, 0}},
                       {{-1, 2, 0}, {2.0f, -2}}});
}

// v runs from 0 at the pole on the up side to 1 at the opposite one, with 0.5 at the equator. The
// centre has no direction of its own and must still give plain numbers.
TEST_F(Wraps, ASphereWrapRunsFromPoleToPole) {
    expectCoordinates(*wrap(rm::WrapKind::Sphere, {0, 1, 0}),
                      {{{0, 2, 0}, {0, 0}}, {{0, 1, 1}, {0, 0.5f}}, {{1, 1, 0}, {0.25f, 0.5f}}, {{0, 0, 0}, {0, 1}},
                       {{0, 1, 0}, {0, 0}}});  // the centre itself
}

TEST_F(Wraps, ApplyRelativeTakesTheVerticesFromTheirFrameIntoTheReference) {
    auto moved = root.createFrame(scene);
    moved->setPosition(nullptr, 5, 0, 0);
    auto mb = root.createMeshBuilder();
    mb->addVertex(1, 2, 0);
    auto w = wrap(rm::WrapKind::Flat);
    // The vertex (1, 2, 0) in a frame moved by 5 along x lies at (6, 2, 0) in the scene, which
    // gives (6, -2).
    w->applyRelative(*moved, *mb);
    EXPECT_EQ(mb->textureCoordinates(0), (rm::TextureCoordinates{6, -2}));
    // A null reference stands for world space, which coincides with the scene here because the
    // scene has no parent and was never moved.
    auto world = root.createWrap(rm::WrapKind::Flat, nullptr, {}, {0, 0, 1}, {0, 1, 0}, {0, 0}, {1, 1});
    world->applyRelative(*moved, *mb);
    EXPECT_EQ(mb->textureCoordinates(0), (rm::TextureCoordinates{6, -2}));
}

TEST_F(Wraps, UnknownKindsAndDegenerateAxesAreRefused) {
    struct Case {
        const char* what;
        std::int32_t kind;
        rm::Vector direction, up;
    };
    // Each case spoils one thing. The kind is a plain integer so that a value outside the
    // enumeration can be cast, and parallel axes leave no sideways direction to measure u along.
    const Case cases[] = {
        {"kind 3", 3, {0, 0, 1}, {0, 1, 0}},
        {"no direction", 0, {0, 0, 0}, {0, 1, 0}},
        {"up along the direction", 1, {0, 2, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(wrap(static_cast<rm::WrapKind>(c.kind), {}, c.direction, c.up), vb::RuntimeError) << c.what;
}

}  // namespace
