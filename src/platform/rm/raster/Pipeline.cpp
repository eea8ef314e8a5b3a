#include "platform/rm/raster/Pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/rm/Material.h"
#include "platform/rm/Texture.h"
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
    const ColorRGB* __restrict const lightOn = work.diffuse.data();  // by normal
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
            const std::uint32_t count = face.cornerCount;
            projected.assign(count, NotProjected);
            colors.resize(count);
            if (!list.lighting) {
                std::fill(colors.begin(), colors.end(), face.color);
                return;
            }
            const Corner* const corner = corners + face.firstCorner;
            const bool shiny = face.material && face.material->power() > 0.0f;
            const auto colorAt = [&](std::uint32_t k) {
                ColorRGB highlight{};
                if (shiny) {
                    const Vector& pv = vertices[corner[k].vertex];
                    const Vector eye = proj.orthographic ? Vector{0, 0, -1} : normalized(Vector{-pv.x, -pv.y, -pv.z});
                    highlight = specular(list.lights, work.cameraNormals[corner[k].normal], eye,
                                         face.material->power(), face.material->specular());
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
                const bool same = !shiny && (normal == before || std::memcmp(&lightOn[normal], &lightOn[before],
                                                                             sizeof(ColorRGB)) == 0);
                colors[k] = same ? colors[k - 1] : colorAt(k);
            }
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
    lastTriangles_ = 0;
    if (list.viewport.empty()) return;
    if (target.pendingClear && !inside(target.pendingClear->area, list.viewport)) settle(target);
    const std::optional<FrameBuffer::Clear> pending = target.pendingClear;
    target.pendingClear.reset();
    const ProjectionSetup& proj = list.projection;
    const ClipVolume volume{proj.front, proj.back, list.viewport};

    // 1. Vertices and normals of every item, in blocks spread over the threads.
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

    // 2. Faces in chunks: cull, light, clip, set up.
    std::size_t chunkCount = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i)
        chunkCount += (list.items[i].mesh->faces.size() + FacesPerChunk - 1) / FacesPerChunk;
    if (chunks_.size() < chunkCount) chunks_.resize(chunkCount);
    {
        std::size_t c = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const auto faces = static_cast<std::uint32_t>(list.items[i].mesh->faces.size());
            for (std::uint32_t f = 0; f < faces; f += FacesPerChunk, ++c) {
                chunks_[c].item = i;
                chunks_[c].faceBegin = f;
                chunks_[c].faceEnd = std::min(faces, f + FacesPerChunk);
            }
        }
    }
    pool_->run(chunkCount, [&](std::size_t c) { frontEnd(list, chunks_[c]); });

    // 3. Opaque triangles in order, then translucent faces from the back to the
    // front, numbered so, and read where the chunks keep them.
    std::vector<std::size_t> opaqueAt(chunkCount + 1, 0);
    std::vector<std::pair<std::size_t, std::size_t>> groups;  // (chunk, group)
    for (std::size_t c = 0; c < chunkCount; ++c) {
        opaqueAt[c + 1] = opaqueAt[c] + chunks_[c].opaque.size();
        for (std::size_t g = 0; g < chunks_[c].groups.size(); ++g) groups.emplace_back(c, g);
    }
    const std::size_t opaqueCount = opaqueAt[chunkCount];
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        return chunks_[a.first].groups[a.second].key > chunks_[b.first].groups[b.second].key;
    });
    // Where each translucent face's triangles begin in drawing order.
    std::vector<std::size_t> groupAt(groups.size() + 1, opaqueCount);
    for (std::size_t g = 0; g < groups.size(); ++g)
        groupAt[g + 1] = groupAt[g] + chunks_[groups[g].first].groups[groups[g].second].count;
    const std::size_t total = groupAt.back();
    triangles_.resize(total);
    lastTriangles_ = total;
    // Runs of whole chunks with enough opaque triangles to be worth a thread,
    // then runs of whole translucent faces in their order (from chunkCount).
    struct Run {
        std::size_t firstChunk, endChunk;
        std::size_t firstGroup = 0, endGroup = 0;
    };
    std::vector<Run> runs;
    for (std::size_t c = 0; c < chunkCount;) {
        const std::size_t first = c;
        do ++c;
        while (c < chunkCount && opaqueAt[c] - opaqueAt[first] < TrianglesPerRun);
        runs.push_back({first, c});
    }
    for (std::size_t g = 0; g < groups.size();) {
        const std::size_t first = g;
        do ++g;
        while (g < groups.size() && groupAt[g] - groupAt[first] < TrianglesPerRun);
        runs.push_back({chunkCount, chunkCount, first, g});
    }
    const auto eachInRun = [&](const Run& run, auto&& visit) {
        if (run.firstChunk == chunkCount) {
            for (std::size_t g = run.firstGroup; g < run.endGroup; ++g) {
                const auto [c, n] = groups[g];
                const Chunk::Group& grp = chunks_[c].groups[n];
                for (std::uint32_t k = 0; k < grp.count; ++k)
                    visit(groupAt[g] + k, chunks_[c], chunks_[c].translucent[grp.first + k]);
            }
            return;
        }
        for (std::size_t c = run.firstChunk; c < run.endChunk; ++c) {
            const std::vector<FramedTriangle>& opaque = chunks_[c].opaque;
            for (std::size_t k = 0; k < opaque.size(); ++k) visit(opaqueAt[c] + k, chunks_[c], opaque[k]);
        }
    };

    // 4. Tiles: every triangle listed in the bins of the tiles its box touches,
    // in triangle order (listed and counted per run of triangles, as each is
    // looked up, then copied into place, both spread over the threads); then
    // each tile drawn.
    const Rect& vp = list.viewport;
    const int tilesX = (vp.width() + TileSize - 1) / TileSize;
    const int tilesY = (vp.height() + TileSize - 1) / TileSize;
    const std::size_t tiles = static_cast<std::size_t>(tilesX) * tilesY;
    const auto tileRect = [&](int tx, int ty) {
        return Rect{vp.x0 + tx * TileSize, vp.y0 + ty * TileSize, std::min(vp.x1, vp.x0 + (tx + 1) * TileSize),
                    std::min(vp.y1, vp.y0 + (ty + 1) * TileSize)};
    };
    const auto eachTile = [&](const TriangleBounds& t, auto&& visit) {
        // The box lies in the viewport: a shift divides it.
        const int tx0 = (t.minX - vp.x0) >> TileBits, tx1 = (t.maxX - vp.x0) >> TileBits;
        const int ty0 = (t.minY - vp.y0) >> TileBits, ty1 = (t.maxY - vp.y0) >> TileBits;
        if ((tx0 == tx1) & (ty0 == ty1)) {  // most lie in one tile
            visit(static_cast<std::size_t>(ty0) * tilesX + tx0, tx0, ty0);
            return;
        }
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) visit(static_cast<std::size_t>(ty) * tilesX + tx, tx, ty);
    };
    binAt_.assign(runs.size() * tiles, 0);  // first the count, then the place, of run r's entries in tile b
    if (runEntries_.size() < runs.size()) runEntries_.resize(runs.size());
    pool_->run(runs.size(), [&](std::size_t r) {
        std::uint32_t* const count = binAt_.data() + r * tiles;
        std::vector<TileEntry>& listed = runEntries_[r].entries;
        listed.clear();
        eachInRun(runs[r], [&](std::size_t i, const Chunk& chunk, const FramedTriangle& framed) {
            const ScreenVertex* const corners = chunk.corners.data();
            triangles_[i] = {{corners + framed.corner[0], corners + framed.corner[1], corners + framed.corner[2]},
                             framed.texture};
            const TriangleBounds& t = framed.bounds;
            const auto index = static_cast<std::uint32_t>(i);
            const std::uint32_t key = nearerFirst(t.nearest);
            // Tile (tx, ty) holds the blocks 8 tx .. 8 tx + 7 across, counted from the viewport's corner.
            const CoarseDepth::BlockSpan span = CoarseDepth::blockSpan(t, vp.x0, vp.y0);
            eachTile(t, [&](std::size_t b, int tx, int ty) {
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
    // The fullest tiles first, so that no long one is left to end the draw alone.
    tileOrder_.resize(tiles);
    for (std::uint32_t b = 0; b < tiles; ++b) tileOrder_[b] = b;
    std::stable_sort(tileOrder_.begin(), tileOrder_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return binStart_[a + 1] - binStart_[a] > binStart_[b + 1] - binStart_[b];
    });
    pool_->run(tiles, [&](std::size_t job) {
        const std::size_t b = tileOrder_[job];
        const Rect tile = tileRect(static_cast<int>(b % tilesX), static_cast<int>(b / tilesX));
        // Opaque triangles nearest first, so that hidden pixels fail the depth
        // test before they are shaded; then the translucent ones in their order.
        BinEntry* const binBegin = binned_.data() + binStart_[b];
        BinEntry* const binEnd = binned_.data() + binStart_[b + 1];
        BinEntry* const opaqueEnd = std::partition_point(
            binBegin, binEnd, [&](const BinEntry& e) { return e.index < opaqueCount; });
        const BinEntry* const sorted = sortNearestFirst(binBegin, opaqueEnd, binScratch_.data() + binStart_[b]);
        target.clearDepth(tile);
        if (pending) target.clearColor(overlap(tile, pending->area), pending->pixel);
        CoarseDepth coarse;
        coarse.reset(tile);
        RowSpans spans;
        SetupTriangle t;
        // What is hidden now stays hidden: the bounds only come nearer. So each
        // entry is tested once as it comes in sight, PrefetchAhead ahead (bit k
        // of `ahead` for entry at + k), and again only if it showed then.
        const auto shows = [&](const BinEntry& e) { return !coarse.hides(e.blocks, depthOf(e.key)); };
        const auto drawAll = [&](const BinEntry* first, const BinEntry* last) {
            std::uint64_t ahead = 0;
            for (std::ptrdiff_t k = 0; k < std::min(last - first, PrefetchAhead); ++k)
                ahead |= std::uint64_t{shows(first[k])} << k;
            for (const BinEntry* at = first; at != last; ++at, ahead >>= 1) {
                // The triangles ahead that may show are looked up in no order: ask
                // for them early, and for their corners once they are at hand.
                if (last - at > PrefetchAhead && shows(at[PrefetchAhead])) {
                    ahead |= std::uint64_t{1} << PrefetchAhead;
                    __builtin_prefetch(&triangles_[at[PrefetchAhead].index]);
                }
                if ((ahead >> CornersAhead & 1) != 0)
                    for (const ScreenVertex* c : triangles_[at[CornersAhead].index].corner) __builtin_prefetch(c);
                if ((ahead & 1) == 0 || !shows(*at)) continue;
                // Set up only now, in each tile it shows in: most triangles are hidden, and most lie in one tile.
                const TriangleAt& drawn = triangles_[at->index];
                if (!setupTriangle(*drawn.corner[0], *drawn.corner[1], *drawn.corner[2], vp, t))
                    continue;  // never, as it was framed: the same first steps
                t.texture = drawn.texture;
                t.bilinear = list.bilinear;
                t.translucent = at->index >= opaqueCount;
                if (t.translucent) {
                    drawTriangle(t, target, tile, nullptr, lanes_);
                } else {
                    drawTriangle(t, target, tile, &spans, lanes_);
                    coarse.update(t, spans);
                }
            }
        };
        drawAll(sorted, sorted + (opaqueEnd - binBegin));
        drawAll(opaqueEnd, binEnd);
    });
}

}  // namespace rm::raster
