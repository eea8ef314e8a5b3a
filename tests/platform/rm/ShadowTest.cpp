// Shadows: a visual projected from a directional light onto a plane, made
// again at each render so that it follows the visual and the light.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Stage.h"

namespace {

struct Bounds {
    rm::Vector low, high;
};

Bounds boundsOf(const rm::MeshBuilder& mb) {
    Bounds b{mb.data().vertices.front(), mb.data().vertices.front()};
    for (const rm::Vector& v : mb.data().vertices) {
        b.low = {std::min(b.low.x, v.x), std::min(b.low.y, v.y), std::min(b.low.z, v.z)};
        b.high = {std::max(b.high.x, v.x), std::max(b.high.y, v.y), std::max(b.high.z, v.z)};
    }
    return b;
}

// A cube of half extent 1 (six one-sided faces, fronts outward).
void addCube(rm::MeshBuilder& mb) {
    const rm::PackedColor white = 0xFFFFFFFFu;
    rmtest::addPolygon(mb, {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, white);  // -z
    rmtest::addPolygon(mb, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}, white);      // +z
    rmtest::addPolygon(mb, {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, white);  // -x
    rmtest::addPolygon(mb, {{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}, white);      // +x
    rmtest::addPolygon(mb, {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}, white);      // +y
    rmtest::addPolygon(mb, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, white);  // -y
}

// A cube at (0, 5, 0) and a light shining down and along +x.
struct World {
    rm::Root root;
    std::shared_ptr<rm::Frame> scene = root.createFrame(nullptr);
    std::shared_ptr<rm::Frame> box = root.createFrame(scene);
    std::shared_ptr<rm::Frame> sun = root.createFrame(scene);
    std::shared_ptr<rm::MeshBuilder> cube = root.createMeshBuilder();
    std::shared_ptr<rm::Light> light = root.createLightRGB(rm::LightKind::Directional, 1, 1, 1);

    World() {
        addCube(*cube);
        box->addVisual(cube);
        box->setPosition(nullptr, 0, 5, 0);
        sun->addLight(light);
        sun->setOrientation(nullptr, {1, -1, 0}, {0, 0, 1});
    }
};

struct Shadows : ::testing::Test, World {};

TEST_F(Shadows, TheLitFacesFallOnThePlaneAlongTheLight) {
    auto shadow = root.createShadow(cube, light, {0, 0, 0}, {0, 1, 0});
    const rm::MeshBuilder& mb = shadow->project(*scene);
    ASSERT_EQ(mb.faceCount(), 2);  // the top and the -x side face the light
    for (const rm::Vector& v : mb.data().vertices) EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    const Bounds b = boundsOf(mb);
    // The top (y = 6) moves 6 along +x, the bottom of the -x side (y = 4) 4.
    EXPECT_NEAR(b.low.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.high.x, 7.0f, 1e-5f);
    EXPECT_NEAR(b.low.z, -1.0f, 1e-5f);
    EXPECT_NEAR(b.high.z, 1.0f, 1e-5f);
    for (int f = 0; f < mb.faceCount(); ++f) {
        rm::Face face = shadow->mesh()->face(f);
        EXPECT_GT(face.geometricNormal().y, 0.99f) << "face " << f << " looks up from the plane";
        EXPECT_EQ(face.packedColor(), 0x80000000u);
    }
}

TEST_F(Shadows, TheShadowFollowsTheVisualTheLightAndItsOwnFrame) {
    auto shadow = root.createShadow(cube, light, {0, 0, 0}, {0, 1, 0});
    box->setPosition(nullptr, 0, 3, 10);
    sun->setOrientation(nullptr, {0, -1, 0}, {0, 0, 1});  // straight down
    Bounds b = boundsOf(shadow->project(*scene));
    EXPECT_NEAR(b.low.x, -1.0f, 1e-5f);
    EXPECT_NEAR(b.low.z, 9.0f, 1e-5f);

    // In a frame of its own the plane and the shadow are in that frame's coordinates.
    auto raised = root.createFrame(scene);
    raised->setPosition(nullptr, 0, 1, 0);
    b = boundsOf(shadow->project(*raised));
    EXPECT_NEAR(b.low.z, 9.0f, 1e-5f);
    EXPECT_NEAR(b.low.y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.high.y, 0.0f, 1e-5f);
}

TEST_F(Shadows, NoShadowWithoutADirectionalLightInTheSceneOrAcrossThePlane) {
    struct Case {
        const char* what;
        std::function<void(World&)> change;
    };
    const Case cases[] = {
        {"ambient light",
         [](World& w) {
             w.light = w.root.createLightRGB(rm::LightKind::Ambient, 1, 1, 1);
             w.sun->addLight(w.light);
         }},
        {"light outside the scene",
         [](World& w) { w.light = w.root.createLightRGB(rm::LightKind::Directional, 1, 1, 1); }},
        {"visual outside the scene",
         [](World& w) {
             w.cube = w.root.createMeshBuilder();
             addCube(*w.cube);
         }},
        {"light along the plane", [](World& w) { w.sun->setOrientation(nullptr, {1, 0, 0}, {0, 1, 0}); }},
    };
    for (const Case& c : cases) {
        World w;
        c.change(w);
        auto shadow = w.root.createShadow(w.cube, w.light, {0, 0, 0}, {0, 1, 0});
        EXPECT_EQ(shadow->project(*w.scene).faceCount(), 0) << c.what;
    }
    EXPECT_THROW(root.createShadow(cube, light, {0, 0, 0}, {0, 0, 0}), vb::RuntimeError);
    EXPECT_THROW(root.createShadow(nullptr, light, {0, 0, 0}, {0, 1, 0}), vb::RuntimeError);
}

TEST(ShadowRender, AShadowInAFrameDarkensWhatIsBehindIt) {
    // A white wall at z = 10 facing the camera, a cube in front of it and a
    // light shining into the picture and to the right.
    rmtest::Stage s;
    s.whiteAmbient();
    auto wall = s.visual();
    rmtest::addFacingRect(*wall, -8, -8, 8, 8, 10, 0xFFFFFFFFu);
    auto box = s.root.createFrame(s.scene);
    box->setPosition(nullptr, 0, 0, 5);
    auto cube = s.root.createMeshBuilder();
    addCube(*cube);
    box->addVisual(cube);
    auto sun = s.root.createFrame(s.scene);
    auto light = s.root.createLightRGB(rm::LightKind::Directional, 0, 0, 0);
    sun->addLight(light);
    sun->setOrientation(nullptr, {1, 0, 1}, {0, 1, 0});
    s.scene->addShadow(s.root.createShadow(cube, light, {0, 0, 9.99f}, {0, 0, -1}));

    s.render();
    // The shadow spans x from 2.99 to 6.99 at the wall: pixels 41.6 to 54.4.
    EXPECT_TRUE(rmtest::near(s.at(48, 32), {128, 128, 128}, 2)) << rmtest::show(s.at(48, 32));
    EXPECT_EQ(s.at(20, 32), (rmtest::Rgb{255, 255, 255}));
    box->setPosition(nullptr, -6, 0, 5);  // the shadow moves with the cube
    s.render();
    EXPECT_EQ(s.at(48, 32), (rmtest::Rgb{255, 255, 255}));
}


// A white ground at y = 0 with a shadow on it, cast along (1, -1, 0) onto the
// ground's own plane, seen from above or slantwise: what each pixel of the
// ground shows.
struct Ground {
    rmtest::Stage s{96, 96};
    std::shared_ptr<rm::MeshBuilder> caster = s.root.createMeshBuilder();
    std::shared_ptr<rm::Light> light = s.root.createLightRGB(rm::LightKind::Directional, 0, 0, 0);

    Ground() {
        s.whiteAmbient();
        // Both windings: whichever way it is seen, the ground shows.
        auto ground = s.visual();
        rmtest::addPolygon(*ground, {{-12, 0, -12}, {12, 0, -12}, {12, 0, 12}, {-12, 0, 12}}, 0xFFFFFFFFu);
        rmtest::addPolygon(*ground, {{-12, 0, 12}, {12, 0, 12}, {12, 0, -12}, {-12, 0, -12}}, 0xFFFFFFFFu);
        auto box = s.root.createFrame(s.scene);
        box->addVisual(caster);
        auto sun = s.root.createFrame(s.scene);
        sun->addLight(light);
        sun->setOrientation(nullptr, {1, -1, 0}, {0, 0, 1});
        s.scene->addShadow(s.root.createShadow(caster, light, {0, 0, 0}, {0, 1, 0}));
    }
    // Counts of the ground's pixels: lit (white), in shadow once (half grey) and any other.
    struct Counts {
        int lit = 0, shadowed = 0, other = 0;
    };
    Counts look(rm::Vector eye) {
        s.camera->setPosition(nullptr, eye.x, eye.y, eye.z);
        s.camera->setOrientation(nullptr, rm::Vector{0, 0, 0} - eye, {0, 1, 0.001f});
        s.scene->setSceneBackgroundRGB(0, 0, 1);
        s.render();
        Counts c;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                const rmtest::Rgb p = s.at(x, y);
                if (p == rmtest::Rgb{0, 0, 255}) continue;  // beyond the ground
                if (p == rmtest::Rgb{255, 255, 255}) ++c.lit;
                else if (rmtest::near(p, {128, 128, 128}, 1)) ++c.shadowed;
                else ++c.other;
            }
        return c;
    }
};

void addCubeAt(rm::MeshBuilder& mb, rm::Vector centre, bool twoSided) {
    auto part = rm::MeshBuilder::create();
    addCube(*part);
    if (twoSided) {
        // Every face again the other way round, as two-sided faces are made.
        const rm::MeshData d = part->data();
        for (const rm::FaceRecord& f : d.faces) {
            rm::Face face = part->createFace();
            const int normal = part->addNormal(0, 0, 0);
            for (std::uint32_t k = f.cornerCount; k-- > 0;)
                face.addVertexAndNormalIndexed(static_cast<int>(d.corners[f.firstCorner + k].vertex), normal);
            face.setColor(0xFFFFFFFFu);
        }
    }
    part->translate(centre.x, centre.y, centre.z);
    mb.addMeshBuilder(*part);
}

TEST(ShadowRender, AShadowShowsEvenlyOnThePlaneItLiesInOneDarknessPerLight) {
    struct Case {
        const char* what;
        std::vector<std::pair<rm::Vector, bool>> cubes;  // centre, two-sided
    };
    const Case cases[] = {
        {"one cube", {{{0, 4, 0}, false}}},
        {"a two-sided cube", {{{0, 4, 0}, true}}},
        {"two stacked cubes whose shadows overlap", {{{0, 3, 0}, false}, {{0.5f, 5, 0.5f}, false}}},
    };
    for (const Case& c : cases) {
        for (const rm::Vector eye : {rm::Vector{0, 14, 0}, rm::Vector{12, 9, -6}}) {
            SCOPED_TRACE(std::string(c.what) + (eye.x == 0 ? ", from above" : ", slantwise"));
            Ground g;
            for (const auto& [centre, twoSided] : c.cubes) addCubeAt(*g.caster, centre, twoSided);
            const Ground::Counts seen = g.look(eye);
            EXPECT_GT(seen.shadowed, 30);
            EXPECT_GT(seen.lit, 300);
            // Some of the cubes show too, lit as white; nothing is darkened twice.
            EXPECT_EQ(seen.other, 0);
        }
    }
}

}  // namespace
