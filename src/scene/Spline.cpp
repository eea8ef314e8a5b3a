/*
 * Turns a flat list of x, y pairs into evenly spaced points on a smooth closed-style curve. The
 * curve is parametrised by the summed straight-line distance between points, so x and y become two
 * independent functions of that distance. MakeSplineTable must fill the coefficients of each
 * function before EvalSpline can sample it, and both calls must get the same knots and the same
 * last index.
 */
#include <cmath>

#include "platform/vb/Integer.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

namespace {

// Single-precision division; a zero divisor is the division error.
float quotient(float a, float b) {
    if (b == 0.0f) scene::err::raise(vb::err::DivisionByZero);
    return a / b;
}

}  // namespace

vb::Value Dx7D3drmSupport::Spline(const vb::Value& aData, vb::Integer n) {
    const vb::Value::Array& points = aData.array();
    const vb::Integer ub = vb::checked16(static_cast<long long>(points.size()) - 1);
    // The number of whole pairs; an odd trailing value is dropped, so 5 values give ub = 4 and P =
    // 2.
    const std::int32_t P = (ub + 1) / 2;

    SingleList X{{0, P}}, Y{{0, P}}, T{{0, P}}, zX{{0, P}}, zY{{0, P}};
    for (std::int32_t i = 0; i < P; ++i) {
        X(i) = static_cast<float>(points[static_cast<std::size_t>(2 * i)].toDouble());
        Y(i) = static_cast<float>(points[static_cast<std::size_t>(2 * i + 1)].toDouble());
    }
    T(0) = 0.0f;
    for (std::int32_t k = 1; k < P; ++k) {
        const float dx = X(k) - X(k - 1);
        const float dy = Y(k) - Y(k - 1);
        // The sum under the root is formed in double and rounded to single once. Two equal
        // neighbouring points give equal knots, which MakeSplineTable reports as a division by
        // zero.
        T(k) = T(k - 1) + static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    }
    const std::int32_t m = n < 2 ? 2 : n;
    // At least two samples are taken, so m - 1 is never zero; the first sample lies at distance 0
    // and the last at the full length.
    const float step = T(P - 1) / static_cast<float>(m - 1);
    MakeSplineTable(T, X, zX, P - 1);
    MakeSplineTable(T, Y, zY, P - 1);

    vb::Value::Array samples(static_cast<std::size_t>(2 * m));
    for (std::int32_t l = 0; l < m; ++l) {
        const float t = static_cast<float>(l) * step;
        samples[static_cast<std::size_t>(2 * l)] = vb::Value(EvalSpline(T, X, zX, P - 1, t));
        samples[static_cast<std::size_t>(2 * l + 1)] = vb::Value(EvalSpline(T, Y, zY, P - 1, t));
    }
    return vb::Value(std::move(samples));
}

// A periodic cubic spline through (x(i), y(i)), i = 0 .. n: z becomes the
// second derivatives at the knots divided by 6. Each step uses the values the
// steps before it left.
void Dx7D3drmSupport::MakeSplineTable(const SingleList& x, const SingleList& y, SingleList& z, std::int32_t n) {
    SingleList h{{0, n}}, w{{0, n}}, u{{0, n}};
    for (std::int32_t i = 0; i < n; ++i) {
        h(i) = x(i + 1) - x(i);
        w(i) = quotient(y(i + 1) - y(i), h(i));
    }
    // The slope after the last knot is the slope of the first segment, which makes the curve leave
    // the end as it enters the start.
    w(n) = w(0);
    for (std::int32_t i = 1; i < n; ++i) u(i) = 2.0f * (x(i + 1) - x(i - 1));
    u(n) = 2.0f * (h(0) + h(n - 1));
    for (std::int32_t i = 1; i <= n; ++i) z(i) = w(i) - w(i - 1);
    // The slopes in w are used up by now, so w is reused as the column that ties each row to the
    // shared unknown z(0) = z(n).
    w(1) = h(0);
    w(n - 1) = h(n - 1);
    w(n) = u(n);
    for (std::int32_t i = 2; i <= n - 2; ++i) w(i) = 0.0f;
    for (std::int32_t i = 1; i < n; ++i) {
        const float t = quotient(h(i), u(i));
        z(i + 1) = z(i + 1) - t * z(i);
        u(i + 1) = u(i + 1) - t * h(i);
        w(i + 1) = w(i + 1) - t * w(i);
    }
    w(0) = w(n);
    z(0) = z(n);
    // Back substitution runs down to row 0, a copy of row n, until only the shared unknown is left
    // there; the last loop then puts it into the other rows.
    for (std::int32_t i = n - 2; i >= 0; --i) {
        const float t = quotient(h(i), u(i + 1));
        z(i) = z(i) - t * z(i + 1);
        w(i) = w(i) - t * w(i + 1);
    }
    const float t = quotient(z(0), w(0));
    z(0) = t;
    z(n) = t;
    for (std::int32_t i = 1; i < n; ++i) z(i) = quotient(z(i) - t * w(i), u(i));
}

float Dx7D3drmSupport::EvalSpline(const SingleList& x, const SingleList& y, const SingleList& z, std::int32_t n,
                                  float t) {
    std::int32_t i = 0;
    std::int32_t j = n;
    // Finds the first knot not below t, then steps back to the segment's start. With knots 0, 3, 7
    // and t = 5 the search ends at 2, giving segment 1 and e = 2. A t past the last knot continues
    // the last segment.
    while (i < j) {
        const std::int32_t k = (i + j) / 2;
        if (x(k) < t)
            i = k + 1;
        else
            j = k;
    }
    if (i > 0) --i;
    const float h = x(i + 1) - x(i);
    const float e = t - x(i);
    // A cubic in e, nested to save powers: e = 0 gives y(i) and e = h gives y(i + 1).
    return (((quotient((z(i + 1) - z(i)) * e, h) + 3.0f * z(i)) * e +
             (quotient(y(i + 1) - y(i), h) - (2.0f * z(i) + z(i + 1)) * h)) *
            e) +
           y(i);
}
