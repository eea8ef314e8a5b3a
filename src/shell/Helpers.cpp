#include "shell/Helpers.h"

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

#include "platform/vb/RecordFile.h"
#include "shell/Codes.h"
#include "shell/Shared.h"
#include "shell/WallEnds.h"

void SwapInt(vb::Integer& a, vb::Integer& b) { std::swap(a, b); }
void SwapVar(vb::Value& a, vb::Value& b) { std::swap(a, b); }

namespace {

// Moves the two ends of one coordinate towards each other by `by`.
void pullTogether(double& a, double& b, double by) {
    if (a < b) {
        a += by;
        b -= by;
    } else {
        a -= by;
        b += by;
    }
}

}  // namespace

namespace {

// LineCut with the test for a wall end given: `ends(ex1, ey1, ex2, ey2,
// keepFirst, keepSecond)` marks which of the segment's original ends lies on a
// wall end.
template <typename Ends>
void lineCut(vb::Single& x1, vb::Single& y1, vb::Single& x2, vb::Single& y2, vb::Single d, Ends ends) {
    const vb::Single ex1 = x1, ey1 = y1, ex2 = x2, ey2 = y2;
    if (x1 == x2 && y1 == y2) return;

    double ax = x1, ay = y1, bx = x2, by = y2;
    if (ax == bx) {
        pullTogether(ay, by, d);
    } else if (ay == by) {
        pullTogether(ax, bx, d);
    } else {
        const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
        pullTogether(ax, bx, d * std::fabs(bx - ax) / length);
        pullTogether(ay, by, d * std::fabs(by - ay) / length);
    }
    x1 = static_cast<vb::Single>(ax);
    y1 = static_cast<vb::Single>(ay);
    x2 = static_cast<vb::Single>(bx);
    y2 = static_cast<vb::Single>(by);

    bool keepFirst = false, keepSecond = false;
    ends(ex1, ey1, ex2, ey2, keepFirst, keepSecond);
    if (!keepFirst) {
        x1 = ex1;
        y1 = ey1;
    }
    if (!keepSecond) {
        x2 = ex2;
        y2 = ey2;
    }
}

}  // namespace

// Which of the segment's ends lies on an end of a wall of the current storey,
// walking the walls until both are found.
static void walkWallEnds(vb::Single ex1, vb::Single ey1, vb::Single ex2, vb::Single ey2, bool& keepFirst, bool& keepSecond) {
    const Shared& s = shared();
    const int kai = s.Kai;
    const auto isAt = [](vb::Single x, vb::Single y, vb::Single wx, vb::Single wy) { return x == wx && y == wy; };
    // The wall ends in the segment's own precision: a tenth such as 123.4 has
    // no exact binary form, and a wider copy of it would never match.
    const auto tenth = [&](int field, int v) { return vb::Single(s.KabeTbl(field, kai, v) / 10.0f); };
    for (int v = 1; v <= s.KabeCnt(kai) - 1 && !(keepFirst && keepSecond); ++v) {
        if (KabeKind::of(s.KabeTbl(5, kai, v)) != KabeKind::Wall) continue;
        const vb::Single wx1 = tenth(1, v), wy1 = -tenth(2, v);
        const vb::Single wx2 = tenth(3, v), wy2 = -tenth(4, v);
        if (isAt(ex1, ey1, wx1, wy1) || isAt(ex1, ey1, wx2, wy2)) keepFirst = true;
        if (isAt(ex2, ey2, wx1, wy1) || isAt(ex2, ey2, wx2, wy2)) keepSecond = true;
    }
}

void LineCut(vb::Single& x1, vb::Single& y1, vb::Single& x2, vb::Single& y2, vb::Single d) {
    lineCut(x1, y1, x2, y2, d, walkWallEnds);
}

void LineCut(WallEnds& wallEnds, vb::Single& x1, vb::Single& y1, vb::Single& x2, vb::Single& y2, vb::Single d) {
    lineCut(x1, y1, x2, y2, d, [&](vb::Single ex1, vb::Single ey1, vb::Single ex2, vb::Single ey2, bool& keepFirst,
                                   bool& keepSecond) {
        const Shared& s = shared();
        // A count past the table: the walk meets the subscript error where it did.
        if (s.KabeCnt(s.Kai) - 1 > s.KabeTbl.upper(2)) return walkWallEnds(ex1, ey1, ex2, ey2, keepFirst, keepSecond);
        keepFirst = wallEnds.isWallEnd(s, s.Kai, ex1, ey1);
        keepSecond = wallEnds.isWallEnd(s, s.Kai, ex2, ey2);
    });
}

int FileChk(const std::string& path) {
    if (!vb::RecordFile::isRegularFile(path)) return 0;
    // Opened and closed at once: no stream, since builds ask this for every textured piece.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    ::close(fd);
    return 1;
}
