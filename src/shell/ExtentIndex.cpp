/*
 * Divides the range covered by all extents into equal cells and lists each item in every cell it
 * touches, so a query reads just one cell. The lists lie end to end in items_, with cellStart_
 * marking where each begins. The same cellOf places items and queries, which is why no item
 * holding the point is missed.
 */
#include "shell/ExtentIndex.h"

#include <algorithm>
#include <cmath>

// Rounding makes this monotonic in v, so a value between an extent's ends
// falls in a cell between the cells of the ends.
int ExtentIndex::cellOf(float v) const {
    const float at = (v - lowest_) * perCell_;
    // Written as a negation so that NaN also ends in cell 0 and is never cast to int.
    if (!(at >= 0)) return 0;
    // The highest value itself computes to cells_, one past the end, and belongs to the last cell.
    return at >= static_cast<float>(cells_) ? cells_ - 1 : static_cast<int>(at);
}

void ExtentIndex::rebuild(std::span<const Extent> extents, const Key& key) {
    built_ = true;
    key_ = key;
    all_.resize(extents.size());
    for (std::size_t i = 0; i < extents.size(); ++i) all_[i] = static_cast<int>(i) + 1;
    cells_ = static_cast<int>(extents.size());
    cellStart_.assign(extents.size() + 1, 0);
    items_.clear();
    if (extents.empty()) return;
    lowest_ = extents[0].lo, highest_ = extents[0].hi;
    for (const Extent& e : extents) lowest_ = std::min(lowest_, e.lo), highest_ = std::max(highest_, e.hi);
    // About one cell per item.
    perCell_ = static_cast<float>(cells_) / std::max(highest_ - lowest_, 1.0f);
    // Counts go one slot up so that the running sum yields the starts: 1 and 2 items give 0, 1, 2
    // and then 0, 1, 3.
    for (const Extent& e : extents)
        for (int c = cellOf(e.lo); c <= cellOf(e.hi); ++c) ++cellStart_[static_cast<std::size_t>(c) + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    items_.resize(static_cast<std::size_t>(cellStart_.back()));
    // The next free slot of each cell; filling in item order keeps every cell's list ascending.
    std::vector<int> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < extents.size(); ++i)
        for (int c = cellOf(extents[i].lo); c <= cellOf(extents[i].hi); ++c)
            items_[static_cast<std::size_t>(filled[static_cast<std::size_t>(c)]++)] = static_cast<int>(i) + 1;
}

std::span<const int> ExtentIndex::reaching(float v) const {
    if (std::isnan(v)) return all_;
    if (cells_ == 0 || v < lowest_ || v > highest_) return {};
    const auto cell = static_cast<std::size_t>(cellOf(v));
    const auto begin = static_cast<std::size_t>(cellStart_[cell]);
    return std::span<const int>(items_).subspan(begin, static_cast<std::size_t>(cellStart_[cell + 1]) - begin);
}
