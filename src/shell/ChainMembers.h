#pragma once

// ChainMembers: the records of one storey of KabeTbl that may join a wall
// chain (chain-marked walls, low walls and openings) by the points their ends
// lie on, in the units and precision a chain compares them in (x / 10 and
// -(y / 10) as Single), so that following a chain asks a sorted list instead
// of walking every wall on every pass. Made again whenever the wall table, the
// wall counts or the storey changed.
//   isMemberKind   the kinds a chain takes
//   next           the first member from record `from` on with an end at (x, y); 0 when none

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/vb/Integer.h"

struct Shared;

class ChainMembers {
public:
    static bool isMemberKind(vb::Integer kind);
    int next(const Shared& s, int storey, vb::Single x, vb::Single y, int from);

private:
    void rebuild(const Shared& s, int storey);

    bool built_ = false;
    int storey_ = 0;
    std::uint64_t tableGeneration_ = 0, countGeneration_ = 0;
    std::vector<std::pair<std::uint64_t, int>> ends_;  // (point key, record), sorted
};
