#include "platform/rm/raster/Pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/rm/core/Material.h"
#include "platform/rm/core/Texture.h"
#include "platform/rm/raster/Clipper.h"
#include "platform/rm/raster/CoarseDepth.h"
#include "platform/rm/raster/Lighting.h"
#include "platform/rm/raster/TriangleRasterizer.h"
#include "platform/rm/raster/VertexTransform.h"

namespace rm::raster {

namespace {
constexpr int TileBits = 6;
constexpr int TileSize = 1 << TileBits;
static_assert(TileSize == CoarseDepth::Block * CoarseDepth::MaxBlocks);
// A chunk is a block of faces, so that it can be passed by from the block's box.
constexpr std::uint32_t FacesPerChunk = FacesPerBlock;
constexpr std::size_t VerticesPerJob = 8192;
constexpr std::size_t TrianglesPerRun = 4096;
constexpr std::ptrdiff_t PrefetchAhead = 32;  // bin entries
constexpr std::ptrdiff_t CornersAhead = 16;
static_assert(CornersAhead < PrefetchAhead && PrefetchAhead < 64);
// A depth's bits as a key that sorts nearest first: ordered like the numbers,
// then turned round; and the depth again.
std::uint32_t nearerFirst(float depth) {
    std::uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    return ~(bits ^ ((bits >> 31) != 0 ? 0xFFFFFFFFu : 0x80000000u));
}
float depthOf(std::uint32_t key) {
    const std::uint32_t bits = ~key ^ ((key >> 31) != 0 ? 0xFFFFFFFFu : 0x80000000u);
    float depth;
    std::memcpy(&depth, &bits, sizeof depth);
    return depth;
}

// Sorts a bin's entries nearest first (by their nearest corner), ties in
// their order (a bin's indexes ascend): by radix on the depths' keys, which
// keeps equal ones in their order, with no comparison to guess wrong; few
// entries take an ordinary sort. Answers where the sorted entries are: in
// place, or in scratch.
template <class Entry>
const Entry* sortNearestFirst(Entry* first, Entry* last, Entry* scratch) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n < 64) {
        std::sort(first, last, [](const Entry& a, const Entry& b) {
            return a.key < b.key || (a.key == b.key && a.index < b.index);
        });
        return first;
    }
    constexpr int Digits = 4;
    const auto digit = [](const Entry& e, int d) { return e.key >> (8 * d) & 0xFFu; };
    std::uint32_t counts[Digits][256] = {};
    for (const Entry* e = first; e != last; ++e)
        for (int d = 0; d < Digits; ++d) ++counts[d][digit(*e, d)];
    Entry* from = first;
    Entry* to = scratch;
    for (int d = 0; d < Digits; ++d) {
        std::uint32_t* at = counts[d];
        if (at[digit(*first, d)] == n) continue;  // one value throughout: nothing to move
        std::uint32_t place = 0;
        for (int v = 0; v < 256; ++v) place += std::exchange(at[v], place);
        for (const Entry* e = from; e != from + n; ++e) to[at[digit(*e, d)]++] = *e;
        std::swap(from, to);
    }
    return from;
}

}  // namespace

// What the front end knows of one draw item: its vertices in camera space,
// with their outcodes and screen points, and the light on each normal.
struct Pipeline::ItemWork {
    std::vector<Vector> vertices;  // in camera space
    std::vector<std::uint8_t> outcodes;
    std::vector<ScreenPoint> points;
    std::vector<Vector> cameraNormals;
    std::vector<ColorRGB> diffuse;
};

// On cache lines of its own: neighbouring chunks are made side by side by different threads.
struct alignas(64) Pipeline::Chunk {
    struct Group {
        float key;
        std::uint32_t first;
        std::uint32_t count;
    };
    std::size_t item = 0;
    std::uint32_t faceBegin = 0;
    std::uint32_t faceEnd = 0;
    std::vector<ScreenVertex> corners;  // of the triangles below
    std::vector<FramedTriangle> opaque;
    std::vector<FramedTriangle> translucent;
    std::vector<Group> groups;
};

Pipeline::Pipeline(int threads) : pool_(std::make_unique<ThreadPool>(threads)) {}
Pipeline::~Pipeline() = default;

void Pipeline::setThreadCount(int threads) {
    const int wanted = threads < 1 ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) : threads;
    if (wanted != pool_->size()) pool_ = std::make_unique<ThreadPool>(wanted);
}

// The colour of each corner of a face: its own colour lit at the corner's
// normal (with a highlight when it has a shiny material), or corner 0's
// throughout when flat, or unlit.
void Pipeline::lightCorners(const DrawList& list, const FaceRecord& face, const Corner* corner, const ItemWork& work,
                            std::vector<ColorRGBA>& colors) {
    const std::uint32_t count = face.cornerCount;
    colors.resize(count);
    if (!list.lighting) {
        std::fill(colors.begin(), colors.end(), face.color);
        return;
    }
    const ColorRGB* const lightOn = work.diffuse.data();  // by normal
    const bool shiny = face.material && face.material->power() > 0.0f;
    const auto colorAt = [&](std::uint32_t k) {
        ColorRGB highlight{};
        if (shiny) {
            const Vector& pv = work.vertices[corner[k].vertex];
            const Vector eye = list.projection.orthographic ? Vector{0, 0, -1} : normalized(Vector{-pv.x, -pv.y, -pv.z});
            highlight = specular(list.lights, work.cameraNormals[corner[k].normal], eye, face.material->power(),
                                 face.material->specular());
        }
        return litColor(face.color, lightOn[corner[k].normal], highlight);
    };
    colors[0] = colorAt(0);
    if (list.flat) {
        std::fill(colors.begin() + 1, colors.end(), colors[0]);
        return;
    }
    for (std::uint32_t k = 1; k < count; ++k) {
        // Without a highlight the colour depends on the light on the normal alone: mostly the same on every corner.
        const std::uint32_t normal = corner[k].normal, before = corner[k - 1].normal;
        const bool same =
            !shiny && (normal == before || std::memcmp(&lightOn[normal], &lightOn[before], sizeof(ColorRGB)) == 0);
        colors[k] = same ? colors[k - 1] : colorAt(k);
    }
}

void Pipeline::frontEnd(const DrawList& list, Chunk& chunk) const {
    chunk.opaque.clear();
    chunk.translucent.clear();
    chunk.groups.clear();
    chunk.corners.clear();
    const DrawItem& item = list.items[chunk.item];
    const ItemWork& work = work_[chunk.item];
    const MeshData& mesh = *item.mesh;
    const PreparedMesh& prep = *item.prepared;
    const ProjectionSetup& proj = list.projection;
    const ClipVolume volume{proj.front, proj.back, list.viewport};
    const Projector project(proj);
    // Nothing of a chunk wholly outside the view is drawn: a large plan seen from close by has many.
    if (outsideView(prep.blockBoxes[chunk.faceBegin / FacesPerChunk], item.toCamera, proj, volume)) return;

    // Raw views of what is read: nothing written here lies in them.
    const Corner* __restrict const corners = mesh.corners.data();
    const std::uint32_t* __restrict const triangleCorners = prep.triangles.data();
    const std::uint8_t* __restrict const outcodes = work.outcodes.data();
    const ScreenPoint* __restrict const points = work.points.data();
    const Vector* __restrict const vertices = work.vertices.data();
    const TextureCoordinates* __restrict const uvs = mesh.textureCoordinates.data();
    const FaceRecord* __restrict const faces = mesh.faces.data();
    const std::uint32_t* __restrict const faceTriangles = prep.faceTriangles.data();
    const Vector* __restrict const faceNormals = prep.faceNormals.data();
    const std::uint32_t* __restrict const faceFirstVertex = prep.faceFirstVertex.data();
    std::vector<ColorRGBA> colors;
    std::vector<std::uint32_t> projected;  // each corner's place in chunk.corners
    constexpr std::uint32_t NotProjected = ~std::uint32_t{0};
    ClipVertex clipped[MaxClippedCorners + 3];

    for (std::uint32_t f = chunk.faceBegin; f < chunk.faceEnd; ++f) {
        // A face turned away from the eye is not drawn (every face is one-sided):
        // found before its record is read, as about half the faces are.
        const std::uint32_t t0 = faceTriangles[f], t1 = faceTriangles[f + 1];
        if (t0 == t1) continue;
        const Vector n = faceNormals[f];
        if (n == Vector{}) continue;
        const Vector nc = item.normalToCamera.direction(n);
        const Vector& p0 = vertices[faceFirstVertex[f]];
        const float facing = proj.orthographic ? nc.z : nc.x * p0.x + nc.y * p0.y + nc.z * p0.z;
        if (facing >= 0.0f) continue;
        const FaceRecord& face = faces[f];
        if (face.color.alpha <= 0.0f) continue;

        // No corner made yet, and the corner colours, once a triangle of the face is to be drawn.
        bool started = false;
        const auto startCorners = [&] {
            started = true;
            projected.assign(face.cornerCount, NotProjected);
            lightCorners(list, face, corners + face.firstCorner, work, colors);
        };

        const bool translucent = face.color.alpha < 1.0f;
        std::vector<FramedTriangle>& out = translucent ? chunk.translucent : chunk.opaque;
        const std::size_t before = out.size();
        const Texture* texture = face.texture.get();
        std::vector<ScreenVertex>& screen = chunk.corners;
        const auto uvOf = [&](std::uint32_t vi, float& u, float& v) {
            u = texture ? uvs[vi].u : 0.0f;
            v = texture ? uvs[vi].v : 0.0f;
        };
        // Corner k as the clipper takes it.
        const auto cornerAt = [&](std::uint32_t k) {
            const std::uint32_t vi = corners[face.firstCorner + k].vertex;
            ClipVertex v = toDevice(vertices[vi], proj);
            v.r = colors[k].red;
            v.g = colors[k].green;
            v.b = colors[k].blue;
            v.a = colors[k].alpha;
            uvOf(vi, v.u, v.v);
            return v;
        };
        // Each corner made once, when a triangle first needs it, from its vertex's point.
        const auto cornerIndex = [&](std::uint32_t k, std::uint32_t vi) {
            if (projected[k] == NotProjected) {
                projected[k] = static_cast<std::uint32_t>(screen.size());
                const ScreenPoint& p = points[vi];
                ScreenVertex& s = screen.emplace_back();
                s.x = p.x;
                s.y = p.y;
                s.depth = p.depth;
                s.invW = p.invW;
                s.r = colors[k].red;
                s.g = colors[k].green;
                s.b = colors[k].blue;
                s.a = colors[k].alpha;
                uvOf(vi, s.u, s.v);
            }
            return projected[k];
        };
        const auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            TriangleBounds bounds;
            if (frameTriangle(screen[a], screen[b], screen[c], list.viewport, bounds))
                out.push_back({{a, b, c}, bounds, texture});
        };

        for (std::uint32_t t = t0; t < t1; ++t) {
            std::uint32_t k[3], vi[3];
            std::uint32_t orCode = 0, andCode = 0xFF;
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t corner = triangleCorners[3 * t + i];
                k[i] = corner - face.firstCorner;
                vi[i] = corners[corner].vertex;
                const std::uint8_t code = outcodes[vi[i]];
                orCode |= code;
                andCode &= code;
            }
            if (andCode != 0) continue;
            if (orCode == 0) {
                // Framed from its vertices' points; corners are made only for what is framed.
                const ScreenPoint* const p[3] = {&points[vi[0]], &points[vi[1]], &points[vi[2]]};
                if (p[0]->X == Unplaced || p[1]->X == Unplaced || p[2]->X == Unplaced)
                    continue;
                framing::Placed placed;
                for (int i = 0; i < 3; ++i) {
                    placed.X[i] = p[i]->X;
                    placed.Y[i] = p[i]->Y;
                }
                TriangleBounds bounds;
                if (!framing::frame(placed, p[0]->depth, p[1]->depth, p[2]->depth, list.viewport, bounds)) continue;
                if (!started) startCorners();
                out.push_back(
                    {{cornerIndex(k[0], vi[0]), cornerIndex(k[1], vi[1]), cornerIndex(k[2], vi[2])}, bounds, texture});
            } else {
                if (!started) startCorners();
                const int count = clipTriangle(cornerAt(k[0]), cornerAt(k[1]), cornerAt(k[2]), volume, clipped);
                const auto first = static_cast<std::uint32_t>(screen.size());
                for (int i = 0; i < count; ++i) screen.push_back(project(clipped[i]));
                for (std::uint32_t i = 1; i + 1 < static_cast<std::uint32_t>(count); ++i)
                    emit(first, first + i, first + i + 1);
            }
        }
        if (translucent && out.size() > before) {
            float depth = 0.0f;
            for (std::uint32_t k = 0; k < face.cornerCount; ++k)
                depth += vertices[corners[face.firstCorner + k].vertex].z;
            chunk.groups.push_back({depth / static_cast<float>(face.cornerCount), static_cast<std::uint32_t>(before),
                                    static_cast<std::uint32_t>(out.size() - before)});
        }
    }
}

namespace {
bool inside(const Rect& a, const Rect& b) { return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1; }
Rect overlap(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
}  // namespace

void Pipeline::clear(FrameBuffer& target, const Rect& area, std::uint32_t pixel) {
    if (area.empty()) return;
    if (target.pendingClear && !inside(target.pendingClear->area, area)) settle(target);
    target.pendingClear = FrameBuffer::Clear{area, pixel};
}

void Pipeline::settle(FrameBuffer& target) {
    if (!target.pendingClear) return;
    const FrameBuffer::Clear pending = *target.pendingClear;
    target.pendingClear.reset();
    const Rect& area = pending.area;
    const int bands = (area.height() + TileSize - 1) / TileSize;
    pool_->run(static_cast<std::size_t>(bands), [&](std::size_t band) {
        const Rect part{area.x0, area.y0 + static_cast<int>(band) * TileSize, area.x1,
                        std::min(area.y1, area.y0 + (static_cast<int>(band) + 1) * TileSize)};
        target.clearColor(part, pending.pixel);
    });
}

void Pipeline::draw(const DrawList& list, FrameBuffer& target) {
    if (list.viewport.empty()) return;
    if (target.pendingClear && !inside(target.pendingClear->area, list.viewport)) settle(target);
    const std::optional<FrameBuffer::Clear> pending = target.pendingClear;
    target.pendingClear.reset();
    transformItems(list);
    const std::size_t chunkCount = runFrontEnd(list);
    const Order order = orderTriangles(chunkCount);
    const TileGrid grid{list.viewport};
    binTriangles(list, order, grid);
    orderTiles(grid.count());
    pool_->run(grid.count(), [&](std::size_t job) {
        const std::size_t b = tileOrder_[job];
        drawTile(list, order, grid.tile(b), b, target, pending);
    });
}

// 1. Vertices and normals of every item, in blocks spread over the threads.
void Pipeline::transformItems(const DrawList& list) {
    const ProjectionSetup& proj = list.projection;
    const ClipVolume volume{proj.front, proj.back, list.viewport};
    work_.resize(list.items.size());
    struct Block {
        std::size_t item;
        bool normals;
        std::size_t begin, end;
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const MeshData& mesh = *list.items[i].mesh;
        ItemWork& w = work_[i];
        w.vertices.resize(mesh.vertices.size());
        w.outcodes.resize(mesh.vertices.size());
        w.points.resize(mesh.vertices.size());
        w.cameraNormals.resize(mesh.normals.size());
        w.diffuse.resize(mesh.normals.size());
        for (std::size_t b = 0; b < mesh.vertices.size(); b += VerticesPerJob)
            blocks.push_back({i, false, b, std::min(mesh.vertices.size(), b + VerticesPerJob)});
        for (std::size_t b = 0; b < mesh.normals.size(); b += VerticesPerJob)
            blocks.push_back({i, true, b, std::min(mesh.normals.size(), b + VerticesPerJob)});
    }
    pool_->run(blocks.size(), [&](std::size_t bi) {
        const Block& blk = blocks[bi];
        const DrawItem& item = list.items[blk.item];
        ItemWork& w = work_[blk.item];
        if (blk.normals) {
            for (std::size_t k = blk.begin; k < blk.end; ++k) {
                const Vector n = normalized(item.normalToCamera.direction(item.mesh->normals[k]));
                w.cameraNormals[k] = n;
                w.diffuse[k] = diffuse(list.lights, n);
            }
            return;
        }
        transformVertices(item.toCamera, proj, volume, item.mesh->vertices.data() + blk.begin, blk.end - blk.begin,
                          w.vertices.data() + blk.begin, w.outcodes.data() + blk.begin, w.points.data() + blk.begin);
    });
}

// 2. Faces in chunks: cull, light, clip, frame. Answers the number of chunks.
std::size_t Pipeline::runFrontEnd(const DrawList& list) {
    std::size_t chunkCount = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i)
        chunkCount += (list.items[i].mesh->faces.size() + FacesPerChunk - 1) / FacesPerChunk;
    if (chunks_.size() < chunkCount) chunks_.resize(chunkCount);
    std::size_t c = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const auto faces = static_cast<std::uint32_t>(list.items[i].mesh->faces.size());
        for (std::uint32_t f = 0; f < faces; f += FacesPerChunk, ++c) {
            chunks_[c].item = i;
            chunks_[c].faceBegin = f;
            chunks_[c].faceEnd = std::min(faces, f + FacesPerChunk);
        }
    }
    pool_->run(chunkCount, [&](std::size_t k) { frontEnd(list, chunks_[k]); });
    return chunkCount;
}

// 3. Opaque triangles in order, then translucent faces from the back to the
// front, numbered so; and the runs of triangles the binning shares out:
// whole chunks with enough opaque triangles to be worth a thread, then runs
// of whole translucent faces in their order (runs from chunkCount).
Pipeline::Order Pipeline::orderTriangles(std::size_t chunkCount) {
    Order order;
    order.chunkCount = chunkCount;
    order.opaqueAt.assign(chunkCount + 1, 0);
    for (std::size_t c = 0; c < chunkCount; ++c) {
        order.opaqueAt[c + 1] = order.opaqueAt[c] + chunks_[c].opaque.size();
        for (std::size_t g = 0; g < chunks_[c].groups.size(); ++g) order.groups.emplace_back(c, g);
    }
    order.opaqueCount = order.opaqueAt[chunkCount];
    std::stable_sort(order.groups.begin(), order.groups.end(), [&](const auto& a, const auto& b) {
        return chunks_[a.first].groups[a.second].key > chunks_[b.first].groups[b.second].key;
    });
    // Where each translucent face's triangles begin in drawing order.
    order.groupAt.assign(order.groups.size() + 1, order.opaqueCount);
    for (std::size_t g = 0; g < order.groups.size(); ++g)
        order.groupAt[g + 1] = order.groupAt[g] + chunks_[order.groups[g].first].groups[order.groups[g].second].count;
    order.total = order.groupAt.back();
    for (std::size_t c = 0; c < chunkCount;) {
        const std::size_t first = c;
        do ++c;
        while (c < chunkCount && order.opaqueAt[c] - order.opaqueAt[first] < TrianglesPerRun);
        order.runs.push_back({first, c});
    }
    for (std::size_t g = 0; g < order.groups.size();) {
        const std::size_t first = g;
        do ++g;
        while (g < order.groups.size() && order.groupAt[g] - order.groupAt[first] < TrianglesPerRun);
        order.runs.push_back({chunkCount, chunkCount, first, g});
    }
    triangles_.resize(order.total);
    shadowOf_.resize(order.total - order.opaqueCount);
    return order;
}

// Each triangle of a run in drawing order: visit(index, its chunk, the triangle).
template <class Visit>
void Pipeline::eachInRun(const Order& order, const Run& run, Visit&& visit) const {
    if (run.firstChunk == order.chunkCount) {
        for (std::size_t g = run.firstGroup; g < run.endGroup; ++g) {
            const auto [c, n] = order.groups[g];
            const Chunk::Group& grp = chunks_[c].groups[n];
            for (std::uint32_t k = 0; k < grp.count; ++k)
                visit(order.groupAt[g] + k, chunks_[c], chunks_[c].translucent[grp.first + k]);
        }
        return;
    }
    for (std::size_t c = run.firstChunk; c < run.endChunk; ++c) {
        const std::vector<FramedTriangle>& opaque = chunks_[c].opaque;
        for (std::size_t k = 0; k < opaque.size(); ++k) visit(order.opaqueAt[c] + k, chunks_[c], opaque[k]);
    }
}

// The tiles a triangle's box touches: visit(bin, column, row). The box lies
// in the viewport: a shift divides it.
template <class Visit>
void Pipeline::TileGrid::eachTile(const TriangleBounds& t, Visit&& visit) const {
    const int tx0 = (t.minX - viewport.x0) >> TileBits, tx1 = (t.maxX - viewport.x0) >> TileBits;
    const int ty0 = (t.minY - viewport.y0) >> TileBits, ty1 = (t.maxY - viewport.y0) >> TileBits;
    if ((tx0 == tx1) & (ty0 == ty1)) {  // most lie in one tile
        visit(static_cast<std::size_t>(ty0) * columns + tx0, tx0, ty0);
        return;
    }
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) visit(static_cast<std::size_t>(ty) * columns + tx, tx, ty);
}

Pipeline::TileGrid::TileGrid(const Rect& vp)
    : viewport(vp), columns((vp.width() + TileSize - 1) / TileSize), rows((vp.height() + TileSize - 1) / TileSize) {}

Rect Pipeline::TileGrid::tile(std::size_t b) const {
    const int tx = static_cast<int>(b % columns), ty = static_cast<int>(b / columns);
    return {viewport.x0 + tx * TileSize, viewport.y0 + ty * TileSize, std::min(viewport.x1, viewport.x0 + (tx + 1) * TileSize),
            std::min(viewport.y1, viewport.y0 + (ty + 1) * TileSize)};
}

// 4. Every triangle listed in the bins of the tiles its box touches, in
// triangle order: listed and counted per run of triangles, as each is looked
// up, then copied into place, both spread over the threads.
void Pipeline::binTriangles(const DrawList& list, const Order& order, const TileGrid& grid) {
    const std::size_t tiles = grid.count();
    const std::vector<Run>& runs = order.runs;
    binAt_.assign(runs.size() * tiles, 0);  // first the count, then the place, of run r's entries in tile b
    if (runEntries_.size() < runs.size()) runEntries_.resize(runs.size());
    pool_->run(runs.size(), [&](std::size_t r) {
        std::uint32_t* const count = binAt_.data() + r * tiles;
        std::vector<TileEntry>& listed = runEntries_[r].entries;
        listed.clear();
        eachInRun(order, runs[r], [&](std::size_t i, const Chunk& chunk, const FramedTriangle& framed) {
            const ScreenVertex* const corners = chunk.corners.data();
            triangles_[i] = {{corners + framed.corner[0], corners + framed.corner[1], corners + framed.corner[2]},
                             framed.texture};
            if (i >= order.opaqueCount)
                shadowOf_[i - order.opaqueCount] =
                    list.items[chunk.item].shadow ? static_cast<std::uint32_t>(chunk.item) + 1 : 0;
            const TriangleBounds& t = framed.bounds;
            const auto index = static_cast<std::uint32_t>(i);
            const std::uint32_t key = nearerFirst(t.nearest);
            // Tile (tx, ty) holds the blocks 8 tx .. 8 tx + 7 across, counted from the viewport's corner.
            const CoarseDepth::BlockSpan span = CoarseDepth::blockSpan(t, grid.viewport.x0, grid.viewport.y0);
            grid.eachTile(t, [&](std::size_t b, int tx, int ty) {
                ++count[b];
                listed.push_back({static_cast<std::uint32_t>(b), {key, index, CoarseDepth::inTile(span, tx, ty)}});
            });
        });
    });
    binStart_.resize(tiles + 1);
    // Each tile's entries, then where each run's begin: run by run, so that the counts are read in the order they lie.
    std::fill(binStart_.begin(), binStart_.end(), 0);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::uint32_t* const count = binAt_.data() + r * tiles;
        for (std::size_t b = 0; b < tiles; ++b) binStart_[b + 1] += count[b];
    }
    for (std::size_t b = 0; b < tiles; ++b) binStart_[b + 1] += binStart_[b];
    const std::uint32_t place = binStart_[tiles];
    binFill_.assign(binStart_.begin(), binStart_.end() - 1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::uint32_t* const at = binAt_.data() + r * tiles;
        for (std::size_t b = 0; b < tiles; ++b) binFill_[b] += std::exchange(at[b], binFill_[b]);
    }
    binned_.resize(place);
    binScratch_.resize(place);
    pool_->run(runs.size(), [&](std::size_t r) {
        std::uint32_t* const at = binAt_.data() + r * tiles;
        BinEntry* const binned = binned_.data();
        for (const TileEntry& e : runEntries_[r].entries) binned[at[e.tile]++] = e.entry;
    });
}

// The tiles to draw, the fullest first, so that no long one is left to end
// the draw alone.
void Pipeline::orderTiles(std::size_t tiles) {
    tileOrder_.resize(tiles);
    std::iota(tileOrder_.begin(), tileOrder_.end(), 0u);
    std::stable_sort(tileOrder_.begin(), tileOrder_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return binStart_[a + 1] - binStart_[a] > binStart_[b + 1] - binStart_[b];
    });
}

// What one tile keeps while it draws: its depth bounds, the spans of the
// triangle last drawn, the triangle being set up, and the pixels each shadow
// has covered (made as its first triangle comes).
struct Pipeline::TileState {
    // The rest is set as the tile draws, as it needs it.
    TileState(const DrawList& l, const Rect& r, FrameBuffer& f, std::size_t opaque)
        : list(l), tile(r), target(f), opaqueCount(opaque) {}
    const DrawList& list;
    const Rect& tile;
    FrameBuffer& target;
    std::size_t opaqueCount;
    CoarseDepth coarse;
    RowSpans spans;
    SetupTriangle t;
    struct Covered {
        std::uint32_t shadow;
        std::uint64_t rows[TileSize];
    };
    std::vector<Covered> covered;
    std::uint64_t* coveredBy(std::uint32_t shadow) {
        for (Covered& c : covered)
            if (c.shadow == shadow) return c.rows;
        return covered.emplace_back(Covered{shadow, {}}).rows;
    }
    bool shows(const BinEntry& e) const { return !coarse.hides(e.blocks, depthOf(e.key)); }
};

// 5. One tile: its depth cleared and its part of a pending colour clear
// applied; then its opaque triangles nearest first, so that hidden pixels
// fail the depth test before they are shaded, then the translucent ones in
// their order.
void Pipeline::drawTile(const DrawList& list, const Order& order, const Rect& tile, std::size_t b, FrameBuffer& target,
                        const std::optional<FrameBuffer::Clear>& pending) {
    BinEntry* const binBegin = binned_.data() + binStart_[b];
    BinEntry* const binEnd = binned_.data() + binStart_[b + 1];
    BinEntry* const opaqueEnd =
        std::partition_point(binBegin, binEnd, [&](const BinEntry& e) { return e.index < order.opaqueCount; });
    const BinEntry* const sorted = sortNearestFirst(binBegin, opaqueEnd, binScratch_.data() + binStart_[b]);
    target.clearDepth(tile);
    if (pending) target.clearColor(overlap(tile, pending->area), pending->pixel);
    TileState state(list, tile, target, order.opaqueCount);
    state.coarse.reset(tile);
    drawInOrder(sorted, sorted + (opaqueEnd - binBegin), state);
    drawInOrder(opaqueEnd, binEnd, state);
}

// A tile's entries first to last, each skipped when what is drawn already
// hides it. What is hidden now stays hidden (the bounds only come nearer), so
// each entry is tested once as it comes in sight, PrefetchAhead ahead (bit k
// of `ahead` for the entry at + k), and again only if it showed then.
void Pipeline::drawInOrder(const BinEntry* first, const BinEntry* last, TileState& state) const {
    std::uint64_t ahead = 0;
    for (std::ptrdiff_t k = 0; k < std::min(last - first, PrefetchAhead); ++k)
        ahead |= std::uint64_t{state.shows(first[k])} << k;
    for (const BinEntry* at = first; at != last; ++at, ahead >>= 1) {
        // The triangles ahead that may show are looked up in no order: ask
        // for them early, and for their corners once they are at hand.
        if (last - at > PrefetchAhead && state.shows(at[PrefetchAhead])) {
            ahead |= std::uint64_t{1} << PrefetchAhead;
            __builtin_prefetch(&triangles_[at[PrefetchAhead].index]);
        }
        if ((ahead >> CornersAhead & 1) != 0)
            for (const ScreenVertex* c : triangles_[at[CornersAhead].index].corner) __builtin_prefetch(c);
        if ((ahead & 1) == 0 || !state.shows(*at)) continue;
        drawEntry(*at, state);
    }
}

// One triangle that may show, set up only now, in each tile it shows in:
// most triangles are hidden, and most lie in one tile.
void Pipeline::drawEntry(const BinEntry& entry, TileState& state) const {
    SetupTriangle& t = state.t;
    const TriangleAt& drawn = triangles_[entry.index];
    if (!setupTriangle(*drawn.corner[0], *drawn.corner[1], *drawn.corner[2], state.list.viewport, t))
        return;  // never, as it was framed: the same first steps
    t.texture = drawn.texture;
    t.bilinear = state.list.bilinear;
    t.translucent = entry.index >= state.opaqueCount;
    t.covered = nullptr;
    if (t.translucent) {
        if (const std::uint32_t shadow = shadowOf_[entry.index - state.opaqueCount]) t.covered = state.coveredBy(shadow);
        drawTriangle(t, state.target, state.tile, nullptr, lanes_);
    } else {
        drawTriangle(t, state.target, state.tile, &state.spans, lanes_);
        state.coarse.update(t, state.spans);
    }
}

}  // namespace rm::raster
