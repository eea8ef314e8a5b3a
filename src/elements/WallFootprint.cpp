/*
 * Classifies a wall line by exact comparison of its ends and derives the four corners of its plan
 * from that. Sloped walls also pass their heights through spreadSlope, which relies on the same
 * classification. outlineValue flattens corners into a plain list of numbers.
 */
#include "elements/WallFootprint.h"

#include <algorithm>
#include <cmath>

namespace elements {

LineForm lineForm(float X1, float X2, float Y1, float Y2) {
    if (X1 == X2 && Y1 == Y2) return LineForm::EqualEnds;
    if (X1 == X2) return LineForm::AlongZ;
    if (Y1 == Y2) return LineForm::AlongX;
    return LineForm::Oblique;
}

Footprint wallFootprint(float X1, float X2, float Y1, float Y2, float t) {
    switch (lineForm(X1, X2, Y1, Y2)) {
    case LineForm::EqualEnds:
        return {{{-t, -t}, {-t, t}, {t, t}, {t, -t}}};
    case LineForm::AlongZ: {
        // The origin lies at Y2, so both drawing directions give zlo below zhi: Y1 = 10, Y2 = 4, t
        // = 0.5 give -0.5 and 6.5.
        const float zlo = std::min(Y1, Y2) - Y2 - t;
        const float zhi = std::max(Y1, Y2) - Y2 + t;
        return {{{-t, zlo}, {-t, zhi}, {t, zhi}, {t, zlo}}};
    }
    case LineForm::AlongX: {
        const float xlo = std::min(X1, X2) - X1 - t;
        const float xhi = std::max(X1, X2) - X1 + t;
        return {{{xlo, t}, {xhi, t}, {xhi, -t}, {xlo, -t}}};
    }
    case LineForm::Oblique:
        break;
    }
    const double sx = 0, sz = double(Y1) - Y2;  // first end
    const double ex = double(X2) - X1, ez = 0;  // second end
    const double dx0 = std::fabs(double(X1) - X2), dz0 = std::fabs(double(Y1) - Y2);
    // Not zero, since equal ends have returned above. For (0, 0)-(3, 4) the local ends are (0, -4)
    // and (3, 0) and the length is 5; t = 1 then puts C1 at (-0.8, -3.4).
    const double length = std::sqrt(dx0 * dx0 + dz0 * dz0);
    const double dx = (ex - sx) / length, dz = (ez - sz) / length;
    const double nx = -dz * t, nz = dx * t;  // a quarter turn counter-clockwise
    const auto at = [](double x, double z) { return Point2{static_cast<float>(x), static_cast<float>(z)}; };
    return {at(sx + nx, sz + nz), at(ex + nx, ez + nz), at(ex - nx, ez - nz), at(sx - nx, sz - nz)};
}

void spreadSlope(float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT) {
    if (h1 == h2) return;
    float r = 0;
    const LineForm form = lineForm(X1, X2, Y1, Y2);
    if (form == LineForm::AlongZ) r = AT / std::fabs(Y2 - Y1);
    if (form == LineForm::AlongX) r = AT / std::fabs(X2 - X1);
    // r is still 0 for oblique lines and equal ends; the others pass only when longer than ten
    // times AT. AT = 0.5 on a length of 8 gives 0.0625, so each end moves by 0.375.
    if (r == 0 || !(r < 0.1)) return;
    r = 6 * r;
    if (std::fabs(h1 - h2) <= 2) return;
    float& higher = h1 > h2 ? h1 : h2;
    float& lower = h1 > h2 ? h2 : h1;
    higher += r;
    // The lower end may come down to the base, never below it.
    lower = std::max(lower - r, std::min(lower, 0.0f));
}

vb::Value outlineValue(const std::array<Point2, 4>& points) {
    vb::Value::Array xz;
    for (const Point2& p : points) {
        xz.emplace_back(p.x);
        xz.emplace_back(p.z);
    }
    return vb::Value(std::move(xz));
}

}  // namespace elements
