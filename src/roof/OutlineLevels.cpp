/*
 * Prepares an outline for being split between neighbouring levels. The levels come from the
 * outline's own points and are then passed back so that the crossings can be inserted. Inserted
 * points lie on those same levels and go behind point 0, so the level list and a normalised start
 * both stay valid.
 */
#include "roof/OutlineLevels.h"

#include <algorithm>

namespace roof {

namespace {

using vb::Integer;

bool crossesStrictly(const RoofPoint& a, const RoofPoint& b, Integer v) {
    return (a.y < v && v < b.y) || (a.y > v && v > b.y);
}

// The point at level v on the edge from `base` towards `other`.
RoofPoint pointAtLevel(const RoofPoint& base, const RoofPoint& other, Integer v) {
    // From (0, 0, 0) towards (20, 4, 400), level 1 gives t = 0.25 and the point (5, 1, 100).
    const double t = static_cast<double>(vb::sub16(v, base.y)) / vb::sub16(other.y, base.y);
    return {vb::cint(vb::sub16(other.x, base.x) * t + base.x), v, vb::cint(vb::sub16(other.z, base.z) * t + base.z)};
}

}  // namespace

void normaliseOutline(Outline& o) {
    const int n = o.last();
    int best = 0;
    for (int i = 1; i <= n; ++i) {
        const RoofPoint& p = o[i];
        const RoofPoint& b = o[best];
        if (p.y < b.y || (p.y == b.y && (p.x > b.x || (p.x == b.x && p.z < b.z)))) best = i;
    }
    if (o[o.next(best)].x > o[o.prev(best)].x) {
        for (int i = 0, j = n; i < j; ++i, --j) std::swap(o[i], o[j]);
        // Reversal moves index i to n - i: with n = 4, a start at 1 is now at 3.
        best = n - best;
    }
    if (best > 0) {
        const std::vector<RoofPoint> old = o.points();
        for (int i = 0; i <= n; ++i) o[i] = old[static_cast<std::size_t>((best + i) % (n + 1))];
    }
}

std::vector<Integer> outlineLevels(const Outline& o) {
    std::vector<Integer> levels;
    for (int i = 0; i <= o.last(); ++i) levels.push_back(o[i].y);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

void insertLevelCrossings(Outline& o, const std::vector<Integer>& levels) {
    for (std::size_t k = 1; k + 1 < levels.size(); ++k) {
        const Integer v = levels[k];
        bool inserted = true;
        while (inserted) {
            inserted = false;
            for (int i = 0; i < o.last(); ++i) {
                if (!crossesStrictly(o[i], o[i + 1], v)) continue;
                // The new point lies on v itself, so neither half crosses v strictly and the
                // rescan comes to an end.
                o.insertAfter(i, pointAtLevel(o[i], o[i + 1], v));
                inserted = true;
                break;
            }
        }
        if (crossesStrictly(o[o.last()], o[0], v)) o.append(pointAtLevel(o[0], o[o.last()], v));
    }
}

}  // namespace roof
