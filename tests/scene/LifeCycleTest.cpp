/*
 * Checks the life of the scene support object: setting up on a window, showing and moving the
 * scene, making objects, and quitting. The fixture supplies dx and a fake window that records
 * messages, presents and the cursor count, so many results are read from there. Scene objects
 * exist between a successful Init and Quit; outside that span Scene, Device and Viewport give
 * null, while Camera and the Create calls tested raise ObjectNotSet.
 */
#include <functional>
#include <memory>

#include "SceneFixture.h"
#include "platform/rm/Quality.h"

namespace {

// Compared in full, so the half-width katakana must stay exactly as they are.
const std::string InitFailedMessage = "DirectXﾗﾝﾀｲﾑがｲﾝｽﾄｰﾙされていない可能性があります。";

using LifeCycle = SceneFixture;

TEST_F(LifeCycle, InitSetsUpTheSceneOnTheWindow) {
    ASSERT_TRUE(init());
    EXPECT_TRUE(dx.Initialized());
    EXPECT_FALSE(dx.IsFullScreen());
    ASSERT_TRUE(dx.Direct3DRM() && dx.Scene() && dx.Viewport() && dx.Device());
    EXPECT_EQ(dx.Scene()->parent(), nullptr);
    EXPECT_EQ(dx.Camera()->parent(), dx.Scene().get());
    // The device takes the size of the client area: the fake window's rectangle is 740 - 100 = 640
    // wide and 530 - 50 = 480 high.
    EXPECT_EQ(dx.Device()->width(), 640);
    EXPECT_EQ(dx.Device()->height(), 480);
    EXPECT_EQ(dx.Device()->quality(), 137u);
    EXPECT_EQ(dx.Device()->textureQuality(), rm::texture_quality::Linear);
    EXPECT_EQ(dx.Viewport()->width(), 640);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(LifeCycle, InitJudgesOnceAndReleasesOnAnyFailedStep) {
    struct Case {
        const char* name;
        std::function<void(FakeSceneWindow&)> arrange;
        std::string kind;
        bool withWindow;
    };
    const Case cases[] = {
        {"unknown device kind", [](FakeSceneWindow&) {}, "IID_UnknownDevice", true},
        {"window without area", [](FakeSceneWindow& w) { w.rect = {10, 10, 10, 10}; }, rm::RgbDeviceKind, true},
        {"closed window", [](FakeSceneWindow& w) { w.isClosed = true; }, rm::RgbDeviceKind, true},
        {"no window", [](FakeSceneWindow&) {}, rm::RgbDeviceKind, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so that one message in it means one message for this
        // failure.
        FakeSceneWindow w;
        Dx7D3drmSupport support(w);
        c.arrange(w);
        EXPECT_FALSE(support.Init(c.withWindow ? &w : nullptr, c.kind));
        EXPECT_FALSE(support.Initialized());
        // After a failed step the parts made before it are gone too, so no half-built scene can be
        // reached.
        EXPECT_EQ(support.Scene(), nullptr);
        EXPECT_EQ(support.Device(), nullptr);
        EXPECT_EQ(support.Direct3DRM(), nullptr);
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].first, InitFailedMessage);
        EXPECT_EQ(w.messages[0].second, "");  // the program's title
    }
}

TEST_F(LifeCycle, RenderAndTickDoNothingWithoutAFinishedSetUp) {
    dx.Render(1);  // before any set-up
    EXPECT_FALSE(dx.Init(&window, "unknown"));
    dx.Render(1);  // the window is known, the objects are not
    dx.Tick(1.0f);
    ASSERT_TRUE(init());
    dx.Quit();
    dx.Render(1);  // after a windowed Quit the window handle stays set
    dx.Tick(1.0f);
    EXPECT_EQ(window.presents, 0);
}

TEST_F(LifeCycle, QuitReleasesEverythingAndMayBeRepeated) {
    ASSERT_TRUE(init());
    // Weak pointers watch the objects without owning them; a shared pointer here would itself keep
    // them alive past Quit.
    const std::weak_ptr<rm::Frame> scene = dx.Scene();
    const std::weak_ptr<rm::Device> device = dx.Device();
    dx.Quit();
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(device.expired());
    EXPECT_FALSE(dx.Initialized());
    EXPECT_EQ(dx.Viewport(), nullptr);
    dx.Quit();
    EXPECT_EQ(errorOf([&] { dx.Camera(); }), scene::err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { dx.CreateMeshBuilder(); }), scene::err::ObjectNotSet);
}

TEST_F(LifeCycle, InitAgainReplacesTheWholeScene) {
    ASSERT_TRUE(init());
    const std::weak_ptr<rm::Frame> oldScene = dx.Scene();
    const std::weak_ptr<rm::Root> oldRoot = dx.Direct3DRM();
    ASSERT_TRUE(init());
    // Expiry shows that the old scene and root were really released, not just replaced in the
    // getters.
    EXPECT_TRUE(oldScene.expired());
    EXPECT_TRUE(oldRoot.expired());
    EXPECT_TRUE(dx.Initialized());
}

TEST_F(LifeCycle, RenderShowsTheSceneOnTheWindowWhateverTheOptions) {
    ASSERT_TRUE(init());
    dx.Scene()->setSceneBackgroundRGB(1.0f, 0.0f, 0.0f);
    for (std::int32_t options : {0, 1, 2, 3}) {
        SCOPED_TRACE(options);
        // Wipes the last picture, so that a Render that shows nothing cannot pass on the previous
        // one.
        window.picture = {};
        dx.Render(options);
        ASSERT_EQ(window.picture.width, 640);
        EXPECT_EQ(window.picture.pixel(320, 240), 0xFFFF0000u);
    }
    EXPECT_EQ(window.presents, 4);
}

TEST_F(LifeCycle, TickMovesTheFramesAndShowsTheResult) {
    ASSERT_TRUE(init());
    const auto frame = dx.CreateFrame();
    frame->setVelocity(nullptr, {1.0f, 0.0f, 0.0f}, false);
    dx.Tick(1.0f);
    dx.Tick(1.0f);
    // Two ticks of 1 at a velocity of 1 along x move the frame by 2, and each tick presents once.
    EXPECT_FLOAT_EQ(frame->position(nullptr).x, 2.0f);
    EXPECT_EQ(window.presents, 2);
}

// Leaving the argument out and passing null differ: the first means the scene, the second a frame
// without a parent.
TEST_F(LifeCycle, CreateFrameHangsUnderTheSceneUnlessGivenAnExplicitNull) {
    ASSERT_TRUE(init());
    EXPECT_EQ(dx.CreateFrame()->parent(), dx.Scene().get());
    EXPECT_EQ(dx.CreateFrame(nullptr)->parent(), nullptr);
    const auto parent = dx.CreateFrame();
    EXPECT_EQ(dx.CreateFrame(parent)->parent(), parent.get());
}

TEST_F(LifeCycle, AnimationShadowWrapAndInterpolatorMembersMakeObjectsOfTheRoot) {
    // Made directly, not through dx, because the calls are first run before set-up, when dx cannot
    // create a builder.
    const auto visual = std::make_shared<rm::MeshBuilder>();
    const auto light = std::make_shared<rm::Light>(rm::LightKind::Directional, rm::ColorRGB{1, 1, 1});
    const std::pair<const char*, std::function<std::shared_ptr<rm::Object>()>> members[] = {
        {"CreateAnimation", [&] { return dx.CreateAnimation(); }},
        {"CreateAnimationSet", [&] { return dx.CreateAnimationSet(); }},
        {"CreateShadow", [&] { return dx.CreateShadow(visual, light, 0, 0, 0, 0, 1, 0); }},
        {"CreateWrap", [&] { return dx.CreateWrap(0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1); }},
        {"CreateInterpolatorFrame", [&] { return dx.CreateInterpolatorFrame(); }},
        {"CreateInterpolatorMesh", [&] { return dx.CreateInterpolatorMesh(); }},
        {"CreateInterpolatorLight", [&] { return dx.CreateInterpolatorLight(); }},
        {"CreateInterpolatorMaterial", [&] { return dx.CreateInterpolatorMaterial(); }},
        {"CreateInterpolatorTexture", [&] { return dx.CreateInterpolatorTexture(); }},
        {"CreateInterpolatorViewport", [&] { return dx.CreateInterpolatorViewport(); }},
    };
    for (const auto& [name, make] : members)
        EXPECT_EQ(errorOf([&] { make(); }), scene::err::ObjectNotSet) << name << " before set-up";
    ASSERT_TRUE(init());
    for (const auto& [name, make] : members) {
        const auto object = make();
        ASSERT_NE(object, nullptr) << name;
        // Finding the object by its new name through dx shows that the root knows it, whichever
        // member made it.
        object->setName(name);
        EXPECT_EQ(dx.GetNamedObject(name), object) << name;
    }
    // A wrap stands in the scene unless given a frame, or an explicit null for the world.
    EXPECT_EQ(dx.CreateWrap(1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1)->reference(), dx.Scene());
    EXPECT_EQ(dx.CreateWrap(2, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, nullptr)->reference(), nullptr);
    // The first argument is checked: 0, 1 and 2 are accepted above, 4 is refused.
    EXPECT_EQ(errorOf([&] { dx.CreateWrap(4, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1); }), scene::err::InvalidCall);
}

TEST_F(LifeCycle, SearchPathAndNamedObjectsGoThroughTheRoot) {
    ASSERT_TRUE(init());
    dx.AddSearchPath("/tmp/a");
    dx.AddSearchPath("/tmp/a");
    dx.AddSearchPath("/tmp/b");
    // The repeated path is kept once, and the paths are joined by semicolons in the order added.
    EXPECT_EQ(dx.GetSearchPath(), "/tmp/a;/tmp/b");
    dx.SetSearchPath("/tmp/c");
    EXPECT_EQ(dx.GetSearchPath(), "/tmp/c");
    const auto mb = dx.CreateMeshBuilder();
    mb->setName("walls");
    EXPECT_EQ(dx.GetNamedObject("walls"), mb);
    EXPECT_EQ(errorOf([&] { dx.LoadTexture("no-such-texture.bmp"); }), vb::err::FileNotFound);
}

TEST_F(LifeCycle, TheCursorCountChangesAtMostOnceEachWay) {
    dx.HideCursor();
    dx.HideCursor();
    // Two hides lower the count by one only; a second step would need two shows to undo.
    EXPECT_EQ(window.cursorCount, -1);
    dx.ShowCursor();
    dx.ShowCursor();
    EXPECT_EQ(window.cursorCount, 0);
    dx.HideCursor();
    // This test never calls Init, so Quit must restore the cursor even without a set-up scene.
    dx.Quit();  // shows a hidden cursor again
    EXPECT_EQ(window.cursorCount, 0);
}

}  // namespace
