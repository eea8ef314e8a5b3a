#include "MesaRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <stdexcept>

#include "HouseScene.h"
#include "platform/rm/core/Material.h"
#include "platform/rm/core/PreparedMesh.h"

#ifdef MRN3D_HAVE_OSMESA
// Must come before the GL headers: glext.h declares buffer and framebuffer functions such as
// glGenBuffers only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#endif

namespace rmbench {

#ifdef MRN3D_HAVE_OSMESA

namespace {
// One vertex as it lies in the buffer: twelve floats, 48 bytes, with no padding between them. The
// bytes serve as the key for finding equal corners, so a member that brought in padding would make
// equal corners look different.
struct CornerData {
    float x, y, z, nx, ny, nz, u, v;
    float r, g, b, a;
};

// Corners as GL draws them: each distinct one once, and the triangles as indexes into them.
struct IndexedCorners {
    std::vector<CornerData> corners;
    std::vector<GLuint> indexes;
    // Compares exact bits, so corners that differ only in colour, normal or texture coordinates
    // stay apart, and so do 0.0 and -0.0.
    std::unordered_map<std::string, GLuint> seen;  // a corner's bytes -> its index
    GLuint add(const CornerData& c) {
        // The size before the push is the index the new corner will get; for a known corner
        // try_emplace leaves the old entry alone. A quad given as A B C, A C D returns 0 1 2, 0 2
        // 3 and stores four corners.
        const auto [at, added] =
            seen.try_emplace(std::string(reinterpret_cast<const char*>(&c), sizeof c), static_cast<GLuint>(corners.size()));
        if (added) corners.push_back(c);
        return at->second;
    }
};

// Leaves the target unbound, so later calls that take a pointer are not read as offsets into this
// buffer.
GLuint upload(GLenum target, const void* data, std::size_t bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    glBindBuffer(target, 0);
    return buffer;
}
}  // namespace

struct MesaRenderer::State {
    OSMesaContext context = nullptr;
    // OSMesa holds a pointer to these pixels while the context is current, so the vector must not
    // be resized after OSMesaMakeCurrent.
    std::vector<std::uint32_t> buffer;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    struct Batch {
        // Null for untextured faces, which share one batch; not owned.
        const rm::Texture* texture;
        GLuint glTexture = 0;
        GLuint vbo = 0, ibo = 0;
        GLsizei count = 0;
        bool shiny = false;
    };
    std::vector<Batch> batches;
    // Glass: its distinct corners in one buffer, each face's triangles as
    // indexes into it, the faces sorted each frame.
    struct GlassFace {
        rm::Vector centre;
        std::vector<GLuint> indexes;
        bool shiny;
    };
    GLuint glassVbo = 0;
    std::vector<GlassFace> glass;
    std::vector<GLuint> glassIndexes;
    std::vector<std::size_t> glassOrder;
    // Corners counts three per triangle, glass included. The distinct count adds up the separate
    // tables, so a corner used under two textures counts twice.
    std::size_t corners = 0, distinctCorners = 0;
    bool normalize = false;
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
    // glGetString answers only with a current context, so this has to follow OSMesaMakeCurrent.
    name_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    // Drawn into a framebuffer object, as a GL program draws off screen, rather
    // than into OSMesa's own buffer. That buffer's rows run top to bottom in
    // memory and Mesa draws into it upside down; the object is drawn upside
    // down as well (below: y turned round in the projection, so clockwise
    // faces show as counter-clockwise), so that every edge pixel goes to the
    // same triangle and the pictures stay the same.
    glGenRenderbuffers(1, &s.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &s.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &s.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the framebuffer object is incomplete");

    // Triangles of every group, in the model frame's coordinates.
    std::map<const rm::Texture*, IndexedCorners> opaque;
    std::map<const rm::Texture*, bool> shiny;
    IndexedCorners glass;
    for (const auto& g : house.groups) {
        const rm::MeshData& m = g->data();
        const rm::PreparedMesh& p = g->prepared();
        for (std::size_t f = 0; f < m.faces.size(); ++f) {
            const rm::FaceRecord& face = m.faces[f];
            const bool translucent = face.color.alpha < 1.0f;
            IndexedCorners& into = translucent ? glass : opaque[face.texture.get()];
            std::vector<GLuint> indexes;
            // faceTriangles holds running starts, with one entry more than there are faces. With
            // 0, 2, 3, face 0 owns triangles 0 and 1 (entries 0 to 5 of triangles) and face 1 owns
            // triangle 2 (entries 6 to 8).
            for (std::uint32_t t = p.faceTriangles[f]; t < p.faceTriangles[f + 1]; ++t)
                for (int k = 0; k < 3; ++k) {
                    // A triangle names corners, and a corner names a vertex and a normal
                    // separately; texture coordinates go with the vertex.
                    const rm::Corner& c = m.corners[p.triangles[3 * t + k]];
                    const rm::Vector pos = m.vertices[c.vertex], n = m.normals[c.normal];
                    const rm::TextureCoordinates uv = m.textureCoordinates[c.vertex];
                    indexes.push_back(into.add({pos.x, pos.y, pos.z, n.x, n.y, n.z, uv.u, uv.v, face.color.red,
                                                face.color.green, face.color.blue, face.color.alpha}));
                }
            s.corners += indexes.size();
            const bool isShiny = face.material && face.material->power() > 0;
            if (translucent) {
                rm::Vector centre{};
                for (std::uint32_t k = 0; k < face.cornerCount; ++k)
                    centre += m.vertices[m.corners[face.firstCorner + k].vertex];
                // The plain mean of the face's outline corners, in model coordinates, so it can be
                // kept and only transformed each frame.
                centre = centre * (1.0f / static_cast<float>(face.cornerCount));
                s.glass.push_back({centre, std::move(indexes), isShiny});
            } else {
                into.indexes.insert(into.indexes.end(), indexes.begin(), indexes.end());
                // A batch is drawn with one material, so a single shiny face makes all faces with
                // that texture shiny.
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
            // GL's default minifying filter expects mipmaps; with only level 0 loaded the texture
            // would count as incomplete and not be applied.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        b.vbo = upload(GL_ARRAY_BUFFER, corners.corners.data(), corners.corners.size() * sizeof(CornerData));
        b.ibo = upload(GL_ELEMENT_ARRAY_BUFFER, corners.indexes.data(), corners.indexes.size() * sizeof(GLuint));
        b.count = static_cast<GLsizei>(corners.indexes.size());
        s.distinctCorners += corners.corners.size();
        s.batches.push_back(b);
    }
    s.glassVbo = upload(GL_ARRAY_BUFFER, glass.corners.data(), glass.corners.size() * sizeof(CornerData));
    s.distinctCorners += glass.corners.size();

    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    // Ambient and diffuse reflection follow each corner's colour, which is why setMaterial sets
    // only the highlight.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const rm::ColorRGB a = house.ambient->color(), d = house.sun->color();
    const GLfloat ambient[4] = {a.red, a.green, a.blue, 1};
    const GLfloat diffuse[4] = {d.red, d.green, d.blue, 1};
    const GLfloat none[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Highlights are worked out from the direction to the eye at each vertex, not from one fixed
    // direction.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // Ambient light comes from the light model alone; light 0 adds only diffuse and specular.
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
    glScaled(1, -1, 1);
    // The wider side gets the full field and the other its share: at 1920 x 1080 the half-width is
    // field and the half-height 0.5625 * field.
    glFrustum(-field * width / wider, field * width / wider, -field * height / wider, field * height / wider, front,
              back);
    glMatrixMode(GL_MODELVIEW);

    // Normals are rescaled only where that changes the picture: the house's are
    // unit and its frames do not scale, so normally not.
    glEnable(GL_NORMALIZE);
    // Both trial pictures use pose 0, so the switch is the only difference between them. The house
    // is left in that pose.
    renderFrame(0);
    const std::vector<std::uint32_t> normalized = picture();
    glDisable(GL_NORMALIZE);
    renderFrame(0);
    s.normalize = picture() != normalized;
    if (s.normalize) glEnable(GL_NORMALIZE);
}

MesaRenderer::~MesaRenderer() {
    // Runs before the members are destroyed, so the pixel vector in State outlives the context
    // that points to it.
    if (state_ && state_->context) OSMesaDestroyContext(state_->context);
}

std::size_t MesaRenderer::cornerCount() const { return state_->corners; }
std::size_t MesaRenderer::distinctCornerCount() const { return state_->distinctCorners; }
bool MesaRenderer::normalizes() const { return state_->normalize; }

namespace {
// GL reads the array column by column, so writing it row by row hands over the transpose. That
// turns this layer's row-vector matrices into GL's column-vector ones: m.at(3, 0) lands in a[12],
// where GL keeps the x translation.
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

// With a vertex buffer bound, a null base turns the member addresses into byte offsets: 0 for the
// position, 12 for the normal, 24 for the texture coordinates and 32 for the colour. The buffer
// must be bound before the call, since each pointer call records the current binding.
void pointers(const CornerData* base) {
    glVertexPointer(3, GL_FLOAT, sizeof(CornerData), &base->x);
    glNormalPointer(GL_FLOAT, sizeof(CornerData), &base->nx);
    glTexCoordPointer(2, GL_FLOAT, sizeof(CornerData), &base->u);
    glColorPointer(4, GL_FLOAT, sizeof(CornerData), &base->r);
}
}  // namespace

void MesaRenderer::renderFrame(int frame) {
    State& s = *state_;
    // Poses the shared house itself, so it must come before any world transform is read below.
    house_.pose(frame);
    const rm::ColorRGB bg = house_.scene->sceneBackground();
    glClearColor(bg.red, bg.green, bg.blue, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const rm::Matrix flip = rm::Matrix::scaling(1, 1, -1);  // our left-handed eye space to GL's
    const rm::Matrix view = house_.camera->worldTransform().inverse() * flip;
    // GL transforms a light's position by the modelview matrix at the moment it is set, so the
    // view alone must be loaded here; the direction is in world coordinates.
    load(view);
    // Subtracting the transformed origin cancels the frame's translation. An unturned frame at (5,
    // 0, 0) gives -(5, 0, 1) + (5, 0, 0) = (0, 0, -1), against the light's +z direction. The zero
    // fourth component below marks it as directional.
    const rm::Vector toLight = rm::normalized(-house_.lightFrame->transform({0, 0, 1}) + house_.lightFrame->transform({}));
    const GLfloat position[4] = {toLight.x, toLight.y, toLight.z, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    // Row-vector order: the model transform applies first, then the view.
    const rm::Matrix modelView = house_.model->worldTransform() * view;
    load(modelView);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // The glass of the previous frame leaves blending switched on.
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
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        pointers(nullptr);
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
    }
    // The glass indexes are passed from ordinary memory; with an index buffer still bound, GL
    // would take their address as an offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    // Glass, back to front by the mean camera depth of each face.
    const rm::Matrix toCamera = house_.model->worldTransform() * house_.camera->worldTransform().inverse();
    s.glassOrder.resize(s.glass.size());
    std::vector<float> depth(s.glass.size());
    for (std::size_t i = 0; i < s.glass.size(); ++i) {
        s.glassOrder[i] = i;
        depth[i] = toCamera.transformPoint(s.glass[i].centre).z;
    }
    // Depths 3, 8, 5 give the order 1, 2, 0. Faces at equal depth keep their order from the scene,
    // so the blend does not vary between runs.
    std::stable_sort(s.glassOrder.begin(), s.glassOrder.end(), [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    s.glassIndexes.clear();
    for (std::size_t i : s.glassOrder)
        s.glassIndexes.insert(s.glassIndexes.end(), s.glass[i].indexes.begin(), s.glass[i].indexes.end());
    if (!s.glassIndexes.empty()) {
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        // Depth is still tested, so walls hide the glass behind them, but a pane does not block
        // another.
        glDepthMask(GL_FALSE);
        setMaterial(true);
        glBindBuffer(GL_ARRAY_BUFFER, s.glassVbo);
        pointers(nullptr);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.glassIndexes.size()), GL_UNSIGNED_INT,
                       s.glassIndexes.data());
        // glClear obeys the depth mask too, so leaving it off would keep this frame's depths into
        // the next.
        glDepthMask(GL_TRUE);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The frame ends when its pixels are in the colour buffer, as ours ends with its picture drawn.
    glFinish();
}

std::vector<std::uint32_t> MesaRenderer::picture() const {
    // Drawn upside down: GL's first row, at the bottom, is the picture's top one.
    std::vector<std::uint32_t> image(static_cast<std::size_t>(width_) * height_);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, image.data());
    // Blending also changes the stored alpha; forcing it to 255 lets pictures be compared as whole
    // pixels.
    for (std::uint32_t& p : image) p |= 0xFF000000u;
    return image;
}

#else

// Empty but complete, because the unique_ptr in the class needs a full type to destroy it.
struct MesaRenderer::State {};
bool MesaRenderer::available() { return false; }
// Callers ask available() first. As no object can come out of this constructor, the members below
// exist only so that the program links.
MesaRenderer::MesaRenderer(HouseScene& house, int width, int height) : house_(house), width_(width), height_(height) {
    throw std::runtime_error("built without OSMesa");
}
MesaRenderer::~MesaRenderer() = default;
void MesaRenderer::renderFrame(int) {}
std::vector<std::uint32_t> MesaRenderer::picture() const { return {}; }
std::size_t MesaRenderer::cornerCount() const { return 0; }
std::size_t MesaRenderer::distinctCornerCount() const { return 0; }
bool MesaRenderer::normalizes() const { return false; }

#endif

}  // namespace rmbench
