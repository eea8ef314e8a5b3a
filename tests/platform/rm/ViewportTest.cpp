// Viewport and device: the field, device coordinates and back, settings,
// the device kind, the root's factory.

#include <gtest/gtest.h>

#include "Stage.h"

namespace {

TEST(Viewport, TheFieldSpansTheWiderSide) {
    // tan(half-angle) = field / front across the wider side.
    struct Case {
        int width, height;
        float field, front;
        rm::Vector point;
        float x, y;  // device position
    };
    // With s = field / front, a point at depth z sits at centre + (x / z) * (half the wider side)
    // / s, with y counted downwards on the device. For {1, 1, 4} on 64 x 64 with s = 0.5 that is
    // 32 + 0.25 * 64 = 48 across and 32 - 16 = 16 down. In the tall case the 200 high side sets
    // the scale, so y = -5 at depth 10 reaches the bottom edge.
    const Case cases[] = {
        {200, 100, 2.0f, 2.0f, {10, 0, 10}, 200, 50},   // 45 degrees: the right edge
        {200, 100, 2.0f, 2.0f, {0, 5, 10}, 100, 0},     // same scale vertically: half way up is the top edge
        {100, 200, 1.0f, 2.0f, {0, -5, 10}, 50, 200},  // tan = 0.5, taller than wide
        {64, 64, 0.5f, 1.0f, {1, 1, 4}, 48, 16},
        {64, 64, 0.5f, 1.0f, {2, -2, 4}, 64, 64},
    };
    for (const Case& c : cases) {
        rm::Root root;
        auto scene = root.createFrame(nullptr);
        // The camera frame is never moved, so the points of the table are camera coordinates as
        // they stand.
        auto camera = root.createFrame(scene);
        auto device = root.createDevice(rm::RgbDeviceKind, c.width, c.height);
        auto vp = root.createViewport(device, camera, 0, 0, c.width, c.height);
        vp->setFront(c.front);
        vp->setField(c.field);
        // The result is homogeneous: x and y are device pixels only after the division by w.
        const rm::Vector4 s = vp->transform(c.point);
        EXPECT_NEAR(s.x / s.w, c.x, 1e-3f);
        EXPECT_NEAR(s.y / s.w, c.y, 1e-3f);
    }
}

TEST(Viewport, DeviceCoordinatesAndBack) {
    rmtest::Stage s(320, 200);
    s.viewport->setField(2.0f);
    s.viewport->setFront(2.0f);
    s.viewport->setBack(500.0f);
    // A moved and tilted camera makes the round trip depend on the camera's placement being undone
    // too, not just the projection.
    s.camera->setPosition(nullptr, 1, 2, -3);
    s.camera->setOrientation(nullptr, {0.2f, -0.1f, 1}, {0, 1, 0});
    for (rm::Projection p : {rm::Projection::Perspective, rm::Projection::Orthographic}) {
        s.viewport->setProjection(p);
        for (rm::Vector q : {rm::Vector{0, 0, 10}, rm::Vector{-5, 3, 40}, rm::Vector{7, -2, 300}}) {
            const rm::Vector4 d = s.viewport->transform(q);
            const rm::Vector back = s.viewport->inverseTransform(d);
            EXPECT_NEAR(back.x, q.x, 1e-2f);
            EXPECT_NEAR(back.y, q.y, 1e-2f);
            EXPECT_NEAR(back.z, q.z, 1e-2f);
            // The divided form with w = 1, as the scene support passes it.
            const rm::Vector back1 = s.viewport->inverseTransform({d.x / d.w, d.y / d.w, d.z / d.w, 1});
            EXPECT_NEAR(back1.x, q.x, 1e-2f);
        }
    }
    // z runs from 0 at the front plane to 1 at the back plane.
    s.camera->setPosition(nullptr, 0, 0, 0);
    // Back at the origin and looking along z, world z equals depth, so the points below lie
    // exactly on the planes at 2 and 500.
    s.camera->setOrientation(nullptr, {0, 0, 1}, {0, 1, 0});
    // The loop above ended on the orthographic projection, so perspective has to be chosen again.
    s.viewport->setProjection(rm::Projection::Perspective);
    rm::Vector4 f = s.viewport->transform({0, 0, 2});
    EXPECT_NEAR(f.z / f.w, 0.0f, 1e-6f);
    f = s.viewport->transform({0, 0, 500});
    EXPECT_NEAR(f.z / f.w, 1.0f, 1e-6f);
    // A point on the viewing axis lands in the middle of the 320 pixel width.
    EXPECT_NEAR(f.x / f.w, 160.0f, 1e-3f);
}

TEST(Viewport, SettingsAndTheirLimits) {
    rmtest::Stage s;
    // The defaults are read from a viewport of a separate root, before any setter has touched it.
    rm::Root fresh;
    auto vp = fresh.createViewport(fresh.createDevice(rm::RgbDeviceKind, 8, 8), fresh.createFrame(nullptr), 0, 0, 8, 8);
    EXPECT_EQ(vp->field(), 0.5f);
    EXPECT_EQ(vp->front(), 1.0f);
    EXPECT_EQ(vp->back(), 100.0f);
    EXPECT_EQ(vp->projection(), rm::Projection::Perspective);
    EXPECT_TRUE(vp->uniformScaling());
    // Zero and negative settings are refused by an exception; they are not clamped.
    EXPECT_THROW(vp->setField(0), vb::RuntimeError);
    EXPECT_THROW(vp->setFront(-1), vb::RuntimeError);
    EXPECT_THROW(vp->setBack(0), vb::RuntimeError);
    vp->setField(2);
    vp->setFront(2);
    vp->setBack(500);
    EXPECT_EQ(vp->field(), 2.0f);
    EXPECT_EQ(vp->back(), 500.0f);
    EXPECT_EQ(vp->width(), 8);
}

TEST(Viewport, NothingIsDrawnWhileBackIsNotBeyondFront) {
    // Back before front, and back at front with a face lying just there: the
    // view volume is empty, in either projection (with back beyond front the
    // face shows).
    for (const rm::Projection projection : {rm::Projection::Perspective, rm::Projection::Orthographic}) {
        for (const float back : {40.0f, 50.0f, 60.0f}) {
            SCOPED_TRACE(back);
            rmtest::Stage s;
            s.whiteAmbient();
            // The face lies exactly on the front plane at 50 and around the viewing axis. It must
            // show for back = 60, so the front plane itself belongs to the view volume.
            rmtest::addFacingRect(*s.visual(), -10, -10, 10, 10, 50, 0xFFFF0000u);
            s.viewport->setProjection(projection);
            s.viewport->setField(projection == rm::Projection::Orthographic ? 20.0f : 1.0f);
            s.viewport->setFront(50);
            // A back plane at or before the front is accepted without an exception; it shows only
            // in that nothing is drawn.
            s.viewport->setBack(back);
            s.render();
            // The parentheses around the Rgb values are needed: the preprocessor would otherwise
            // split the macro's arguments at the commas within the braces.
            EXPECT_EQ(s.at(32, 32), back > 50.0f ? (rmtest::Rgb{255, 0, 0}) : (rmtest::Rgb{0, 0, 0}));
        }
    }
}

TEST(Device, OnlyTheSoftwareRgbDeviceIsMade) {
    rm::Root root;
    EXPECT_EQ(std::string(rm::RgbDeviceKind), "IID_IDirect3DRGBDevice");
    auto d = root.createDevice("IID_IDirect3DRGBDevice", 40, 30);
    EXPECT_EQ(d->width(), 40);
    EXPECT_EQ(d->height(), 30);
    // The stride counts pixels, not bytes: 40 for a width of 40, with no padding.
    EXPECT_EQ(d->image().stride, 40);
    EXPECT_EQ(d->quality(), rm::quality::Gouraud);
    // The quality is a plain number here and reads back unchanged, even when it is not one of the
    // named levels used above.
    d->setQuality(137);
    d->setTextureQuality(1);
    EXPECT_EQ(d->quality(), 137u);
    EXPECT_EQ(d->textureQuality(), 1);
    for (const char* kind : {"IID_IDirect3DHALDevice", "", "rgb"}) {
        try {
            root.createDevice(kind, 10, 10);
            // Reached only when createDevice returned normally. The failure is recorded without
            // leaving the loop, so the remaining kinds are still tried.
            ADD_FAILURE() << kind;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), rm::err::InvalidArgument);
        }
    }
    EXPECT_THROW(root.createDevice(rm::RgbDeviceKind, 0, 10), vb::RuntimeError);
}

TEST(Device, UpdatePresentsThePicture) {
    rmtest::Stage s(16, 8);
    s.scene->setSceneBackgroundRGB(1, 0, 0);
    const rm::Image* shown = nullptr;
    // The handler keeps only the image's address, which is read after update() has returned, so
    // the picture must outlive the call.
    s.device->setPresentHandler([&](const rm::Image& image) { shown = &image; });
    s.render();
    s.device->update();
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(shown, nullptr);
    // The last pixel of the 16 x 8 picture shows that the background reached the far corner.
    EXPECT_EQ(shown->pixel(15, 7), 0xFFFF0000u);
}

TEST(Viewport, ClearTouchesOnlyItsRectangleAndWhatItIsAskedTo) {
    rm::Root root;
    auto scene = root.createFrame(nullptr);
    auto camera = root.createFrame(scene);
    scene->setSceneBackgroundRGB(0, 1, 0);
    auto device = root.createDevice(rm::RgbDeviceKind, 10, 10);
    auto vp = root.createViewport(device, camera, 2, 2, 4, 4);
    // Clearing depth alone leaves the colour at the opaque black the device starts with.
    vp->clear(rm::clear_flags::Depth);
    EXPECT_EQ(device->image().pixel(3, 3), 0xFF000000u);
    // The viewport covers pixels 2 to 5 each way, so (1, 1) and (6, 6) are its nearest diagonal
    // neighbours outside. No render is needed before the cleared colour can be read.
    vp->clear(rm::clear_flags::Target);
    EXPECT_EQ(device->image().pixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(device->image().pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(device->image().pixel(6, 6), 0xFF000000u);
}

TEST(Viewport, ClearsWaitingForARenderLandWhereAndInTheOrderTheyWereAsked) {
    // The first clear covers more than the viewport that renders next, the
    // second less; each keeps its own rectangle and colour.
    rm::Root root;
    auto scene = root.createFrame(nullptr);
    auto camera = root.createFrame(scene);
    auto device = root.createDevice(rm::RgbDeviceKind, 10, 10);
    auto all = root.createViewport(device, camera, 0, 0, 10, 10);
    auto part = root.createViewport(device, camera, 2, 2, 4, 4);
    scene->setSceneBackgroundRGB(0, 1, 0);
    all->clear(rm::clear_flags::All);
    // Rendering the small viewport must not shrink the clear asked through the large one: (0, 0)
    // and (9, 9) have to be green.
    part->render(*scene);
    scene->setSceneBackgroundRGB(1, 0, 0);
    part->clear(rm::clear_flags::All);
    // The reverse case: the red clear must stay within pixels 2 to 5 although the large viewport
    // renders, so (5, 5) is red and (6, 6) still green.
    all->render(*scene);
    EXPECT_EQ(device->image().pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(device->image().pixel(9, 9), 0xFF00FF00u);
    EXPECT_EQ(device->image().pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(device->image().pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(device->image().pixel(6, 6), 0xFF00FF00u);
}

TEST(Root, FactoryLightsAndNamedObjects) {
    rm::Root root;
    auto ambient = root.createLightRGB(rm::LightKind::Ambient, 0.4f, 0.4f, 0.4f);
    EXPECT_EQ(ambient->kind(), rm::LightKind::Ambient);
    auto sun = root.createLight(rm::LightKind::Directional, rm::packColorRGB(1, 1, 1));
    EXPECT_EQ(sun->color(), (rm::ColorRGB{1, 1, 1}));
    // A point light is refused by the factory, unlike the two kinds above.
    EXPECT_THROW(root.createLightRGB(rm::LightKind::Point, 1, 1, 1), vb::RuntimeError);
    auto frame = root.createFrame(nullptr);
    EXPECT_EQ(frame->parent(), nullptr);
    auto child = root.createFrame(frame);
    // parent() gives a plain pointer while createFrame gives an owning one, hence the get().
    EXPECT_EQ(child->parent(), frame.get());
    child->setName("camera");
    EXPECT_EQ(root.namedObject("camera"), child);
    // An unknown name is an ordinary result, a null pointer, not an error.
    EXPECT_EQ(root.namedObject("nobody"), nullptr);
}

TEST(Color, PackingPutsAlphaInTheTopByte) {
    EXPECT_EQ(rm::packColorRGB(1, 0, 0), 0xFFFF0000u);
    // 0.6 * 255 = 153 = 0x99 in the alpha byte.
    EXPECT_EQ(rm::packColor(0, 0, 1, 0.6f), 0x990000FFu);
    // Components are clamped to 0..1 before packing, so 2 gives 0xFF and -1 gives 0. Scaling
    // rounds to nearest: 0.5 * 255 = 127.5 becomes 128 = 0x80.
    EXPECT_EQ(rm::packColor(2, -1, 0.5f, 1), 0xFFFF0080u);
    const rm::PackedColor c = rm::packColorRGB(0.5f, 0.25f, 1);
    // Packing loses up to a step of 1/255: 0.5 comes back as 128 / 255, about 0.502. Full
    // components come back exactly, so blue and alpha are compared without a tolerance.
    EXPECT_NEAR(rm::redOf(c), 0.5f, 1.0f / 255);
    EXPECT_NEAR(rm::greenOf(c), 0.25f, 1.0f / 255);
    EXPECT_EQ(rm::blueOf(c), 1.0f);
    EXPECT_EQ(rm::alphaOf(c), 1.0f);
}

}  // namespace
