#include "roof/WallCleanup.h"

#include <functional>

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
    const auto strictlyBetween = [](long long v, long long a, long long b) {
        return (a < v && v < b) || (b < v && v < a);
    };
    forEveryWall([&](int storey, int i) {
        if (KabeKind::of(s.KabeTbl(5, storey, i)) != KabeKind::Post) return;
        const End p = firstEnd(storey, i);
        const Integer last = vb::sub16(s.KabeCnt(storey), 1);
        for (int j = 1; j <= last; ++j) {
            if (j == i || !isOpeningRecord(storey, j)) continue;
            const End j1 = firstEnd(storey, j), j2 = secondEnd(storey, j);
            bool inside = false;
            if (j1.x == j2.x) {
                inside = j1.x == p.x && strictlyBetween(p.y, j1.y, j2.y);
            } else if (j1.y == j2.y) {
                inside = j1.y == p.y && strictlyBetween(p.x, j1.x, j2.x);
            }
            if (inside) {
                s.KabeTbl(5, storey, i) = 0;
                return;
            }
        }
    });
}

}  // namespace roof
