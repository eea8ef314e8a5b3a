#include "roof/PieceQueries.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "roof/NearX.h"
#include "roof/RoofTables.h"
#include "roof/Tagged.h"
#include "shell/Shared.h"

namespace roof {

namespace {

enum class Form { Strict, Inclusive };

// A boundary edge of a piece, ends P and Q.
struct Edge {
    RoofPoint p, q;
    bool level() const { return p.y == q.y; }
    bool crossesStrictly(float y) const { return std::min(p.y, q.y) < y && y < std::max(p.y, q.y); }
    bool crossesInclusively(float y) const { return std::min(p.y, q.y) <= y && y <= std::max(p.y, q.y); }
    // Where a non-level edge meets the line of constant y.
    double xAt(float y) const { return p.x + static_cast<double>(q.x - p.x) * (y - p.y) / (q.y - p.y); }
};

// Corner pairs, numbered from 1 as the corners of a piece.
using Pair = std::pair<int, int>;
struct Row {
    Pair first;
    std::initializer_list<Pair> seconds;
};
const Row quadRows[] = {
    {{2, 3}, {{1, 4}, {2, 1}, {3, 4}}},
    {{1, 4}, {{2, 3}, {2, 1}, {3, 4}}},
    {{1, 2}, {{3, 4}, {2, 3}, {1, 4}}},
};
const Row triangleRows[] = {
    {{2, 1}, {{2, 3}, {1, 3}}},
    {{1, 3}, {{2, 1}, {2, 3}}},
};

Edge edgeOf(const RoofPiece& piece, Pair c) {
    return {piece.p[static_cast<std::size_t>(c.first - 1)], piece.p[static_cast<std::size_t>(c.second - 1)]};
}

struct Crossing {
    Tagged x, z;
};

// Turns an edge to run upwards, a level one from left to right.
void orient(Edge& e) {
    if (e.p.y > e.q.y) std::swap(e.p, e.q);
    if (e.level() && e.p.x > e.q.x) {
        std::swap(e.p.x, e.q.x);
        std::swap(e.p.z, e.q.z);
    }
}

Crossing crossingOn(const Edge& e, float y) {
    if (e.level()) return {Tagged::integer(e.q.x), Tagged::integer(e.q.z)};
    const float t = (y - e.p.y) / static_cast<float>(vb::sub16(e.q.y, e.p.y));
    const float x = static_cast<float>(vb::sub16(e.q.x, e.p.x)) * t + e.p.x;
    return {Tagged::ofSingle(x), interpolate(Tagged::integer(e.p.z), Tagged::integer(e.q.z), t)};
}

// The second crossing on a level second edge: its end that the first edge does not share.
std::optional<Crossing> levelSecondCrossing(const Edge& first, const Edge& second) {
    const auto endOf = [&](vb::Integer sharedX) {
        const RoofPoint& end = second.p.x == sharedX ? second.q : second.p;
        return Crossing{Tagged::integer(end.x), Tagged::integer(end.z)};
    };
    if (first.p.y == second.p.y) return endOf(first.p.x);
    if (first.q.y == second.p.y) return endOf(first.q.x);
    return std::nullopt;
}

// The height of one piece over (x, y), when the line of constant y crosses it there.
std::optional<Tagged> heightOfPiece(const RoofPiece& piece, float x, float y, Form form) {
    const bool quad = piece.corners == 4;
    const auto firstPasses = [&](const Edge& e, std::size_t row) {
        if (!quad) return e.crossesInclusively(y) && !e.level();
        if (form == Form::Inclusive) return e.crossesInclusively(y) && !e.level();
        return row == 2 ? e.crossesInclusively(y) : e.crossesStrictly(y);
    };
    const auto secondPasses = [&](const Edge& e) { return e.crossesInclusively(y) && (quad || !e.level()); };

    std::optional<Edge> first, second;
    const Row* rows = quad ? quadRows : triangleRows;
    const std::size_t rowCount = quad ? std::size(quadRows) : std::size(triangleRows);
    for (std::size_t r = 0; r < rowCount && !first; ++r) {
        const Edge e = edgeOf(piece, rows[r].first);
        if (!firstPasses(e, r)) continue;
        first = e;
        for (Pair c : rows[r].seconds) {
            const Edge s = edgeOf(piece, c);
            if (!secondPasses(s)) continue;
            // A triangle met at a corner's level: take the edge that leaves the
            // corner's level somewhere else, so that the crossing spans the piece.
            if (!quad && !second) second = s;
            if (!quad && s.xAt(y) == first->xAt(y)) continue;
            second = s;
            break;
        }
    }
    if (!first || !second) return std::nullopt;

    Edge e1 = *first, e2 = *second;
    orient(e1);
    orient(e2);
    const Crossing left0 = crossingOn(e1, y);
    std::optional<Crossing> right0 = e2.level() ? levelSecondCrossing(e1, e2) : crossingOn(e2, y);
    if (!right0) return std::nullopt;

    Crossing l = left0, r = *right0;
    if ((l.x.value < x && r.x.value < x) || (l.x.value > x && r.x.value > x)) return std::nullopt;
    if (l.x.value > r.x.value) std::swap(l, r);
    if (l.x.value == r.x.value) return l.z;
    const float f = (x - l.x.value) / (r.x.value - l.x.value);
    return interpolate(l.z, r.z, f);
}

bool insideBox(const RoofPiece& piece, float x, float y, Form form) {
    float minX = piece.p[0].x, maxX = minX, minY = piece.p[0].y, maxY = minY;
    for (int k = 1; k < piece.corners; ++k) {
        const RoofPoint& c = piece.p[static_cast<std::size_t>(k)];
        minX = std::min<float>(minX, c.x);
        maxX = std::max<float>(maxX, c.x);
        minY = std::min<float>(minY, c.y);
        maxY = std::max<float>(maxY, c.y);
    }
    if (form == Form::Inclusive) return minX <= x && x <= maxX;
    return minX < x && x < maxX && minY < y && y < maxY;
}

// The x extent of piece j (borders included): the one test both forms need,
// made before the piece is read in full.
ExtentIndex::Extent xExtentOf(int storey, int j) {
    const auto& t = shared().YaneMenTbl;
    const int corners = t(storey, PieceCornersField, j);
    float lo = t(storey, 1, j), hi = lo;
    for (int k = 1; k < corners; ++k) {
        const float cx = t(storey, 3 * k + 1, j);
        lo = std::min(lo, cx);
        hi = std::max(hi, cx);
    }
    return {lo, hi};
}

vb::Value lowestPieceHeight(RoofIndex* index, float x, float y, float h, Form form) {
    const Shared& s = shared();
    const int storey = s.Kai;
    if (s.YaneMenCnt(storey) == 0) return {};
    Tagged best = Tagged::integer(0);
    const auto extentOf = [&](int j) { return xExtentOf(storey, j); };
    forEachNearX(index ? &index->pieces : nullptr, s.YaneMenTbl, s.YaneMenCnt, storey, x, extentOf, [&](int j) {
        const ExtentIndex::Extent e = xExtentOf(storey, j);
        if (!(e.lo <= x && x <= e.hi)) return;
        const RoofPiece piece = roofPieceAt(storey, j);
        if (!insideBox(piece, x, y, form)) return;
        std::optional<Tagged> height = heightOfPiece(piece, x, y, form);
        if (!height) return;
        if (height->value > 0 && height->value < h) height = Tagged::integer(0);
        if (best.value == 0 || (height->value > 0 && height->value < best.value)) best = *height;
    });
    return best.toValue();
}

}  // namespace

vb::Value YchkMen(vb::Single X1, vb::Single Y1, vb::Single h, RoofIndex* index) {
    return lowestPieceHeight(index, X1, Y1, h, Form::Strict);
}

vb::Value YchkMen2(vb::Single X1, vb::Single Y1, vb::Single h, RoofIndex* index) {
    return lowestPieceHeight(index, X1, Y1, h, Form::Inclusive);
}

}  // namespace roof
