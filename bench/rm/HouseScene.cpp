/*
 * Builds a two-storey house scene out of generated meshes and pictures, ready to be turned and
 * rendered frame by frame. The constructor does all the building: every floor, wall, furniture
 * block, pane and roof part is shaped in a mesh of its own, given normals and a surface, and
 * merged into one of four group meshes. The groups hang on a single model frame, which pose()
 * turns and render() draws with the rest of the scene. The two counting methods read the same
 * groups in their prepared form. Random numbers come from fixed seeds, so repeated runs of one
 * build measure the same scene.
 */
#include "HouseScene.h"

#include <cmath>
#include <random>

#include "platform/rm/core/PreparedMesh.h"

namespace rmbench {

namespace {

using rm::Vector;

// Clamps each channel to 0..255 before shifting, so a value pushed out of range by noise cannot
// spill into the neighbouring channel. Alpha is always 255.
std::uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Procedural 64 x 64 pictures: brick, wood, grass, tile, roof tile.
std::vector<std::uint32_t> picture(int kind) {
    // Each kind has its own fixed seed, so its picture does not depend on which others were made
    // before it.
    std::mt19937 rng(42 + kind);
    std::uniform_int_distribution<int> noise(-18, 18);
    std::vector<std::uint32_t> t(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // One draw per texel, taken even where a joint or edge ignores it, so changing the
            // pattern's lines leaves the noise elsewhere as it was.
            const int n = noise(rng);
            std::uint32_t c = 0;
            switch (kind) {
                case 0: {  // brick
                    // Bricks are 16 x 8 texels and odd rows move by half a brick: row 1 (y 8 to
                    // 15) has its upright joints at x = 8, 24, 40 and 56. Both sizes divide 64, so
                    // the pattern repeats without a seam.
                    const int row = y / 8, shift = (row % 2) * 8;
                    const bool mortar = y % 8 == 0 || (x + shift) % 16 == 0;
                    c = mortar ? rgb(200 + n / 3, 200 + n / 3, 190) : rgb(170 + n, 70 + n / 2, 50 + n / 2);
                    break;
                }
                case 1: {  // wood
                    // The inner sine shifts the stripes sideways as y grows, which bends the
                    // grain; its strength stays within -20..20.
                    const int grain = static_cast<int>(20 * std::sin(x * 0.4 + std::sin(y * 0.15) * 3));
                    c = rgb(150 + grain + n / 2, 100 + grain / 2 + n / 3, 60 + n / 3);
                    break;
                }
                case 2: c = rgb(60 + n, 130 + n * 2, 50 + n); break;  // grass
                case 3: {  // tile
                    const bool joint = x % 16 == 0 || y % 16 == 0;
                    c = joint ? rgb(120, 120, 120) : rgb(220 + n / 2, 215 + n / 2, 200 + n / 2);
                    break;
                }
                default: {  // roof tile
                    const bool edge = y % 10 == 0;
                    c = edge ? rgb(40, 40, 50) : rgb(90 + n, 90 + n, 110 + n);
                    break;
                }
            }
            t[static_cast<std::size_t>(y) * 64 + x] = c;
        }
    return t;
}

// A grid of nx x ny quads between the corners a (top-left), b (top-right), c
// (bottom-right), d (bottom-left), clockwise as seen from the front; texture
// coordinates are the corners' world lengths / repeat.
void addGrid(rm::MeshBuilder& mb, Vector a, Vector b, Vector c, Vector d, int nx, int ny, float repeat,
             bool twoSided) {
    // The builder may already hold vertices, as it does from the second side of a box on, so the
    // face indices below must start from here.
    const int base = mb.vertexCount();
    // Measured along the top and left edges only, so the texture is spread evenly on rectangles
    // and parallelograms.
    const float width = rm::length(b - a), height = rm::length(d - a);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            // Finds the point at s on the top and bottom edges, then goes t of the way down
            // between them. Both nx and ny must be at least 1.
            const float s = float(i) / nx, t = float(j) / ny;
            const Vector top = a + (b - a) * s, bottom = d + (c - d) * s;
            const int v = mb.addVertex(top + (bottom - top) * t);
            mb.setTextureCoordinates(v, s * width / repeat, t * height / repeat);
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int p = base + j * (nx + 1) + i;
            // Vertices lie in rows of nx + 1, so the one below p is p + nx + 1. With nx = 2 and
            // base 0 the first quad is 0, 1, 4, 3, clockwise like the grid's corners.
            const int q[4] = {p, p + 1, p + nx + 2, p + nx + 1};
            rm::Face f = mb.createFace();
            // A zero normal only reserves the index that the four corners share; the constructor
            // calls generateNormals once the shape is complete.
            const int n = mb.addNormal(0, 0, 0);
            for (int k : q) f.addVertexAndNormalIndexed(k, n);
            if (twoSided) {
                // The same corners in reverse order face the other way, and need a normal of their
                // own because it points the opposite way.
                rm::Face back = mb.createFace();
                const int n2 = mb.addNormal(0, 0, 0);
                for (int k = 3; k >= 0; --k) back.addVertexAndNormalIndexed(q[k], n2);
            }
        }
}

// Rounds to the nearest whole number of cells but never below one: with cells of 2.5 a length of
// 18 gives 7, and a wall thickness of 1.2 gives 1 instead of 0.
int cells(float len, float size) { return std::max(1, static_cast<int>(std::lround(len / size))); }

// An axis-aligned box from lo to hi, one-sided outward faces, each face subdivided.
void addBox(rm::MeshBuilder& mb, Vector lo, Vector hi, float cell, float repeat) {
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    // Expects lo below hi on every axis; swapping one axis would turn the faces inside out.
    const int nx = cells(x1 - x0, cell), ny = cells(y1 - y0, cell), nz = cells(z1 - z0, cell);
    // Seen from outside, clockwise: top-left, top-right, bottom-right, bottom-left.
    addGrid(mb, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}, nx, ny, repeat, false);  // -z
    // Seen from behind, x1 is on the left, so the corners start there to stay clockwise.
    addGrid(mb, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}, nx, ny, repeat, false);  // +z
    addGrid(mb, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, nz, ny, repeat, false);  // -x
    addGrid(mb, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}, nz, ny, repeat, false);  // +x
    addGrid(mb, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, nx, nz, repeat, false);  // top
    addGrid(mb, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, nx, nz, repeat, false);  // bottom
}

}  // namespace

// The cell size changes how finely floors, walls, roof and ground are divided, not their shape; it
// is a divisor and must be above zero. The view only decides how far away the model is placed.
HouseScene::HouseScene(int width, int height, View view, float cell) {
    scene = root.createFrame(nullptr);
    camera = root.createFrame(scene);
    device = root.createDevice(rm::RgbDeviceKind, width, height);
    device->setQuality(rm::quality::Gouraud);
    device->setTextureQuality(rm::texture_quality::Linear);
    viewport = root.createViewport(device, camera, 0, 0, width, height);
    viewport->setField(2.0f);
    viewport->setFront(2.0f);
    // Leaves room for the whole ground: its corners are about 212 from the centre, so with the
    // model 130 away the farthest lies near 342.
    viewport->setBack(500.0f);
    ambient = root.createLightRGB(rm::LightKind::Ambient, 0.4f, 0.4f, 0.4f);
    scene->addLight(ambient);
    sun = root.createLightRGB(rm::LightKind::Directional, 1, 1, 1);
    // The sun has its own frame beside the model's, so pose() turns the house under a light that
    // stays still.
    lightFrame = root.createFrame(scene);
    lightFrame->addLight(sun);
    lightFrame->setOrientation(nullptr, {-1, -1, 1}, {0, 0, 1});
    scene->setSceneBackgroundRGB(0.6f, 0.75f, 0.9f);

    auto brick = root.createTexture(64, 64, picture(0));
    auto wood = root.createTexture(64, 64, picture(1));
    auto grass = root.createTexture(64, 64, picture(2));
    auto tile = root.createTexture(64, 64, picture(3));
    auto roofTile = root.createTexture(64, 64, picture(4));

    auto groundMesh = root.createMeshBuilder(), structMesh = root.createMeshBuilder();
    auto roofMesh = root.createMeshBuilder(), fitMesh = root.createMeshBuilder();
    // Grids of the default fineness scale with the cell size.
    const auto grid = [cell](int cells) { return std::max(1, static_cast<int>(std::lround(cells * 2.5f / cell))); };
    // Makes one part and merges it into its group. Normals are generated while the mesh holds that
    // part alone, so adjoining parts cannot affect them, and the surface is set before merging so
    // that it covers this part only.
    auto element = [&](auto build, auto finish, const std::shared_ptr<rm::MeshBuilder>& group) {
        auto mb = root.createMeshBuilder();
        build(*mb);
        mb->generateNormals(0, 0);
        finish(*mb);
        group->addMeshBuilder(*mb, 0);
    };

    // Sizes in scene units: a house 90 x 60, two storeys of 28, centred on the model origin.
    const float W = 90, D = 60, H = 28, T = 1.2f;
    // Gives rooms of 18 x 15 units.
    const int roomsX = 5, roomsZ = 4;
    // Ground.
    element([&](rm::MeshBuilder& mb) { addGrid(mb, {-150, 0, 150}, {150, 0, 150}, {150, 0, -150}, {-150, 0, -150}, grid(60), grid(60), 9.6f, false); },
            [&](rm::MeshBuilder& mb) { mb.setTexture(grass); }, groundMesh);
    // Every furniture block takes eight draws from this one generator, so an added, removed or
    // reordered draw changes all blocks after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int storey = 0; storey < 2; ++storey) {
        // Floor level of the storey: 2, then 30. The slab lies in the unit below it and the walls
        // stop one unit short of the next level, so the lower walls run from 2 to 29 and the upper
        // slab fills 29 to 30.
        const float y0 = 2.0f + storey * H;
        // Floors, room by room.
        for (int i = 0; i < roomsX; ++i)
            for (int k = 0; k < roomsZ; ++k) {
                const float x0 = -W / 2 + W * i / roomsX, x1 = -W / 2 + W * (i + 1) / roomsX;
                const float z0 = -D / 2 + D * k / roomsZ, z1 = -D / 2 + D * (k + 1) / roomsZ;
                element([&](rm::MeshBuilder& mb) { addBox(mb, {x0, y0 - 1, z0}, {x1, y0, z1}, cell, 9.6f); },
                        [&](rm::MeshBuilder& mb) {
                            mb.setTexture((i + k) % 2 ? wood : tile);
                        },
                        structMesh);
                // Furniture: a few coloured blocks.
                for (int f = 0; f < 5; ++f) {
                    // Keeps a block within the room's grid lines: in a room 18 wide it starts at
                    // most 12 from x0 and is at most 6 wide. Blocks may overlap each other.
                    const float fx = x0 + 2 + unit(rng) * (x1 - x0 - 8), fz = z0 + 2 + unit(rng) * (z1 - z0 - 8);
                    const float fw = 2 + unit(rng) * 4, fd = 2 + unit(rng) * 4, fh = 2 + unit(rng) * 8;
                    const float r = unit(rng), g = unit(rng), b = unit(rng);
                    // A cell of 100 is larger than any block, so each side stays a single quad
                    // whatever the scene's cell size.
                    element([&](rm::MeshBuilder& mb) { addBox(mb, {fx, y0, fz}, {fx + fw, y0 + fh, fz + fd}, 100, 9.6f); },
                            [&](rm::MeshBuilder& mb) { mb.setColorRGB(r, g, b); }, structMesh);
                }
            }
        // Walls along x (roomsZ + 1 lines) and along z (roomsX + 1 lines), one per room edge.
        for (int k = 0; k <= roomsZ; ++k)
            for (int i = 0; i < roomsX; ++i) {
                const float x0 = -W / 2 + W * i / roomsX, x1 = -W / 2 + W * (i + 1) / roomsX;
                const float z = -D / 2 + D * k / roomsZ;
                element([&](rm::MeshBuilder& mb) { addBox(mb, {x0, y0, z - T / 2}, {x1, y0 + H - 1, z + T / 2}, cell, 9.6f); },
                        [&](rm::MeshBuilder& mb) {
                            if (k == 0 || k == roomsZ) mb.setTexture(brick);
                            else mb.setColorRGB(0.9f, 0.88f, 0.8f);
                        },
                        structMesh);
                if (k == 0 || k == roomsZ) {
                    // A glass pane in front of the outer wall, two-sided.
                    const float zg = k == 0 ? z - T : z + T;
                    // The pane stands 0.6 clear of the wall's outer face, since the wall reaches
                    // only T / 2 from its line. On the lower storey it spans heights 8 to 22. Its
                    // 4 x 4 grid ignores the cell size.
                    element([&](rm::MeshBuilder& mb) {
                                addGrid(mb, {x0 + 3, y0 + H - 8, zg}, {x1 - 3, y0 + H - 8, zg}, {x1 - 3, y0 + 6, zg},
                                        {x0 + 3, y0 + 6, zg}, 4, 4, 9.6f, true);
                            },
                            [&](rm::MeshBuilder& mb) {
                                // The alpha must stay below 1, because glassTriangleCount()
                                // recognises glass by it.
                                mb.setColor(rm::packColor(0.6f, 0.8f, 1.0f, 0.6f));
                                mb.setMaterial(root.createMaterial(50));
                            },
                            fitMesh);
                }
            }
        for (int i = 0; i <= roomsX; ++i)
            for (int k = 0; k < roomsZ; ++k) {
                const float z0 = -D / 2 + D * k / roomsZ, z1 = -D / 2 + D * (k + 1) / roomsZ;
                const float x = -W / 2 + W * i / roomsX;
                element([&](rm::MeshBuilder& mb) { addBox(mb, {x - T / 2, y0, z0}, {x + T / 2, y0 + H - 1, z1}, cell, 9.6f); },
                        [&](rm::MeshBuilder& mb) {
                            if (i == 0 || i == roomsX) mb.setTexture(brick);
                            else mb.setColorRGB(0.85f, 0.9f, 0.8f);
                        },
                        structMesh);
            }
    }
    // Roof: two slopes meeting over the middle, textured, and two gable triangles.
    const float eaves = 2.0f + 2 * H, ridge = eaves + 25;
    // The second slope starts from the opposite x end, so that its front also faces outward. Eaves
    // are at 58 and the ridge at 83, with an overhang of 4 on every side.
    element([&](rm::MeshBuilder& mb) {
                addGrid(mb, {-W / 2 - 4, ridge, 0}, {W / 2 + 4, ridge, 0}, {W / 2 + 4, eaves, -D / 2 - 4},
                        {-W / 2 - 4, eaves, -D / 2 - 4}, grid(24), grid(16), 9.6f, true);
                addGrid(mb, {W / 2 + 4, ridge, 0}, {-W / 2 - 4, ridge, 0}, {-W / 2 - 4, eaves, D / 2 + 4},
                        {W / 2 + 4, eaves, D / 2 + 4}, grid(24), grid(16), 9.6f, true);
            },
            [&](rm::MeshBuilder& mb) { mb.setTexture(roofTile); }, roofMesh);
    for (float x : {-W / 2, W / 2}) {
        element([&](rm::MeshBuilder& mb) {
                    const int a = mb.addVertex(x, ridge, 0), b = mb.addVertex(x, eaves, D / 2),
                              c = mb.addVertex(x, eaves, -D / 2);
                    // The same triangle in both windings, so the gable shows from inside and
                    // outside.
                    const int orders[2][3] = {{a, b, c}, {c, b, a}};
                    for (const auto& order : orders) {
                        rm::Face f = mb.createFace();
                        const int n = mb.addNormal(0, 0, 0);
                        for (int v : order) f.addVertexAndNormalIndexed(v, n);
                    }
                },
                [&](rm::MeshBuilder& mb) { mb.setColorRGB(0.8f, 0.7f, 0.6f); }, structMesh);
    }

    // The pane group must stay last: glassTriangleCount() takes it with groups.back().
    groups = {groundMesh, structMesh, roofMesh, fitMesh->clone()};
    model = root.createFrame(scene);
    for (const auto& g : groups) model->addVisual(g);
    // The program's start place, or far enough back that the whole house and its ground show.
    model->setPosition(nullptr, 0, -20, view == View::CloseUp ? 50 * std::sqrt(2.0f) : 130.0f);
    pose(0);
}

// Sets an absolute heading of 0.6 + 0.01 * frame radians about the vertical axis, so frames can be
// posed in any order; a full turn takes about 628 frames. The model's position is left alone.
void HouseScene::pose(int frame) {
    model->setOrientation(nullptr, {std::sin(0.6f + 0.01f * frame), 0, std::cos(0.6f + 0.01f * frame)}, {0, 1, 0});
}

void HouseScene::render() {
    viewport->clear(rm::clear_flags::All);
    viewport->render(*scene);
}

// Counts the triangles of all groups from their index lists, three indices each, whether or not
// the current pose shows them.
std::size_t HouseScene::triangleCount() const {
    std::size_t n = 0;
    for (const auto& g : groups) n += g->prepared().triangles.size() / 3;
    return n;
}

std::size_t HouseScene::glassTriangleCount() const {
    std::size_t n = 0;
    const auto& g = groups.back();
    const rm::PreparedMesh& p = g->prepared();
    // faceTriangles holds running totals, so a face's share is the next entry minus its own;
    // totals of 0, 2, 4 give face 1 two triangles. The table therefore needs one entry more than
    // there are faces.
    for (std::size_t f = 0; f < g->data().faces.size(); ++f)
        if (g->data().faces[f].color.alpha < 1.0f) n += p.faceTriangles[f + 1] - p.faceTriangles[f];
    return n;
}

}  // namespace rmbench
