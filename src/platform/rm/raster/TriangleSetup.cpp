/*
 * Turns three screen corners into the edge functions and attribute planes of the inner loop.
 * framing::place first snaps the corners to 1/256 pixel and rejects what cannot be drawn, in which
 * case the output stays untouched. Edges and planes are then both built from the snapped corners,
 * so coverage and shading agree on where the triangle lies. The texture and the two drawing flags
 * are not set here.
 */
#include "platform/rm/raster/TriangleSetup.h"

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
            // Cramer's rule, solving d = dfdx * ex + dfdy * ey for the two edges that leave corner
            // 0.
            const double dfdx = (d1 * e2y - d2 * e1y) * inverseDet;
            const double dfdy = (d2 * e1x - d1 * e2x) * inverseDet;
            p.base[i] = static_cast<float>(f0 + dfdx * ox + dfdy * oy);
            p.dx[i] = static_cast<float>(dfdx);
            p.dy[i] = static_cast<float>(dfdy);
        }
    }
};

}  // namespace

bool setupTriangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Rect& clip,
                   SetupTriangle& t) {
    framing::Placed placed;
    TriangleBounds box;
    if (!framing::place(v0, v1, v2, clip, placed, box)) return false;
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
        // An edge along y = 0.5 gives E = 0 across row 0: run rightwards it is a top edge and
        // keeps the row; run leftwards C drops to -1 and the row is left out.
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
    // place lets through only a positive area2, so this never divides by zero.
    pm.inverseDet = 1.0 / (double(area2) * s * s);
    pm.refX = t.minX + 0.5;
    pm.refY = t.minY + 0.5;
    pm.make(t.planes, CornerValues(v0), CornerValues(v1), CornerValues(v2));
    t.farthest = framing::least(v0.depth, v1.depth, v2.depth);
    return true;
}

}  // namespace rm::raster
