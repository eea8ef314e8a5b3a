#include "platform/rm/raster/TriangleSetup.h"

#include <algorithm>
#include <cmath>

namespace rm::raster {

namespace {

// The corners' attribute values in the planes' order.
struct CornerValues {
    float f[Attributes];
    explicit CornerValues(const ScreenVertex& v)
        : f{v.depth, v.r, v.g, v.b, v.a, v.invW, v.u * v.invW, v.v * v.invW} {}
};

struct PlaneMaker {
    double x0, y0, e1x, e1y, e2x, e2y, inverseDet, refX, refY;
    // Every plane in one pass, which the compiler makes a few wide operations.
    void make(Planes& p, const CornerValues& c0, const CornerValues& c1, const CornerValues& c2) const {
        const double ox = refX - x0, oy = refY - y0;
        for (int i = 0; i < Attributes; ++i) {
            const float f0 = c0.f[i];
            const double d1 = double(c1.f[i]) - f0, d2 = double(c2.f[i]) - f0;
            const double dfdx = (d1 * e2y - d2 * e1y) * inverseDet;
            const double dfdy = (d2 * e1x - d1 * e2x) * inverseDet;
            p.base[i] = static_cast<float>(f0 + dfdx * ox + dfdy * oy);
            p.dx[i] = static_cast<float>(dfdx);
            p.dy[i] = static_cast<float>(dfdy);
        }
    }
};

// Rounded half away from zero, like llround but without the library call: a
// float times 256 is exact in a double, so adding the half is exact too.
std::int64_t toSubPixels(float v) {
    const double x = double(v) * SubPixels;
    return static_cast<std::int64_t>(x + std::copysign(0.5, x));
}

// The least and the most of three, pairwise from the left: the very element
// the initializer-list forms pick, ties and non-numbers included, but as
// selects rather than as branches that guess wrong.
template <typename T>
T least(T a, T b, T c) {
    return std::min(std::min(a, b), c);
}
template <typename T>
T most(T a, T b, T c) {
    return std::max(std::max(a, b), c);
}

// The first steps of a set-up: the corners in fixed point, the area (twice,
// in fixed point squared) and the box; false as setupTriangle.
struct Placed {
    std::int64_t X[3], Y[3];
    std::int64_t area2;
};
bool place(const ScreenVertex* const (&v)[3], const Rect& clip, Placed& p, TriangleBounds& box) {
    std::int64_t* const X = p.X;
    std::int64_t* const Y = p.Y;
    for (int i = 0; i < 3; ++i) {
        // Clipping keeps corners on the device; far beyond it the edge functions would overflow.
        if (!(std::fabs(v[i]->x) < 4e6f) || !(std::fabs(v[i]->y) < 4e6f)) return false;
        X[i] = toSubPixels(v[i]->x);
        Y[i] = toSubPixels(v[i]->y);
    }
    p.area2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (p.area2 <= 0) return false;  // turned away, or no area

    const std::int64_t minXs = least(X[0], X[1], X[2]), maxXs = most(X[0], X[1], X[2]);
    const std::int64_t minYs = least(Y[0], Y[1], Y[2]), maxYs = most(Y[0], Y[1], Y[2]);
    // The pixels whose centres (i + 0.5) lie within the corners' extent: a
    // triangle between two rows or columns of centres covers none.
    const std::int64_t half = SubPixels / 2;
    const auto firstCentre = [](std::int64_t v) { return (v - half + SubPixels - 1) >> SubPixelBits; };
    const auto lastCentre = [](std::int64_t v) { return (v - half) >> SubPixelBits; };
    box.minX = static_cast<int>(std::max<std::int64_t>(clip.x0, firstCentre(minXs)));
    box.maxX = static_cast<int>(std::min<std::int64_t>(clip.x1 - 1, lastCentre(maxXs)));
    box.minY = static_cast<int>(std::max<std::int64_t>(clip.y0, firstCentre(minYs)));
    box.maxY = static_cast<int>(std::min<std::int64_t>(clip.y1 - 1, lastCentre(maxYs)));
    box.nearest = most(v[0]->depth, v[1]->depth, v[2]->depth);
    return box.minX <= box.maxX && box.minY <= box.maxY;
}

}  // namespace

bool frameTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   TriangleBounds& out) {
    const ScreenVertex* const v[3] = {&v0, &v1, &v2};
    Placed p;
    return place(v, clip, p, out);
}

bool setupTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   SetupTriangle& t) {
    const ScreenVertex* const v[3] = {&v0, &v1, &v2};
    Placed placed;
    TriangleBounds box;
    if (!place(v, clip, placed, box)) return false;
    const std::int64_t* const X = placed.X;
    const std::int64_t* const Y = placed.Y;
    const std::int64_t area2 = placed.area2, half = SubPixels / 2;
    t.minX = box.minX;
    t.minY = box.minY;
    t.maxX = box.maxX;
    t.maxY = box.maxY;
    t.nearest = box.nearest;

    for (int e = 0; e < 3; ++e) {
        const int i = e, j = (e + 1) % 3;
        const std::int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
        t.A[e] = -dy * SubPixels;
        t.B[e] = dx * SubPixels;
        t.C[e] = dx * (half - Y[i]) - dy * (half - X[i]);
        // Worked out without branches: which edges are top or left is as good as random.
        const bool topLeft = (dy < 0) | ((dy == 0) & (dx > 0));
        t.C[e] -= !topLeft;
    }

    PlaneMaker pm;
    const double s = 1.0 / SubPixels;
    pm.x0 = X[0] * s;
    pm.y0 = Y[0] * s;
    pm.e1x = (X[1] - X[0]) * s;
    pm.e1y = (Y[1] - Y[0]) * s;
    pm.e2x = (X[2] - X[0]) * s;
    pm.e2y = (Y[2] - Y[0]) * s;
    pm.inverseDet = 1.0 / (double(area2) * s * s);
    pm.refX = t.minX + 0.5;
    pm.refY = t.minY + 0.5;
    pm.make(t.planes, CornerValues(v0), CornerValues(v1), CornerValues(v2));
    t.farthest = least(v0.depth, v1.depth, v2.depth);
    return true;
}

}  // namespace rm::raster
