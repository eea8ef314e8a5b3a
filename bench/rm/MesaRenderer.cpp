#include "MesaRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "HouseScene.h"
#include "platform/rm/core/Material.h"
#include "platform/rm/core/PreparedMesh.h"

#ifdef MRN3D_HAVE_OSMESA
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#endif

namespace rmbench {

#ifdef MRN3D_HAVE_OSMESA

namespace {
struct CornerData {
    float x, y, z, nx, ny, nz, u, v;
    float r, g, b, a;
};
}  // namespace

struct MesaRenderer::State {
    OSMesaContext context = nullptr;
    std::vector<std::uint32_t> buffer;
    struct Batch {
        const rm::Texture* texture;
        GLuint glTexture = 0;
        GLuint vbo = 0;
        GLsizei count = 0;
        bool shiny = false;
    };
    std::vector<Batch> batches;
    // Glass: one entry per face, its corners as triangles, sorted each frame.
    struct GlassFace {
        rm::Vector centre;
        std::vector<CornerData> corners;
        bool shiny;
    };
    std::vector<GlassFace> glass;
    std::vector<CornerData> glassArray;
    std::vector<std::size_t> glassOrder;
};

bool MesaRenderer::available() { return true; }

MesaRenderer::MesaRenderer(HouseScene& house, int width, int height)
    : state_(std::make_unique<State>()), house_(house), width_(width), height_(height) {
    State& s = *state_;
    s.context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (!s.context) throw std::runtime_error("OSMesaCreateContextExt failed");
    s.buffer.assign(static_cast<std::size_t>(width) * height, 0);
    if (!OSMesaMakeCurrent(s.context, s.buffer.data(), GL_UNSIGNED_BYTE, width, height))
        throw std::runtime_error("OSMesaMakeCurrent failed");
    name_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    // Triangles of every group, in the model frame's coordinates.
    std::map<const rm::Texture*, std::vector<CornerData>> opaque;
    std::map<const rm::Texture*, bool> shiny;
    for (const auto& g : house.groups) {
        const rm::MeshData& m = g->data();
        const rm::PreparedMesh& p = g->prepared();
        for (std::size_t f = 0; f < m.faces.size(); ++f) {
            const rm::FaceRecord& face = m.faces[f];
            std::vector<CornerData> corners;
            for (std::uint32_t t = p.faceTriangles[f]; t < p.faceTriangles[f + 1]; ++t)
                for (int k = 0; k < 3; ++k) {
                    const rm::Corner& c = m.corners[p.triangles[3 * t + k]];
                    const rm::Vector pos = m.vertices[c.vertex], n = m.normals[c.normal];
                    const rm::TextureCoordinates uv = m.textureCoordinates[c.vertex];
                    corners.push_back({pos.x, pos.y, pos.z, n.x, n.y, n.z, uv.u, uv.v, face.color.red,
                                       face.color.green, face.color.blue, face.color.alpha});
                }
            const bool isShiny = face.material && face.material->power() > 0;
            if (face.color.alpha < 1.0f) {
                rm::Vector centre{};
                for (std::uint32_t k = 0; k < face.cornerCount; ++k)
                    centre += m.vertices[m.corners[face.firstCorner + k].vertex];
                centre = centre * (1.0f / static_cast<float>(face.cornerCount));
                s.glass.push_back({centre, std::move(corners), isShiny});
            } else {
                auto& list = opaque[face.texture.get()];
                list.insert(list.end(), corners.begin(), corners.end());
                shiny[face.texture.get()] = shiny[face.texture.get()] || isShiny;
            }
        }
    }
    for (auto& [texture, corners] : opaque) {
        State::Batch b{texture};
        b.shiny = shiny[texture];
        if (texture) {
            glGenTextures(1, &b.glTexture);
            glBindTexture(GL_TEXTURE_2D, b.glTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_BGRA,
                         GL_UNSIGNED_BYTE, texture->texels().data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        glGenBuffers(1, &b.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(CornerData)), corners.data(),
                     GL_STATIC_DRAW);
        b.count = static_cast<GLsizei>(corners.size());
        s.batches.push_back(b);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const rm::ColorRGB a = house.ambient->color(), d = house.sun->color();
    const GLfloat ambient[4] = {a.red, a.green, a.blue, 1};
    const GLfloat diffuse[4] = {d.red, d.green, d.blue, 1};
    const GLfloat none[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, diffuse);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Projection: tan(half-angle) = field / front across the wider side.
    const double field = house.viewport->field(), front = house.viewport->front(), back = house.viewport->back();
    const double wider = std::max(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-field * width / wider, field * width / wider, -field * height / wider, field * height / wider, front,
              back);
    glMatrixMode(GL_MODELVIEW);
}

MesaRenderer::~MesaRenderer() {
    if (state_ && state_->context) OSMesaDestroyContext(state_->context);
}

namespace {
void load(const rm::Matrix& m) {
    GLdouble a[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[r * 4 + c] = m.at(r, c);
    glLoadMatrixd(a);
}

void setMaterial(bool shiny) {
    const GLfloat white[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, shiny ? white : none);
    glMaterialf(GL_FRONT, GL_SHININESS, shiny ? 50.0f : 0.0f);
}

void pointers(const CornerData* base) {
    glVertexPointer(3, GL_FLOAT, sizeof(CornerData), &base->x);
    glNormalPointer(GL_FLOAT, sizeof(CornerData), &base->nx);
    glTexCoordPointer(2, GL_FLOAT, sizeof(CornerData), &base->u);
    glColorPointer(4, GL_FLOAT, sizeof(CornerData), &base->r);
}
}  // namespace

void MesaRenderer::renderFrame(int frame) {
    State& s = *state_;
    house_.pose(frame);
    const rm::ColorRGB bg = house_.scene->sceneBackground();
    glClearColor(bg.red, bg.green, bg.blue, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const rm::Matrix flip = rm::Matrix::scaling(1, 1, -1);  // our left-handed eye space to GL's
    const rm::Matrix view = house_.camera->worldTransform().inverse() * flip;
    load(view);
    const rm::Vector toLight = rm::normalized(-house_.lightFrame->transform({0, 0, 1}) + house_.lightFrame->transform({}));
    const GLfloat position[4] = {toLight.x, toLight.y, toLight.z, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    const rm::Matrix modelView = house_.model->worldTransform() * view;
    load(modelView);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const State::Batch& b : s.batches) {
        if (b.texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, b.glTexture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        setMaterial(b.shiny);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        pointers(nullptr);
        glDrawArrays(GL_TRIANGLES, 0, b.count);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Glass, back to front by the mean camera depth of each face.
    const rm::Matrix toCamera = house_.model->worldTransform() * house_.camera->worldTransform().inverse();
    s.glassOrder.resize(s.glass.size());
    std::vector<float> depth(s.glass.size());
    for (std::size_t i = 0; i < s.glass.size(); ++i) {
        s.glassOrder[i] = i;
        depth[i] = toCamera.transformPoint(s.glass[i].centre).z;
    }
    std::stable_sort(s.glassOrder.begin(), s.glassOrder.end(), [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    s.glassArray.clear();
    for (std::size_t i : s.glassOrder) s.glassArray.insert(s.glassArray.end(), s.glass[i].corners.begin(), s.glass[i].corners.end());
    if (!s.glassArray.empty()) {
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        setMaterial(true);
        pointers(s.glassArray.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(s.glassArray.size()));
        glDepthMask(GL_TRUE);
    }
    // The frame ends when its pixels are in the colour buffer, as ours ends with its picture drawn.
    glFinish();
}

std::vector<std::uint32_t> MesaRenderer::picture() const {
    // GL's rows run bottom to top.
    std::vector<std::uint32_t> readBack(static_cast<std::size_t>(width_) * height_), image(readBack.size());
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, readBack.data());
    for (int y = 0; y < height_; ++y)
        std::copy_n(readBack.data() + static_cast<std::size_t>(height_ - 1 - y) * width_, width_,
                    image.data() + static_cast<std::size_t>(y) * width_);
    for (std::uint32_t& p : image) p |= 0xFF000000u;
    return image;
}

#else

struct MesaRenderer::State {};
bool MesaRenderer::available() { return false; }
MesaRenderer::MesaRenderer(HouseScene& house, int width, int height) : house_(house), width_(width), height_(height) {
    throw std::runtime_error("built without OSMesa");
}
MesaRenderer::~MesaRenderer() = default;
void MesaRenderer::renderFrame(int) {}
std::vector<std::uint32_t> MesaRenderer::picture() const { return {}; }

#endif

}  // namespace rmbench
