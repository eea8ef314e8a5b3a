#include "roof/WallCrossing.h"

#include <algorithm>
#include <optional>

#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

using vb::Single;

struct Point {
    Single x, y;
};

struct Span {
    Single mnx, mxx, mny, mxy;
    bool vertical() const { return mnx == mxx; }
    bool horizontal() const { return mny == mxy; }
};

bool strictlyBetween(Single v, Single a, Single b) { return (a < v && v < b) || (b < v && v < a); }
bool outside(Single v, Single lo, Single hi) { return v < lo || v > hi; }

// A wall lying along an edge on one line crosses it where it leaves the edge:
// one wall end strictly inside the edge's range, the other outside it. The
// result is the coordinate along the line.
std::optional<Single> alongCrossing(Single w1, Single w2, Single lo, Single hi) {
    if (lo < w1 && w1 < hi && outside(w2, lo, hi)) return lo > w2 ? lo : hi;
    if (lo < w2 && w2 < hi && outside(w1, lo, hi)) return lo > w1 ? lo : hi;
    return std::nullopt;
}

std::optional<Point> crossingWith(const Span& e, Single x1, Single y1, Single x2, Single y2) {
    if (x1 == x2 && e.vertical()) {
        if (e.mnx != x1) return std::nullopt;
        if (auto y = alongCrossing(y1, y2, e.mny, e.mxy)) return Point{x1, *y};
        return std::nullopt;
    }
    if (y1 == y2 && e.horizontal()) {
        if (e.mny != y1) return std::nullopt;
        if (auto x = alongCrossing(x1, x2, e.mnx, e.mxx)) return Point{*x, y1};
        return std::nullopt;
    }
    // The wall meets the edge's line between its ends; the crossing must also
    // lie strictly inside the edge.
    if (e.vertical()) {
        if (!strictlyBetween(e.mnx, x1, x2)) return std::nullopt;
        const Single t = (e.mnx - x1) / (x2 - x1);
        const Single y = y1 + (y2 - y1) * t;
        if (e.mny < y && y < e.mxy) return Point{e.mnx, y};
        return std::nullopt;
    }
    if (e.horizontal()) {
        if (!strictlyBetween(e.mny, y1, y2)) return std::nullopt;
        const Single t = (e.mny - y1) / (y2 - y1);
        const Single x = x1 + (x2 - x1) * t;
        if (e.mnx < x && x < e.mxx) return Point{x, e.mny};
        return std::nullopt;
    }
    return std::nullopt;  // a slanting edge cuts no wall
}

// One unit before (towards the first end) and after the crossing c on one axis.
void splitAt(Single c, Single from, Single to, Single& before, Single& after) {
    after = from < to ? c + 1 : c - 1;
    before = from < to ? c - 1 : c + 1;
}

}  // namespace

vb::Value YchkLineTo(Single X1, Single Y1, Single X2, Single Y2, Single& X3, Single& Y3, Single& X4, Single& Y4) {
    const Shared& s = shared();
    const int storey = s.Kai;
    std::optional<Point> found;
    const int edges = s.YaneLineCnt(storey);
    if (edges >= 2) {
        X3 = 0;
        Y3 = 0;
        const auto& t = s.YaneLineTbl;
        for (int i = 1; i <= edges; ++i) {
            const vb::Integer type = t(storey, 7, i);
            if (type != YaneEdgeType::Height && type != YaneEdgeType::Break) continue;
            const Single ex1 = t(storey, 1, i), ey1 = t(storey, 2, i), ex2 = t(storey, 4, i), ey2 = t(storey, 5, i);
            const Span span{std::min(ex1, ex2), std::max(ex1, ex2), std::min(ey1, ey2), std::max(ey1, ey2)};
            if (auto c = crossingWith(span, X1, Y1, X2, Y2)) found = c;
        }
    }
    if (!found) {
        X3 = 0;
        Y3 = 0;
        return vb::Value(vb::Integer{0});
    }
    const Point c = *found;
    if (Y1 == Y2) {
        Y3 = c.y;
        Y4 = c.y;
        splitAt(c.x, X1, X2, X3, X4);
    } else if (X1 == X2) {
        X3 = c.x;
        X4 = c.x;
        splitAt(c.y, Y1, Y2, Y3, Y4);
    } else {
        splitAt(c.x, X1, X2, X3, X4);
        splitAt(c.y, Y1, Y2, Y3, Y4);
    }
    return vb::Value(vb::Integer{1});
}

vb::Value Hpxy(Single X1, Single Y1, Single X2, Single Y2, Single& XB1, Single& YB1, Single& XB2, Single& YB2) {
    const auto pull = [](Single a, Single b, Single& pa, Single& pb) {
        pa = a < b ? a + 6 : a - 6;
        pb = a < b ? b - 6 : b + 6;
    };
    if (X1 == X2) {
        XB1 = X1;
        XB2 = X1;
    } else {
        pull(X1, X2, XB1, XB2);
    }
    if (X1 != X2 && Y1 == Y2) {
        YB1 = Y1;
        YB2 = Y1;
    } else {
        pull(Y1, Y2, YB1, YB2);
    }
    return {};
}

}  // namespace roof
