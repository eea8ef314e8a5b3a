#pragma once

// ExtentIndex: items numbered 1..n with an extent along one axis each, by
// place, so that a query at a point looks only at the items near it.
//   rebuild(extents, key)   the items anew (extent i is item i + 1), with the
//                           key of the tables they were read from
//   isFor(key)              whether it was made from tables with that key
//   reaching(v)             the numbers of the items whose extent may hold v,
//                           in ascending order: every item whose extent holds v
//                           (ends included) and a few near it, which the caller
//                           tests itself; every item when v is not a number, as
//                           no extent test fails then

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class ExtentIndex {
public:
    struct Extent {
        float lo, hi;
    };
    // The storey and the generations of the tables the items come from.
    using Key = std::array<std::uint64_t, 3>;

    void rebuild(std::span<const Extent> extents, const Key& key);
    bool isFor(const Key& key) const { return built_ && key_ == key; }
    std::span<const int> reaching(float v) const;

private:
    int cellOf(float v) const;

    bool built_ = false;
    Key key_{};
    float lowest_ = 0, highest_ = 0, perCell_ = 0;
    int cells_ = 0;
    std::vector<int> cellStart_;  // per cell, where its items begin in items_; one more at the end
    std::vector<int> items_;
    std::vector<int> all_;
};
