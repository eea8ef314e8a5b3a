#pragma once

// The items of a roof table (edges or pieces of one storey) a query at x needs
// to look at, in table order: those whose x extent the index holds for x, or
// every item when no index is given. The index is made again from the table
// when the table, its count or the storey changed since it was made.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "shell/ExtentIndex.h"

namespace roof {

// extentOf(i) gives item i's x extent; visit(i) is called for each item.
template <class Table, class Counts, class ExtentOf, class Visit>
void forEachNearX(ExtentIndex* index, const Table& table, const Counts& counts, int storey, float x,
                  ExtentOf&& extentOf, Visit&& visit) {
    const int count = counts(storey);
    if (!index) {
        for (int i = 1; i <= count; ++i) visit(i);
        return;
    }
    const ExtentIndex::Key key{static_cast<std::uint64_t>(storey), table.generation(), counts.generation()};
    if (!index->isFor(key)) {
        std::vector<ExtentIndex::Extent> extents;
        extents.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int i = 1; i <= count; ++i) extents.push_back(extentOf(i));
        index->rebuild(extents, key);
    }
    for (int i : index->reaching(x)) visit(i);
}

}  // namespace roof
