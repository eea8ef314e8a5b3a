/*
 * Turns are built from an axis or a matrix, blended by slerp and handed back as matrices. What
 * fromMatrix, toMatrix and slerp work out goes through normalizedQ, so rounding does not build up
 * over repeated blends. The two matrix conversions swap row and column alike; changing that in one
 * alone would make a round trip reverse the turn.
 */
#include "platform/rm/Quaternion.h"

#include <cmath>

namespace rm {

namespace {

Quaternion normalizedQ(Quaternion q) {
    const double len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // A zero quaternion cannot be scaled to unit length; {} takes the member defaults, which are
    // the identity.
    if (len == 0.0) return {};
    return {q.w / len, q.x / len, q.y / len, q.z / len};
}

}  // namespace

Quaternion Quaternion::fromAxisAngle(Vector axis, double theta) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len == 0.0) return {};
    const double s = std::sin(theta / 2) / len;
    return {std::cos(theta / 2), axis.x * s, axis.y * s, axis.z * s};
}

// Matrix row i is the image of axis i, so element (r, c) of the usual column
// form is at(c, r) here.
Quaternion Quaternion::fromMatrix(const Matrix& m) {
    auto r = [&](int row, int col) { return m.at(col, row); };
    const double trace = r(0, 0) + r(1, 1) + r(2, 2);
    Quaternion q;
    // The branches keep the root well above zero, since s is four times the component it yields
    // and the others are divided by it. A half turn about x has diagonal 1, -1, -1 and trace -1,
    // so the next branch gives s = 4, x = 1, w = 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        q = {s / 4, (r(2, 1) - r(1, 2)) / s, (r(0, 2) - r(2, 0)) / s, (r(1, 0) - r(0, 1)) / s};
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const double s = std::sqrt(1.0 + r(0, 0) - r(1, 1) - r(2, 2)) * 2;
        q = {(r(2, 1) - r(1, 2)) / s, s / 4, (r(0, 1) + r(1, 0)) / s, (r(0, 2) + r(2, 0)) / s};
    } else if (r(1, 1) > r(2, 2)) {
        const double s = std::sqrt(1.0 + r(1, 1) - r(0, 0) - r(2, 2)) * 2;
        q = {(r(0, 2) - r(2, 0)) / s, (r(0, 1) + r(1, 0)) / s, s / 4, (r(1, 2) + r(2, 1)) / s};
    } else {
        const double s = std::sqrt(1.0 + r(2, 2) - r(0, 0) - r(1, 1)) * 2;
        q = {(r(1, 0) - r(0, 1)) / s, (r(0, 2) + r(2, 0)) / s, (r(1, 2) + r(2, 1)) / s, s / 4};
    }
    return normalizedQ(q);
}

Matrix Quaternion::toMatrix() const {
    const Quaternion q = normalizedQ(*this);
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix m;
    // Column form (r, c) stored at (c, r).
    m.at(0, 0) = 1 - 2 * (yy + zz);
    m.at(1, 0) = 2 * (xy - wz);
    m.at(2, 0) = 2 * (xz + wy);
    m.at(0, 1) = 2 * (xy + wz);
    m.at(1, 1) = 1 - 2 * (xx + zz);
    m.at(2, 1) = 2 * (yz - wx);
    m.at(0, 2) = 2 * (xz - wy);
    m.at(1, 2) = 2 * (yz + wx);
    m.at(2, 2) = 1 - 2 * (xx + yy);
    return m;
}

Quaternion slerp(const Quaternion& a, const Quaternion& bIn, double f) {
    Quaternion b = bIn;
    double c = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (c < 0.0) {  // the same turn the shorter way round
        b = {-b.w, -b.x, -b.y, -b.z};
        c = -c;
    }
    double ka = 1.0 - f, kb = f;
    // Nearly equal turns keep the linear weights: sin(angle) would be close to zero, and a c
    // rounded above 1 would make acos return NaN. With c = 0.7071 the angle is 45 degrees, and f =
    // 0.5 weights both by 0.5412.
    if (c < 0.9995) {
        const double angle = std::acos(c);
        const double s = std::sin(angle);
        ka = std::sin((1.0 - f) * angle) / s;
        kb = std::sin(f * angle) / s;
    }
    return normalizedQ({ka * a.w + kb * b.w, ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z});
}

}  // namespace rm
