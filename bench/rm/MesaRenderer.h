#pragma once

// MesaRenderer: the same house drawn by Mesa's llvmpipe through OSMesa, with
// the fixed-function pipeline set up to match ours (Gouraud lighting with the
// ambient and the directional light, modulated bilinear textures, clockwise
// front faces culled, glass sorted back to front and blended without depth
// writes).
//   available     false when the program was built without OSMesa
//   MesaRenderer  makes the context (LP_NUM_THREADS must be set before) with
//                 a framebuffer object to draw into, and uploads the house's
//                 triangles once as indexed, distinct corners (glDrawElements);
//                 GL_NORMALIZE stays off unless it changes the picture
//   cornerCount, distinctCornerCount  the triangles' corners, and those uploaded
//   normalizes    whether GL_NORMALIZE was needed
//   renderFrame   draws the house in pose i and waits for it (glFinish)
//   picture       reads the last picture back, top row first, 0xFFRRGGBB like ours

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rmbench {

struct HouseScene;

class MesaRenderer {
public:
    static bool available();
    MesaRenderer(HouseScene& house, int width, int height);
    ~MesaRenderer();
    void renderFrame(int frame);
    std::vector<std::uint32_t> picture() const;
    const std::string& rendererName() const { return name_; }
    std::size_t cornerCount() const;
    std::size_t distinctCornerCount() const;
    bool normalizes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    HouseScene& house_;
    int width_, height_;
    std::string name_;
};

}  // namespace rmbench
