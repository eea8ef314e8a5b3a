#pragma once

// Pipeline: draws a DrawList into a FrameBuffer. The rasterizer knows the 3D
// layer's core/ (values, textures, materials, mesh data) and nothing of the
// scene graph above it, which hands it a DrawList.
// draw runs five stages, each spread over the threads:
//   1. vertices (transformItems): to camera and device space and projected,
//      once per vertex (VertexTransform), and the light on each normal
//   2. front end (runFrontEnd), in chunks of faces; a chunk whose box lies
//      outside the view is passed by: back faces turned away culled,
//      triangles inside the view volume framed from their vertices' points
//      (their box and nearest depth), the others clipped to it and framed;
//      the corners of what is framed lit (Gouraud, or corner 0's colour for
//      the whole face when flat)
//   3. ordering (orderTriangles): the opaque triangles in submission order,
//      then the translucent faces (alpha below 1) back to front by their mean
//      camera depth
//   4. binning (binTriangles): each triangle listed in the 64 x 64 tiles its
//      box touches, in drawing order
//   5. tiles (drawTile), one thread each, the fullest first: the tile's depth
//      and its part of a pending colour clear cleared; triangles wholly behind
//      what it has drawn skipped (CoarseDepth); its opaque triangles drawn
//      nearest first (by their nearest corner; ties in submission order),
//      then its translucent ones in their order, each set up there
//      (setupTriangle) only when it is not skipped; a shadow's translucent
//      triangles each leave alone the pixels another of the same shadow covered
// The picture does not depend on the number of threads.
//   setThreadCount, threadCount (0: one per core)

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/rm/raster/CoarseDepth.h"
#include "platform/rm/raster/DrawList.h"
#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/SpanShading.h"
#include "platform/rm/raster/ThreadPool.h"
#include "platform/rm/raster/TriangleSetup.h"

namespace rm::raster {

class Pipeline {
public:
    explicit Pipeline(int threads = 0);
    ~Pipeline();

    void setThreadCount(int threads);
    int threadCount() const { return pool_->size(); }

    // Draws the list; the depth buffer of the list's viewport is cleared first,
    // and a pending colour clear applied, tile by tile.
    void draw(const DrawList& list, FrameBuffer& target);
    // Clears an area's colour to pixel: left pending for the next draw (depth
    // needs no clear, every draw clears its own).
    void clear(FrameBuffer& target, const Rect& area, std::uint32_t pixel);
    // Applies a pending clear now, in bands over the threads.
    void settle(FrameBuffer& target);

private:
    struct ItemWork;
    struct Chunk;
    struct BinEntry;
    struct TileState;
    // A run of triangles one thread bins: whole chunks' opaque ones, or (from
    // chunkCount) whole translucent faces, groups firstGroup .. endGroup.
    struct Run {
        std::size_t firstChunk, endChunk;
        std::size_t firstGroup = 0, endGroup = 0;
    };
    // Where the triangles stand in drawing order, and the runs that bin them.
    struct Order {
        std::size_t chunkCount = 0;
        std::vector<std::size_t> opaqueAt;                        // of chunk c's first opaque triangle
        std::vector<std::pair<std::size_t, std::size_t>> groups;  // translucent (chunk, group), back to front
        std::vector<std::size_t> groupAt;                         // of group g's first triangle
        std::size_t opaqueCount = 0;
        std::size_t total = 0;
        std::vector<Run> runs;
    };
    // The viewport in tiles, row by row.
    struct TileGrid {
        explicit TileGrid(const Rect& viewport);
        std::size_t count() const { return static_cast<std::size_t>(columns) * rows; }
        Rect tile(std::size_t b) const;
        template <class Visit>
        void eachTile(const TriangleBounds& t, Visit&& visit) const;
        Rect viewport;
        int columns, rows;
    };

    // The stages of draw, in order.
    void transformItems(const DrawList& list);
    std::size_t runFrontEnd(const DrawList& list);
    Order orderTriangles(std::size_t chunkCount);
    void binTriangles(const DrawList& list, const Order& order, const TileGrid& grid);
    void orderTiles(std::size_t tiles);
    void drawTile(const DrawList& list, const Order& order, const Rect& tile, std::size_t b, FrameBuffer& target,
                  const std::optional<FrameBuffer::Clear>& pending);

    void frontEnd(const DrawList& list, Chunk& chunk) const;
    static void lightCorners(const DrawList& list, const FaceRecord& face, const Corner* corner, const ItemWork& work,
                             std::vector<ColorRGBA>& colors);
    template <class Visit>
    void eachInRun(const Order& order, const Run& run, Visit&& visit) const;
    void drawInOrder(const BinEntry* first, const BinEntry* last, TileState& state) const;
    void drawEntry(const BinEntry& entry, TileState& state) const;

    std::unique_ptr<ThreadPool> pool_;
    Lanes lanes_ = widestLanes();  // the processor's, asked once
    std::vector<ItemWork> work_;
    std::vector<Chunk> chunks_;
    // A triangle as the front end leaves it: its corners in its chunk's list,
    // where it lies and its texture; set up when a tile draws it.
    struct FramedTriangle {
        std::uint32_t corner[3];
        TriangleBounds bounds;
        const Texture* texture;
    };
    // What a tile reads of a triangle it draws, in one place.
    struct TriangleAt {
        const ScreenVertex* corner[3];  // in its chunk's list
        const Texture* texture;
    };
    // The triangles in drawing order, where the chunks keep them.
    std::vector<TriangleAt> triangles_;
    // Of each translucent triangle (triangles_[opaque count + i]), the item
    // whose shadow it belongs to, plus one; 0 for none.
    std::vector<std::uint32_t> shadowOf_;
    // Tile b's triangles are binned_[binStart_[b] .. binStart_[b + 1]), each with
    // what the coarse depth test reads, so that a hidden one is never looked up;
    // binAt_ places them from runEntries_.
    struct BinEntry {
        std::uint32_t key;    // the nearest corner's depth, as nearerFirst makes it
        std::uint32_t index;  // in triangles_
        CoarseDepth::BlockBox blocks;
    };
    std::vector<BinEntry> binned_;
    // Each run's entries in triangle order, with their tiles, as counted.
    struct TileEntry {
        std::uint32_t tile;
        BinEntry entry;
    };
    // Each run's list on cache lines of its own: the threads grow theirs side by side.
    struct alignas(64) RunEntries {
        std::vector<TileEntry> entries;
    };
    std::vector<RunEntries> runEntries_;
    std::vector<BinEntry> binScratch_;  // room for sorting each bin in its own part
    std::vector<std::uint32_t> binStart_;
    std::vector<std::uint32_t> binAt_;
    std::vector<std::uint32_t> binFill_;    // the next place in each bin, as binAt_ is made
    std::vector<std::uint32_t> tileOrder_;  // the fullest tiles first
};

}  // namespace rm::raster
