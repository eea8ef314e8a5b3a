#pragma once

// DrawList: what a viewport hands the rasterizer for one render — the one
// narrow interface between the scene graph and the pixels.
//   Transform3x4     object -> camera coordinates (row vectors, float)
//   Lights           ambient sum and directional lights, in camera coordinates
//   ProjectionSetup  camera -> device pixels: perspective or orthographic,
//                    scales, centre, front and back distances
//   DrawItem         one visual: its mesh data and prepared triangles, its
//                    transforms; a shadow's translucent faces darken each pixel
//                    once however many of them overlap there
//   DrawList         the viewport rectangle, projection, lights, quality and items

#include <vector>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/MeshData.h"
#include "platform/rm/core/Vector.h"
#include "platform/rm/core/PreparedMesh.h"
#include "platform/rm/raster/Rect.h"

namespace rm::raster {

struct Transform3x4 {
    float m[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    Vector point(Vector p) const {
        return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
    }
    Vector direction(Vector d) const {
        return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
                d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
    }
};

struct DirectionalLight {
    Vector direction;  // the way the light travels, unit, camera coordinates
    ColorRGB color;
};

struct Lights {
    ColorRGB ambient;
    std::vector<DirectionalLight> directional;
};

struct ProjectionSetup {
    bool orthographic = false;
    // Device x = centreX + scaleX * x / z (perspective) or centreX + scaleX * x (orthographic);
    // device y = centreY - scaleY * y / z or centreY - scaleY * y.
    double scaleX = 1.0;
    double scaleY = 1.0;
    double centreX = 0.0;
    double centreY = 0.0;
    float front = 1.0f;
    float back = 100.0f;
};

struct DrawItem {
    const MeshData* mesh = nullptr;
    const PreparedMesh* prepared = nullptr;
    Transform3x4 toCamera;
    Transform3x4 normalToCamera;  // inverse transpose of toCamera's 3x3
    bool shadow = false;
};

struct DrawList {
    Rect viewport;
    ProjectionSetup projection;
    Lights lights;
    bool lighting = true;
    bool flat = false;
    bool bilinear = true;
    std::vector<DrawItem> items;
};

}  // namespace rm::raster
