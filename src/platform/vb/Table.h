#pragma once

// A table with explicit lower and upper bounds per dimension. An index outside
// the bounds raises the subscript error; re-dimensioning discards the contents.
// generation() changes with every use that may change the contents (any
// non-const access), so that what is derived from a table can tell it is stale.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/vb/RuntimeError.h"

namespace vb {

struct Bounds {
    long lower;
    long upper;
    long extent() const { return upper >= lower ? upper - lower + 1 : 0; }
};

template <typename T, std::size_t Rank>
class Table {
    static_assert(Rank >= 1);

public:
    Table() { bounds_.fill(Bounds{0, -1}); }
    Table(std::initializer_list<Bounds> bounds) { redim(bounds); }
    Table(const Table&) = default;
    Table(Table&&) noexcept = default;
    // An assigned table takes a generation past both its own and the source's,
    // so that a table replaced in place never repeats a generation it had.
    Table& operator=(const Table& other) {
        if (this != &other) assign(other.bounds_, other.extents_, other.strides_, other.cells_, other.generation_);
        return *this;
    }
    Table& operator=(Table&& other) noexcept {
        if (this != &other)
            assign(other.bounds_, other.extents_, other.strides_, std::move(other.cells_), other.generation_);
        return *this;
    }

    // Re-creates the table with new bounds; every element becomes T{}. When
    // the memory cannot be had, the table stays as it was.
    void redim(std::initializer_list<Bounds> bounds) {
        if (bounds.size() != Rank) throw std::logic_error("Table::redim: wrong number of dimensions");
        std::array<Bounds, Rank> newBounds{};
        std::copy(bounds.begin(), bounds.end(), newBounds.begin());
        std::array<std::size_t, Rank> newExtents{}, newStrides{};
        std::size_t total = 1;
        // The first index runs fastest: the fields of one item lie side by side.
        for (std::size_t d = 0; d < Rank; ++d) {
            newExtents[d] = static_cast<std::size_t>(newBounds[d].extent());
            newStrides[d] = total;
            total *= newExtents[d];
        }
        // A table re-made at about its size keeps its memory: plans are loaded
        // into the same tables again and again.
        if (total <= cells_.capacity() && total >= cells_.capacity() / 2)
            cells_.assign(total, T{});
        else
            cells_ = std::vector<T>(total);
        ++generation_;
        bounds_ = newBounds;
        extents_ = newExtents;
        strides_ = newStrides;
    }

    template <typename... Index>
    T& operator()(Index... index) {
        ++generation_;
        return cells_[offset(index...)];
    }
    template <typename... Index>
    const T& operator()(Index... index) const {
        return cells_[offset(index...)];
    }

    // Sets the run of elements (first .. first + n - 1, rest...) along the
    // first index from n values; such a run lies side by side in memory. Either
    // end outside the bounds raises the subscript error before anything is set.
    // A run of a fixed length is copied as a few moves.
    template <std::size_t N, typename... Rest>
    [[gnu::always_inline]] void setRun(long first, std::span<const T, N> values, Rest... rest) {
        if (values.empty()) return;
        const std::size_t start = offset(first, rest...);
        // The run's far end differs from its start in the first index only.
        if (static_cast<std::size_t>(first - bounds_[0].lower) + values.size() > extents_[0])
            throw RuntimeError(err::Subscript);
        ++generation_;
        std::copy_n(values.data(), values.size(), cells_.data() + start);
    }

    long lower(std::size_t dim = 0) const { return bounds_.at(dim).lower; }
    long upper(std::size_t dim = 0) const { return bounds_.at(dim).upper; }

    // Every element back to T{}, bounds kept.
    void clear() {
        ++generation_;
        cells_.assign(cells_.size(), T{});
    }

    std::uint64_t generation() const { return generation_; }

private:
    template <typename Cells>
    void assign(const std::array<Bounds, Rank>& bounds, const std::array<std::size_t, Rank>& extents,
                const std::array<std::size_t, Rank>& strides, Cells&& cells, std::uint64_t generation) {
        bounds_ = bounds;
        extents_ = extents;
        strides_ = strides;
        cells_ = std::forward<Cells>(cells);
        generation_ = std::max(generation_, generation) + 1;
    }

    template <typename... Index>
    std::size_t offset(Index... index) const {
        static_assert(sizeof...(Index) == Rank, "wrong number of indexes");
        return offsetOf(std::make_index_sequence<Rank>{}, static_cast<long>(index)...);
    }
    // Unrolled over the dimensions: every element access goes through here.
    template <std::size_t... D, typename... Index>
    [[gnu::always_inline]] std::size_t offsetOf(std::index_sequence<D...>, Index... at) const {
        // One unsigned compare catches both sides of the bounds.
        const std::array<std::size_t, Rank> fromLower{static_cast<std::size_t>(at - bounds_[D].lower)...};
        if (((fromLower[D] >= extents_[D]) || ...)) throw RuntimeError(err::Subscript);
        return ((fromLower[D] * strides_[D]) + ...);
    }

    std::array<Bounds, Rank> bounds_{};
    std::array<std::size_t, Rank> extents_{};
    std::array<std::size_t, Rank> strides_{};
    std::vector<T> cells_;
    std::uint64_t generation_ = 0;
};

}  // namespace vb
