#pragma once

// Stage: a small offscreen scene for the pixel tests: root, scene, camera at
// the origin looking along +z, a device and a viewport over all of it with
// field = front (a half-angle of 45 degrees across the wider side), so that a
// point (x, y, z) lands on pixel (w/2 + w/2 * x/z, h/2 - w/2 * y/z) of a
// square device. Helpers make coloured polygons and read pixels back.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rm/Root.h"

namespace rmtest {

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb a, Rgb b) = default;
};

inline void PrintTo(Rgb c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

inline Rgb rgbOf(std::uint32_t p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }

inline std::string show(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// True when every component is within tolerance.
inline bool near(Rgb a, Rgb b, int tolerance = 1) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

struct Stage {
    rm::Root root;
    std::shared_ptr<rm::Frame> scene;
    std::shared_ptr<rm::Frame> camera;
    std::shared_ptr<rm::Device> device;
    std::shared_ptr<rm::Viewport> viewport;

    explicit Stage(int width = 64, int height = 64, int threads = 0) {
        scene = root.createFrame(nullptr);
        camera = root.createFrame(scene);
        device = root.createDevice(rm::RgbDeviceKind, width, height);
        device->setThreadCount(threads);
        device->setTextureQuality(rm::texture_quality::Nearest);
        viewport = root.createViewport(device, camera, 0, 0, width, height);
        viewport->setFront(1.0f);
        viewport->setBack(100.0f);
        viewport->setField(1.0f);
    }

    // Full white ambient light: faces show their own colour.
    void whiteAmbient() { scene->addLight(root.createLightRGB(rm::LightKind::Ambient, 1, 1, 1)); }

    void render() {
        viewport->clear(rm::clear_flags::All);
        viewport->render(*scene);
    }

    Rgb at(int x, int y) const { return rgbOf(device->image().pixel(x, y)); }

    // A new visual in the scene frame.
    std::shared_ptr<rm::MeshBuilder> visual() {
        auto mb = root.createMeshBuilder();
        scene->addVisual(mb);
        return mb;
    }
};

// Adds one face through the points in order (clockwise as seen = front), with a
// zero normal per corner and the colour given.
inline int addPolygon(rm::MeshBuilder& mb, std::initializer_list<rm::Vector> points, rm::PackedColor color) {
    rm::Face face = mb.createFace();
    const int normal = mb.addNormal(0, 0, 0);
    for (const rm::Vector& p : points) face.addVertexAndNormalIndexed(mb.addVertex(p), normal);
    face.setColor(color);
    return static_cast<int>(face.index());
}

// A rectangle in the plane z = depth facing the camera at the origin:
// x from x0 to x1, y from y0 to y1, corners clockwise as the camera sees them.
inline int addFacingRect(rm::MeshBuilder& mb, float x0, float y0, float x1, float y1, float depth,
                         rm::PackedColor color) {
    return addPolygon(mb, {{x0, y1, depth}, {x1, y1, depth}, {x1, y0, depth}, {x0, y0, depth}}, color);
}

// Writes a 24-bit bottom-up BMP of rows given top row first (0xRRGGBB each).
void writeBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& topDown);

}  // namespace rmtest
