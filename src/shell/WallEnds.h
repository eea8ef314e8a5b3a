#pragma once

// WallEnds: the ends of the plain walls (KabeKind Wall) of one storey of
// KabeTbl, in the units and precision they are compared in (x / 10 and
// -(y / 10) as Single), so that an opening or a post asks a sorted list, not
// every wall. Made again whenever the wall table, the wall counts or the
// storey changed.
//   isWallEnd          an end of any plain wall
//   isUnmarkedWallEnd  an end of a plain wall without the chain mark

#include <cstdint>
#include <vector>

#include "platform/vb/Integer.h"

struct Shared;

class WallEnds {
public:
    bool isWallEnd(const Shared& s, int storey, vb::Single x, vb::Single y) {
        return holds(s, storey, x, y, ends_);
    }
    bool isUnmarkedWallEnd(const Shared& s, int storey, vb::Single x, vb::Single y) {
        return holds(s, storey, x, y, unmarkedEnds_);
    }

private:
    void rebuild(const Shared& s, int storey);
    bool holds(const Shared& s, int storey, vb::Single x, vb::Single y, const std::vector<std::uint64_t>& ends);

    bool built_ = false;
    int storey_ = 0;
    std::uint64_t tableGeneration_ = 0, countGeneration_ = 0;
    std::vector<std::uint64_t> ends_, unmarkedEnds_;  // sorted keys
};
