/*
 * Answers which wall record touches a point by binary search in a sorted list of (point key,
 * record) pairs. The list is built on the first query and again when the storey or a generation of
 * the two tables differs from the remembered one, so callers need not announce changes.
 */
#include "shell/ChainMembers.h"

#include <algorithm>

#include "shell/Codes.h"
#include "shell/PointKey.h"
#include "shell/Shared.h"

bool ChainMembers::isMemberKind(vb::Integer kind) {
    return kind == KabeKind::Wall || kind == KabeKind::LowWall || KabeKind::isOpening(kind);
}

void ChainMembers::rebuild(const Shared& s, int storey) {
    ends_.clear();
    const auto tenth = [&](int field, int j) { return vb::Single(s.KabeTbl(field, storey, j) / 10.0f); };
    // Records run from 1 to the count less one.
    for (int j = 1; j <= s.KabeCnt(storey) - 1; ++j) {
        const vb::Integer code = s.KabeTbl(5, storey, j);
        if (!KabeKind::hasChainMark(code) || !isMemberKind(KabeKind::of(code))) continue;
        const std::uint64_t p = pointKey(tenth(1, j), -tenth(2, j)), q = pointKey(tenth(3, j), -tenth(4, j));
        ends_.emplace_back(p, j);
        // A record whose two ends coincide is listed once.
        if (q != p) ends_.emplace_back(q, j);
    }
    std::sort(ends_.begin(), ends_.end());
    built_ = true;
    storey_ = storey;
    tableGeneration_ = s.KabeTbl.generation();
    countGeneration_ = s.KabeCnt.generation();
}

int ChainMembers::next(const Shared& s, int storey, vb::Single x, vb::Single y, int from) {
    if (!built_ || storey_ != storey || tableGeneration_ != s.KabeTbl.generation() ||
        countGeneration_ != s.KabeCnt.generation())
        rebuild(s, storey);
    // No end is NaN, so a NaN point, which equals nothing, is never found.
    if (x != x || y != y) return 0;
    const std::uint64_t key = pointKey(x, y);
    // Pairs sort by key, then record, so this lands on the lowest record not below from. With
    // records 3 and 8 at the point, from = 4 gives 8 and from = 9 gives 0.
    const auto at = std::lower_bound(ends_.begin(), ends_.end(), std::pair{key, from});
    return at != ends_.end() && at->first == key ? at->second : 0;
}
