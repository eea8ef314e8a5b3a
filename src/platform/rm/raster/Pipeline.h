#pragma once

// Pipeline: draws a DrawList into a FrameBuffer.
//   1. front end: vertices to camera and device space and projected, once
//      per vertex (VertexTransform); then in chunks of faces (spread over the
//      threads; a chunk whose box lies outside the view is passed by): back
//      faces turned away culled, triangles inside the view volume framed from
//      their vertices' points (their box and nearest depth), the others
//      clipped to it and framed; the corners of what is framed lit (Gouraud,
//      or corner 0's colour for the whole face when flat)
//   2. translucent faces (alpha below 1) sorted back to front by their mean
//      camera depth, after all opaque ones
//   3. binned into 64 x 64 tiles (in parallel, in triangle order); each tile
//      (one thread each, the fullest first) clears its depth and its part of a
//      pending colour clear, skips triangles wholly behind what it has drawn
//      (CoarseDepth), draws its opaque triangles nearest first (by their
//      nearest corner; ties in submission order), then its translucent ones in
//      their order, each set up there (setupTriangle) only when it is not skipped
// The picture does not depend on the number of threads.
//   setThreadCount, threadCount (0: one per core), lastTriangleCount

#include <cstddef>
#include <memory>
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
    std::size_t lastTriangleCount() const { return lastTriangles_; }

private:
    struct ItemWork;
    struct Chunk;
    void frontEnd(const DrawList& list, Chunk& chunk) const;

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
    std::size_t lastTriangles_ = 0;
};

}  // namespace rm::raster
