#include "elements/RoomTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/Codes.h"
#include "shell/RoomIndex.h"
#include "shell/Shared.h"

namespace {

using vb::Integer;

bool findable(Integer kind) {
    if (kind == HeyaKind::GlFloor || kind == HeyaKind::Void || kind == HeyaKind::OpenFloor) return false;
    if (std::abs(kind) >= HeyaKind::StepSlabAbove) return false;
    return kind >= 1;
}

bool strictlyBetween(float v, float a, float b) { return std::min(a, b) < v && v < std::max(a, b); }

// Twice the signed area of (a, b, p), in double precision so that its sign
// holds even for a point a hair's breadth from a side.
double cross(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Strictly inside, whichever way round the corners run; a point on a side is outside.
bool insideTriangle(float x, float y, float x1, float y1, float x2, float y2, float x3, float y3) {
    if (!(std::min({x1, x2, x3}) < x && x < std::max({x1, x2, x3}))) return false;
    if (!(std::min({y1, y2, y3}) < y && y < std::max({y1, y2, y3}))) return false;
    const double c1 = cross(x1, y1, x2, y2, x, y);
    const double c2 = cross(x2, y2, x3, y3, x, y);
    const double c3 = cross(x3, y3, x1, y1, x, y);
    return (c1 > 0 && c2 > 0 && c3 > 0) || (c1 < 0 && c2 < 0 && c3 < 0);
}

// Room n of storey kai when it can be found and holds the point strictly inside.
bool holds(const Shared& s, int kai, int n, float xc1, float yc1) {
    const auto& t = s.HeyaTbl;
    if (!findable(t(5, kai, n))) return false;
    // Corners in room-test units: x / 10 and -(y / 10).
    const auto cx = [&](int field) { return t(field, kai, n) / 10.0f; };
    const auto cy = [&](int field) { return -(t(field, kai, n) / 10.0f); };
    const float x1 = cx(1), y1 = cy(2), x2 = cx(3), y2 = cy(4);
    return HeyaShape::isTriangle(t(8, kai, n)) ? insideTriangle(xc1, yc1, x1, y1, x2, y2, cx(6), cy(7))
                                               : strictlyBetween(xc1, x1, x2) && strictlyBetween(yc1, y1, y2);
}

}  // namespace

Integer HYchk(float xc1, float yc1) {
    const Shared& s = shared();
    const int kai = s.Kai;
    const int last = s.HeyaCnt(kai) - 1;
    for (int n = 1; n <= last; ++n)
        if (holds(s, kai, n, xc1, yc1)) return s.HeyaTbl(5, kai, n);
    return 0;
}

Integer HYchk(RoomIndex& rooms, float xc1, float yc1) {
    const Shared& s = shared();
    const int kai = s.Kai;
    // A count past the table: the plain walk meets the subscript error where it did.
    if (s.HeyaCnt(kai) - 1 > s.HeyaTbl.upper(2)) return HYchk(xc1, yc1);
    for (int n : rooms.candidates(s, kai, xc1, yc1))
        if (holds(s, kai, n, xc1, yc1)) return s.HeyaTbl(5, kai, n);
    return 0;
}

Integer HYchkS(float xG0, float yG0, float XG1, float YG1) {
    if (xG0 == XG1) return yG0 < YG1 ? 90 : 270;
    if (yG0 == YG1) return xG0 < XG1 ? 0 : 180;
    const float t = (YG1 - yG0) / (XG1 - xG0);
    const float pi = 3.14159f;
    const Integer d = vb::cint(std::atan(static_cast<double>(t)) / pi * 180);
    if (xG0 >= XG1) return static_cast<Integer>(d + 180);
    if (YG1 < yG0) return static_cast<Integer>(d + 360);
    return d;
}
