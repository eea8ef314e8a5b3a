/*
 * Answers whether a point is the end of a plain wall by a binary search in sorted lists of point
 * keys. Both queries go through holds(), which first rebuilds the two lists together if the storey
 * or a generation counter differs from the last build. Keys match only for equal coordinates, so
 * callers must scale and negate their points in the same way as rebuild() does.
 */
#include "shell/WallEnds.h"

#include <algorithm>

#include "shell/Codes.h"
#include "shell/PointKey.h"
#include "shell/Shared.h"

void WallEnds::rebuild(const Shared& s, int storey) {
    ends_.clear();
    unmarkedEnds_.clear();
    const auto tenth = [&](int field, int v) { return vb::Single(s.KabeTbl(field, storey, v) / 10.0f); };
    for (int v = 1; v <= s.KabeCnt(storey) - 1; ++v) {
        const vb::Integer code = s.KabeTbl(5, storey, v);
        if (KabeKind::of(code) != KabeKind::Wall) continue;
        for (std::vector<std::uint64_t>* ends : {&ends_, &unmarkedEnds_}) {
            // The hundreds of the code carry the mark, so a marked wall adds its ends to the full
            // list only.
            if (ends == &unmarkedEnds_ && code / 100 == KabeKind::ChainMark) continue;
            ends->push_back(pointKey(tenth(1, v), -tenth(2, v)));
            ends->push_back(pointKey(tenth(3, v), -tenth(4, v)));
        }
    }
    std::sort(ends_.begin(), ends_.end());
    std::sort(unmarkedEnds_.begin(), unmarkedEnds_.end());
    built_ = true;
    storey_ = storey;
    tableGeneration_ = s.KabeTbl.generation();
    countGeneration_ = s.KabeCnt.generation();
}

// `ends` refers to one of the two member lists, so a rebuild in here refills the very list that is
// searched afterwards.
bool WallEnds::holds(const Shared& s, int storey, vb::Single x, vb::Single y, const std::vector<std::uint64_t>& ends) {
    if (!built_ || storey_ != storey || tableGeneration_ != s.KabeTbl.generation() ||
        countGeneration_ != s.KabeCnt.generation())
        rebuild(s, storey);
    // No wall end is NaN, so a NaN point, which equals nothing, is never found.
    if (x != x || y != y) return false;
    return std::binary_search(ends.begin(), ends.end(), pointKey(x, y));
}
