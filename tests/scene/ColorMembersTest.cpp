/*
 * Checks the colour, texture and point conversion members of the scene support object. The colour
 * tests run without init(), since packing and unpacking need no scene. The texture and point tests
 * call init() first, two of them after showing that the member raises ObjectNotSet before it.
 */
#include "SceneFixture.h"
#include "platform/rm/core/Color.h"
#include "platform/rm/core/Texture.h"
#include "platform/rm/Viewport.h"

namespace {

using ColorMembers = SceneFixture;

TEST_F(ColorMembers, VBColorReadsWindowSystemColours) {
    // The last case finds this entry: the high bit of 0x8000000F makes the rest an index, 15, and
    // each byte 0xC0 is 192.
    window.systemColors[15] = 0x00C0C0C0;  // button face
    struct Case {
        std::uint32_t color;
        float red, green, blue;
    };
    // Input colours hold red in the lowest byte and blue in the third.
    const Case cases[] = {
        {0x000000FF, 1, 0, 0},
        {0x00FF0000, 0, 0, 1},
        {0x12FF00FF, 1, 0, 1},  // an ordinary colour's high byte plays no part
        {0x8000000F, 192 / 255.0f, 192 / 255.0f, 192 / 255.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        const rm::PackedColor packed = dx.VBColor(c.color);
        EXPECT_FLOAT_EQ(dx.GetRed(packed), c.red);
        EXPECT_FLOAT_EQ(dx.GetGreen(packed), c.green);
        EXPECT_FLOAT_EQ(dx.GetBlue(packed), c.blue);
        EXPECT_FLOAT_EQ(dx.GetAlpha(packed), 1.0f);
    }
}

TEST_F(ColorMembers, QBColorKnowsSixteenColours) {
    EXPECT_EQ(dx.QBColor(7), dx.RGB(192 / 255.0f, 192 / 255.0f, 192 / 255.0f));
    EXPECT_EQ(dx.QBColor(9), dx.RGB(0, 0, 1));
    EXPECT_EQ(dx.QBColor(12), dx.RGB(1, 0, 0));
    EXPECT_EQ(dx.QBColor(0), dx.RGB(0, 0, 0));
    // Valid indexes are 0 to 15, so the nearest value on each side must raise the error.
    EXPECT_EQ(errorOf([&] { dx.QBColor(16); }), scene::err::InvalidCall);
    EXPECT_EQ(errorOf([&] { dx.QBColor(-1); }), scene::err::InvalidCall);
}

TEST_F(ColorMembers, PackedColoursGiveTheirComponentsBack) {
    float r = 0, g = 0, b = 0, a = 0;
    dx.GetRGB(dx.RGB(0.5f, 0.25f, 1.0f), r, g, b);
    // Components are kept in eight bits: 0.5 * 255 = 127.5 has no exact step, so one step of 1/255
    // is allowed, while 0 and 1 come back exactly.
    EXPECT_NEAR(r, 0.5f, 1 / 255.0f);
    EXPECT_NEAR(g, 0.25f, 1 / 255.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    dx.GetRGBA(dx.RGBA(0.0f, 1.0f, 0.0f, 0.6f), r, g, b, a);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_NEAR(a, 0.6f, 1 / 255.0f);
    EXPECT_FLOAT_EQ(dx.GetAlpha(dx.RGB(1, 1, 1)), 1.0f);
}

TEST_F(ColorMembers, CreateTextureCopiesAPictureWithoutItsAlpha) {
    EXPECT_EQ(errorOf([&] { dx.CreateTexture(rm::Image{}); }), scene::err::ObjectNotSet);
    ASSERT_TRUE(init());
    rm::Image picture;
    picture.resize(64, 32);
    // The last pixel is set so that a mix-up of rows and columns would show. Its alpha of 0 must
    // become 0xFF in the texture.
    picture.pixel(63, 31) = 0x00123456;
    const auto texture = dx.CreateTexture(picture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(texture->texel(63, 31), 0xFF123456u);
    EXPECT_EQ(texture->texel(0, 0), 0xFF000000u);
}

TEST_F(ColorMembers, PointsGoToTheViewportAndBack) {
    EXPECT_EQ(errorOf([&] { rm::Vector v; dx.SceneToViewport(v); }), scene::err::ObjectNotSet);
    ASSERT_TRUE(init());
    dx.Camera()->setPosition(nullptr, 0.0f, 0.0f, -10.0f);
    rm::Vector point{1.0f, 2.0f, 3.0f};
    dx.SceneToViewport(point);
    EXPECT_GT(point.x, 320.0f);  // right of the centre
    EXPECT_LT(point.y, 240.0f);  // above it: device y runs down
    // The point is converted in place, and its z must carry enough depth to undo the projection.
    dx.ViewportToScene(point);
    EXPECT_NEAR(point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(point.z, 3.0f, 1e-3f);
}

TEST_F(ColorMembers, PointsGoToAFrameAndBack) {
    ASSERT_TRUE(init());
    const auto frame = dx.CreateFrame();
    frame->setPosition(nullptr, 5.0f, 0.0f, 0.0f);
    rm::Vector point{1.0f, 1.0f, 1.0f};
    // The frame is only moved, not turned, so x becomes 1 + 5 = 6.
    dx.FrameToScene(frame, point);
    EXPECT_EQ(point, (rm::Vector{6.0f, 1.0f, 1.0f}));
    dx.SceneToFrame(frame, point);
    EXPECT_EQ(point, (rm::Vector{1.0f, 1.0f, 1.0f}));
}

}  // namespace
