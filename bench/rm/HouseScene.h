#pragma once

// HouseScene: a house-sized scene built through the retained-mode layer the
// way the model assembly builds one: element meshes (walls, floors, ground,
// roof, furniture, glass panes) coloured or textured, normals generated, and
// appended into four group meshes on one model frame; an ambient and a
// directional light; the camera and model frame at the start positions.
//   HouseScene(width, height, view, cell)  builds it with a device and viewport
//                              of that size; view Whole shows the whole house
//                              turning, CloseUp the program's start place (one
//                              wall fills the picture); walls and floors are cut
//                              into cells of that size (smaller: more triangles)
//   pose(i)                    the model turned for frame i (a slow turn)
//   triangleCount, glassTriangleCount

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/rm/Root.h"

namespace rmbench {

struct HouseScene {
    rm::Root root;
    std::shared_ptr<rm::Frame> scene;
    std::shared_ptr<rm::Frame> camera;
    std::shared_ptr<rm::Frame> model;
    std::shared_ptr<rm::Frame> lightFrame;
    std::shared_ptr<rm::Light> ambient;
    std::shared_ptr<rm::Light> sun;
    std::vector<std::shared_ptr<rm::MeshBuilder>> groups;
    std::shared_ptr<rm::Device> device;
    std::shared_ptr<rm::Viewport> viewport;

    enum class View { Whole, CloseUp };
    static constexpr float DefaultCell = 2.5f;

    HouseScene(int width, int height, View view = View::CloseUp, float cell = DefaultCell);
    void pose(int frame);
    void render();
    std::size_t triangleCount() const;
    std::size_t glassTriangleCount() const;
};

}  // namespace rmbench
