#pragma once

// A table with explicit lower and upper bounds per dimension. An index outside
// the bounds raises the subscript error; re-dimensioning discards the contents.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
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

    // Re-creates the table with new bounds; every element becomes T{}.
    void redim(std::initializer_list<Bounds> bounds) {
        if (bounds.size() != Rank) throw std::logic_error("Table::redim: wrong number of dimensions");
        std::size_t total = 1;
        std::size_t d = 0;
        for (const Bounds& b : bounds) {
            bounds_[d++] = b;
            total *= static_cast<std::size_t>(b.extent());
        }
        cells_.assign(total, T{});
    }

    template <typename... Index>
    T& operator()(Index... index) {
        return cells_[offset(index...)];
    }
    template <typename... Index>
    const T& operator()(Index... index) const {
        return cells_[offset(index...)];
    }

    long lower(std::size_t dim = 0) const { return bounds_.at(dim).lower; }
    long upper(std::size_t dim = 0) const { return bounds_.at(dim).upper; }

    // Every element back to T{}, bounds kept.
    void clear() { cells_.assign(cells_.size(), T{}); }

private:
    template <typename... Index>
    std::size_t offset(Index... index) const {
        static_assert(sizeof...(Index) == Rank, "wrong number of indexes");
        const std::array<long, Rank> at{static_cast<long>(index)...};
        std::size_t result = 0;
        for (std::size_t d = 0; d < Rank; ++d) {
            const Bounds& b = bounds_[d];
            if (at[d] < b.lower || at[d] > b.upper) throw RuntimeError(err::Subscript);
            result = result * static_cast<std::size_t>(b.extent()) + static_cast<std::size_t>(at[d] - b.lower);
        }
        return result;
    }

    std::array<Bounds, Rank> bounds_{};
    std::vector<T> cells_;
};

}  // namespace vb
