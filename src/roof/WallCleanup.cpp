#include "roof/WallCleanup.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

using vb::Integer;

struct End {
    long long x, y;
    friend bool operator==(const End&, const End&) = default;
};

End firstEnd(int storey, int i) { return {shared().KabeTbl(1, storey, i), shared().KabeTbl(2, storey, i)}; }
End secondEnd(int storey, int i) { return {shared().KabeTbl(3, storey, i), shared().KabeTbl(4, storey, i)}; }

void setEnd(int storey, int i, int xField, const End& e) {
    shared().KabeTbl(xField, storey, i) = static_cast<Integer>(e.x);
    shared().KabeTbl(xField + 1, storey, i) = static_cast<Integer>(e.y);
}

// Runs `visit` for every wall record of every storey, with Kai and ElmNo as
// the loop variables, which they remain after the run.
void forEveryWall(const std::function<void(int storey, int i)>& visit) {
    Shared& s = shared();
    const Integer storeys = s.KaiTaka(9);
    for (s.Kai = 1; s.Kai <= storeys; s.Kai = vb::add16(s.Kai, 1)) {
        const Integer last = vb::sub16(s.KabeCnt(s.Kai), 1);
        for (s.ElmNo = 1; s.ElmNo <= last; s.ElmNo = vb::add16(s.ElmNo, 1)) visit(s.Kai, s.ElmNo);
    }
}

bool isOpeningRecord(int storey, int j) { return KabeKind::isOpening(KabeKind::of(shared().KabeTbl(5, storey, j))); }

// Opening j may absorb record i only when i lies on j's line and continues it
// beyond the shared end `at`, away from j's other end `other`.
bool extendsBeyond(const End& at, const End& other, const End& far) {
    const long long ax = other.x - at.x, ay = other.y - at.y;
    const long long bx = far.x - at.x, by = far.y - at.y;
    return ax * by - ay * bx == 0 && ax * bx + ay * by < 0;
}

// Extends opening j over record i when they share an end; true when it did.
bool absorb(int storey, int j, int i) {
    const End i1 = firstEnd(storey, i), i2 = secondEnd(storey, i);
    const End j1 = firstEnd(storey, j), j2 = secondEnd(storey, j);
    struct Case {
        End jEnd, iEnd, jOther, iFar;
        int jField;
    };
    const Case cases[] = {{j1, i1, j2, i2, 1}, {j2, i1, j1, i2, 3}, {j1, i2, j2, i1, 1}, {j2, i2, j1, i1, 3}};
    for (const Case& c : cases) {
        if (!(c.jEnd == c.iEnd)) continue;
        if (!extendsBeyond(c.jEnd, c.jOther, c.iFar)) return false;
        setEnd(storey, j, c.jField, c.iFar);
        return true;
    }
    return false;
}

// Spans of openings by the line they lie on, each line's spans sorted by their
// lower end with the highest upper end so far, so that asking whether a point
// lies strictly inside one of them takes a search, not a walk through all.
class SpansByLine {
public:
    void add(long long line, long long a, long long b) { lines_[line].push_back({std::min(a, b), std::max(a, b)}); }
    void sort() {
        for (auto& [line, spans] : lines_) {
            std::sort(spans.begin(), spans.end());
            for (std::size_t k = 1; k < spans.size(); ++k) spans[k].reach = std::max(spans[k].reach, spans[k - 1].reach);
        }
    }
    bool holdsStrictly(long long line, long long v) const {
        const auto at = lines_.find(line);
        if (at == lines_.end()) return false;
        const std::vector<Span>& spans = at->second;
        // The spans that begin below v; one of them reaches beyond v when the highest does.
        const auto end = std::partition_point(spans.begin(), spans.end(), [v](const Span& sp) { return sp.low < v; });
        return end != spans.begin() && std::prev(end)->reach > v;
    }

private:
    struct Span {
        long long low, reach;
        friend auto operator<=>(const Span&, const Span&) = default;
    };
    std::map<long long, std::vector<Span>> lines_;
};

// The openings of a storey that run along y (by their x) and along x (by their y).
struct OpeningLines {
    SpansByLine alongY, alongX;
};

OpeningLines openingLines(int storey) {
    OpeningLines o;
    const Integer last = vb::sub16(shared().KabeCnt(storey), 1);
    for (int j = 1; j <= last; ++j) {
        if (!isOpeningRecord(storey, j)) continue;
        const End j1 = firstEnd(storey, j), j2 = secondEnd(storey, j);
        if (j1.x == j2.x)
            o.alongY.add(j1.x, j1.y, j2.y);
        else if (j1.y == j2.y)
            o.alongX.add(j1.y, j1.x, j2.x);
    }
    o.alongY.sort();
    o.alongX.sort();
    return o;
}

}  // namespace

void mergeLowFloorOpenings() {
    Shared& s = shared();
    forEveryWall([&](int storey, int i) {
        if (FitCode::of(s.KabeTbl(6, storey, i)) != FitCode::LowFloorOpening) return;
        const Integer last = vb::sub16(s.KabeCnt(storey), 1);
        for (int j = 1; j <= last; ++j) {
            if (j == i || !isOpeningRecord(storey, j)) continue;
            if (FitCode::of(s.KabeTbl(6, storey, j)) <= FitCode::InteriorLast || s.KabeTbl(7, storey, j) <= 0) continue;
            if (absorb(storey, j, i)) {
                s.KabeTbl(5, storey, i) = 0;
                return;
            }
        }
    });
}

void removePostsInOpenings() {
    Shared& s = shared();
    int indexed = 0;
    OpeningLines openings;
    forEveryWall([&](int storey, int i) {
        if (KabeKind::of(s.KabeTbl(5, storey, i)) != KabeKind::Post) return;
        // Posts are no openings, so a storey's openings stay as they are while its posts go.
        if (indexed != storey) {
            openings = openingLines(storey);
            indexed = storey;
        }
        const End p = firstEnd(storey, i);
        if (openings.alongY.holdsStrictly(p.x, p.y) || openings.alongX.holdsStrictly(p.y, p.x))
            s.KabeTbl(5, storey, i) = 0;
    });
}

}  // namespace roof
