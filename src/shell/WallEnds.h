#pragma once

// WallEnds: the ends of the plain walls (KabeKind Wall) of one storey of
// KabeTbl, in the units and precision LineCut compares them in (x / 10 and
// -(y / 10) as Single), so that an opening asks a sorted list, not every wall.
// Made again whenever the wall table, the wall counts or the storey changed.

#include <cstdint>
#include <vector>

#include "platform/vb/Integer.h"

struct Shared;

class WallEnds {
public:
    bool isWallEnd(const Shared& s, int storey, vb::Single x, vb::Single y);

private:
    static std::uint64_t key(vb::Single x, vb::Single y);
    void rebuild(const Shared& s, int storey);

    bool built_ = false;
    int storey_ = 0;
    std::uint64_t tableGeneration_ = 0, countGeneration_ = 0;
    std::vector<std::uint64_t> ends_;  // sorted keys
};
