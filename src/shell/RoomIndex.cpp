/*
 * Sorts the rooms of one storey into a uniform grid of cells by the box of their corners, so a
 * point lookup reads one cell instead of the whole table. candidates() compares the storey and the
 * two generation counters with those of the last build and calls rebuild() when one differs.
 * rebuild() computes the boxes, sizes the grid and packs the cells' room numbers into one flat
 * list with a start offset per cell. The result is a coarse filter: a cell also lists rooms that
 * only reach into another part of it, so the exact room test must still follow.
 */
#include "shell/RoomIndex.h"

#include <algorithm>
#include <cmath>

#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

struct Box {
    float x0, y0, x1, y1;
};

// The box of room n's corners, computed exactly as the room test computes them.
Box boxOf(const Shared& s, int storey, int n) {
    const auto& t = s.HeyaTbl;
    const auto cx = [&](int field) { return t(field, storey, n) / 10.0f; };
    const auto cy = [&](int field) { return -(t(field, storey, n) / 10.0f); };
    Box b{std::min(cx(1), cx(3)), std::min(cy(2), cy(4)), std::max(cx(1), cx(3)), std::max(cy(2), cy(4))};
    // A triangle has a further corner in fields 6 and 7 that can lie outside the box of the first
    // two, so the box grows to take it in.
    if (HeyaShape::isTriangle(t(8, storey, n))) {
        b.x0 = std::min(b.x0, cx(6));
        b.x1 = std::max(b.x1, cx(6));
        b.y0 = std::min(b.y0, cy(7));
        b.y1 = std::max(b.y1, cy(7));
    }
    return b;
}

}  // namespace

// Rounding makes this monotonic in v, so a value between a box's ends falls
// in a cell between the cells of the ends.
int RoomIndex::cellOf(float v, float lowest, float perCell, int cells) const {
    const float at = (v - lowest) * perCell;
    // Written as a negated test so that NaN, like a value below the lowest, lands in cell 0 and
    // never reaches the cast to int.
    if (!(at >= 0)) return 0;
    // The upper end belongs to the last cell: with 4 cells over a width of 8, an offset of 8 gives
    // 4.0 and is pulled back to cell 3.
    return at >= static_cast<float>(cells) ? cells - 1 : static_cast<int>(at);
}

void RoomIndex::rebuild(const Shared& s, int storey) {
    // The count is the next free number, so a count of 1 means no rooms and leaves the boxes
    // empty.
    const int last = s.HeyaCnt(storey) - 1;
    std::vector<Box> boxes;
    boxes.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int n = 1; n <= last; ++n) boxes.push_back(boxOf(s, storey, n));

    minX_ = minY_ = 0;
    float maxX = 0, maxY = 0;
    if (!boxes.empty()) {
        minX_ = boxes[0].x0, minY_ = boxes[0].y0, maxX = boxes[0].x1, maxY = boxes[0].y1;
        for (const Box& b : boxes) {
            minX_ = std::min(minX_, b.x0), minY_ = std::min(minY_, b.y0);
            maxX = std::max(maxX, b.x1), maxY = std::max(maxY, b.y1);
        }
    }
    // About one cell per room, shaped like the storey.
    const float width = std::max(maxX - minX_, 1.0f), height = std::max(maxY - minY_, 1.0f);
    // For 12 rooms on a storey 30 wide and 10 high this gives sqrt(12 * 30 / 10) = 6 columns, and
    // then 12 / 6 = 2 rows. Without rooms both clamps yield a single empty cell, so a lookup still
    // has a valid cell to read.
    const double perRow = std::sqrt(static_cast<double>(std::max<std::size_t>(boxes.size(), 1)) * width / height);
    columns_ = std::clamp(static_cast<int>(std::lround(perRow)), 1, 512);
    rows_ = std::clamp(static_cast<int>(std::lround(static_cast<double>(boxes.size()) / columns_)), 1, 512);
    perCellX_ = static_cast<float>(columns_) / width;
    perCellY_ = static_cast<float>(rows_) / height;

    // The counting pass and the filling pass both go through this visitor; they must see the same
    // cells, or the fill would run past a cell's share of rooms_.
    const auto eachCell = [&](const Box& b, auto&& visit) {
        const int c0 = cellOf(b.x0, minX_, perCellX_, columns_), c1 = cellOf(b.x1, minX_, perCellX_, columns_);
        const int r0 = cellOf(b.y0, minY_, perCellY_, rows_), r1 = cellOf(b.y1, minY_, perCellY_, rows_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(r * columns_ + c);
    };
    cellStart_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    // Counts go one place ahead so that the running sum below turns them into starts: cells with
    // 2, 0 and 3 rooms give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (const Box& b : boxes) eachCell(b, [&](int cell) { ++cellStart_[static_cast<std::size_t>(cell) + 1]; });
    for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    rooms_.assign(static_cast<std::size_t>(cellStart_.back()), 0);
    // The next write position of each cell, kept as a copy because cellStart_ must stay unchanged
    // for the lookups.
    std::vector<int> filled(cellStart_.begin(), cellStart_.end() - 1);
    // Boxes count from 0 and rooms from 1, hence the + 1. Going through the boxes in order keeps
    // each cell's rooms ascending.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        eachCell(boxes[i], [&](int cell) { rooms_[static_cast<std::size_t>(filled[static_cast<std::size_t>(cell)]++)] = static_cast<int>(i) + 1; });

    built_ = true;
    storey_ = storey;
    tableGeneration_ = s.HeyaTbl.generation();
    countGeneration_ = s.HeyaCnt.generation();
}

// The span points into rooms_, so it holds only until a later call rebuilds the index.
std::span<const int> RoomIndex::candidates(const Shared& s, int storey, float x, float y) {
    if (!built_ || storey_ != storey || tableGeneration_ != s.HeyaTbl.generation() ||
        countGeneration_ != s.HeyaCnt.generation())
        rebuild(s, storey);
    // A point outside the grid is clamped to a border cell, so it may still get candidates.
    const int cell = cellOf(y, minY_, perCellY_, rows_) * columns_ + cellOf(x, minX_, perCellX_, columns_);
    const auto begin = static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(cell)]);
    const auto end = static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(cell) + 1]);
    return std::span<const int>(rooms_).subspan(begin, end - begin);
}
