#include "roof/NotchSplit.h"

#include <algorithm>
#include <optional>

namespace roof {

namespace {

using vb::Integer;

// The part of one cross-section of the outline just above or below a level:
// the x range at the level and the outline points that bound it there.
struct Interval {
    double left, right;
    int leftPoint, rightPoint;
};

// The intervals of the band between level v and the neighbouring level `other`.
std::vector<Interval> intervalsAt(const Outline& o, Integer v, Integer other) {
    struct Side {
        double midX;
        int pointAtV;
    };
    std::vector<Side> sides;
    for (int i = 0; i <= o.last(); ++i) {
        const int j = o.next(i);
        const bool spans = (o[i].y == v && o[j].y == other) || (o[i].y == other && o[j].y == v);
        if (spans) sides.push_back({(o[i].x + o[j].x) / 2.0, o[i].y == v ? i : j});
    }
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.midX < b.midX; });
    std::vector<Interval> intervals;
    for (std::size_t k = 0; k + 1 < sides.size(); k += 2) {
        const int l = sides[k].pointAtV, r = sides[k + 1].pointAtV;
        intervals.push_back({static_cast<double>(o[l].x), static_cast<double>(o[r].x), l, r});
    }
    return intervals;
}

struct IndexChord {
    int a, b;  // outline point indexes, a left of b or, at a pinch, at one place with b
};

// The chords at level k where one interval below meets several above.
void findChords(const Outline& o, const std::vector<Integer>& levels, std::size_t k, std::vector<IndexChord>& out) {
    const Integer v = levels[k];
    const std::vector<Interval> below = intervalsAt(o, v, levels[k - 1]);
    const std::vector<Interval> above = intervalsAt(o, v, levels[k + 1]);
    for (const Interval& b : below) {
        std::vector<IndexChord> chords;
        for (const Interval& a : above) {
            if (std::max(b.left, a.left) >= std::min(b.right, a.right)) continue;
            chords.push_back({b.left >= a.left ? b.leftPoint : a.leftPoint,
                              b.right <= a.right ? b.rightPoint : a.rightPoint});
        }
        if (chords.size() >= 2) out.insert(out.end(), chords.begin(), chords.end());
    }
}

// Two passes of the outline through one place: points there that are not
// neighbours (two neighbours at one place are an edge of no length).
std::optional<IndexChord> twoPasses(const Outline& o, Integer x, Integer v) {
    std::vector<int> at;
    for (int i = 0; i <= o.last(); ++i)
        if (o[i].x == x && o[i].y == v) at.push_back(i);
    for (std::size_t m = 0; m < at.size(); ++m)
        for (std::size_t n = m + 1; n < at.size(); ++n)
            if (o.next(at[m]) != at[n] && o.next(at[n]) != at[m]) return IndexChord{at[m], at[n]};
    return std::nullopt;
}

// Where the outline touches itself on its lowest level: two parts of the band
// above meet in one point there, the apex of a notch that opens towards
// greater y. Nothing below joins the two, so the outline is split at that
// point, between two of its passes through it; a level edge that runs through
// the point gets a point of its own there first.
void findPinches(Outline& o, const std::vector<Integer>& levels, std::vector<IndexChord>& out) {
    if (levels.size() < 2) return;
    const Integer v = levels[0];
    const std::vector<Interval> above = intervalsAt(o, v, levels[1]);
    std::vector<Integer> apexes;
    for (std::size_t k = 0; k + 1 < above.size(); ++k)
        if (above[k].right == above[k + 1].left) apexes.push_back(o[above[k].rightPoint].x);
    // A part that is only a point there (a V-shaped foot) meets both neighbours at one apex.
    apexes.erase(std::unique(apexes.begin(), apexes.end()), apexes.end());

    for (const Integer x : apexes)
        for (int i = 0; i <= o.last(); ++i) {
            const RoofPoint a = o[i], b = o[o.next(i)];
            if (a.y != v || b.y != v || x <= std::min(a.x, b.x) || x >= std::max(a.x, b.x)) continue;
            const double t = static_cast<double>(vb::sub16(x, a.x)) / vb::sub16(b.x, a.x);
            o.insertAfter(i, {x, v, vb::cint(vb::sub16(b.z, a.z) * t + a.z)});
        }
    for (const Integer x : apexes)
        if (const std::optional<IndexChord> c = twoPasses(o, x, v)) out.push_back(*c);
}

using Part = std::vector<int>;  // outline point indexes in walking order

// Splits the part that holds both ends of the chord into its two sides.
void splitAlong(std::vector<Part>& parts, const IndexChord& c) {
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        const auto ia = std::find(part.begin(), part.end(), c.a);
        const auto ib = std::find(part.begin(), part.end(), c.b);
        if (ia == part.end() || ib == part.end()) continue;
        const std::size_t n = part.size();
        const auto walk = [&](std::size_t from, std::size_t to) {
            Part side;
            for (std::size_t i = from;; i = (i + 1) % n) {
                side.push_back(part[i]);
                if (i == to) break;
            }
            return side;
        };
        const std::size_t pa = static_cast<std::size_t>(ia - part.begin());
        const std::size_t pb = static_cast<std::size_t>(ib - part.begin());
        Part first = walk(pa, pb), second = walk(pb, pa);
        parts[p] = std::move(first);
        parts.push_back(std::move(second));
        return;
    }
}

// A part split off at a pinch ends where it starts, and may pass the pinch
// twice in a row; those edges of no length are left out.
Outline outlineOf(const Outline& o, const Part& part) {
    std::vector<RoofPoint> points;
    const auto samePlace = [](const RoofPoint& a, const RoofPoint& b) { return a.x == b.x && a.y == b.y; };
    for (int i : part)
        if (points.empty() || !samePlace(points.back(), o[i])) points.push_back(o[i]);
    while (points.size() > 1 && samePlace(points.back(), points.front())) points.pop_back();
    return Outline(points);
}

// Where a part comes in the cutting order: its lowest level, then the
// greatest x on that level first.
std::pair<Integer, int> orderKey(const Outline& o, const Part& part) {
    Integer low = o[part.front()].y;
    for (int i : part) low = std::min(low, o[i].y);
    int x = -32769;
    for (int i : part)
        if (o[i].y == low) x = std::max(x, static_cast<int>(o[i].x));
    return {low, -x};
}

}  // namespace

NotchSplit splitAtNotches(const Outline& outline, const std::vector<Integer>& levels) {
    Outline o = outline;
    std::vector<IndexChord> pinches;
    findPinches(o, levels, pinches);
    std::vector<IndexChord> chords;
    for (std::size_t k = 1; k + 1 < levels.size(); ++k) findChords(o, levels, k, chords);

    Part whole;
    for (int i = 0; i <= o.last(); ++i) whole.push_back(i);
    std::vector<Part> parts{whole};
    for (const IndexChord& c : pinches) splitAlong(parts, c);
    for (const IndexChord& c : chords) splitAlong(parts, c);
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const Part& a, const Part& b) { return orderKey(o, a) < orderKey(o, b); });

    NotchSplit result;
    for (const Part& part : parts) result.parts.push_back(outlineOf(o, part));
    for (const IndexChord& c : chords) {
        // The part below the chord holds both its ends and reaches no higher.
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const Part& part = parts[p];
            const bool hasBoth = std::find(part.begin(), part.end(), c.a) != part.end() &&
                                 std::find(part.begin(), part.end(), c.b) != part.end();
            const bool topAtChord =
                std::all_of(part.begin(), part.end(), [&](int i) { return o[i].y <= o[c.a].y; });
            if (hasBoth && topAtChord) {
                result.chords.push_back({o[c.a], o[c.b], static_cast<int>(p)});
                break;
            }
        }
    }
    return result;
}

}  // namespace roof
