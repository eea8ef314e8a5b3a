/*
 * Builds, combines and inverts 4x4 transforms for row vectors, with the images of the axes in rows
 * 0 to 2 and the origin in row 3. The functions here start from the identity and leave the last
 * column at 0, 0, 0, 1 for affine input. The point transforms and the inverse count on that and do
 * not read the column.
 */
#include "platform/rm/Matrix.h"

#include <cmath>

namespace rm {

Matrix::Matrix() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m_[r][c] = r == c ? 1.0 : 0.0;
}

Matrix Matrix::translation(Vector offset) {
    Matrix m;
    m.setOrigin(offset);
    return m;
}

Matrix Matrix::rotation(Vector axis, double theta) {
    Matrix m;
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    // A zero axis gives no turn, which also avoids dividing by zero below.
    if (len == 0.0) return m;
    const double x = axis.x / len, y = axis.y / len, z = axis.z / len;
    // For a quarter turn about +z, c = 0, s = 1 and t = 1, so row 0 becomes (0, 1, 0): the x axis
    // goes to y.
    const double c = std::cos(theta), s = std::sin(theta), t = 1.0 - c;
    // Row i is the image of unit axis i: e cos + (k x e) sin + k (k . e)(1 - cos).
    m.m_[0][0] = c + x * x * t;
    m.m_[0][1] = z * s + x * y * t;
    m.m_[0][2] = -y * s + x * z * t;
    m.m_[1][0] = -z * s + x * y * t;
    m.m_[1][1] = c + y * y * t;
    m.m_[1][2] = x * s + y * z * t;
    m.m_[2][0] = y * s + x * z * t;
    m.m_[2][1] = -x * s + y * z * t;
    m.m_[2][2] = c + z * z * t;
    return m;
}

Matrix Matrix::scaling(double sx, double sy, double sz) {
    Matrix m;
    m.m_[0][0] = sx;
    m.m_[1][1] = sy;
    m.m_[2][2] = sz;
    return m;
}

// The axes are stored as given, neither normalized nor squared up, so a caller wanting a pure
// rotation must pass unit axes at right angles.
Matrix Matrix::fromAxes(Vector xAxis, Vector yAxis, Vector zAxis, Vector origin) {
    Matrix m;
    m.setRow(0, xAxis);
    m.setRow(1, yAxis);
    m.setRow(2, zAxis);
    m.setRow(3, origin);
    return m;
}

Matrix Matrix::operator*(const Matrix& o) const {
    // The product goes into a separate matrix, so m = m * o never reads entries already
    // overwritten.
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += m_[i][k] * o.m_[k][j];
            r.m_[i][j] = s;
        }
    return r;
}

Vector Matrix::transformPoint(Vector p) const {
    return {static_cast<float>(p.x * m_[0][0] + p.y * m_[1][0] + p.z * m_[2][0] + m_[3][0]),
            static_cast<float>(p.x * m_[0][1] + p.y * m_[1][1] + p.z * m_[2][1] + m_[3][1]),
            static_cast<float>(p.x * m_[0][2] + p.y * m_[1][2] + p.z * m_[2][2] + m_[3][2])};
}

// Leaves out row 3, so a direction is turned and scaled but not shifted.
Vector Matrix::transformDirection(Vector d) const {
    return {static_cast<float>(d.x * m_[0][0] + d.y * m_[1][0] + d.z * m_[2][0]),
            static_cast<float>(d.x * m_[0][1] + d.y * m_[1][1] + d.z * m_[2][1]),
            static_cast<float>(d.x * m_[0][2] + d.y * m_[1][2] + d.z * m_[2][2])};
}

Matrix Matrix::inverse() const {
    const double(&a)[4][4] = m_;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix r;
    // r is still the identity here, and that is what a singular matrix returns.
    if (det == 0.0 || !std::isfinite(det)) return r;
    const double inv = 1.0 / det;
    r.m_[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m_[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m_[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m_[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m_[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m_[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m_[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m_[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m_[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Needs the finished 3x3 part, as the new origin is the old one negated and sent through it.
    // For a scale of 2 with origin x = 6 it is -(6 * 0.5) = -3, so 8 maps back to 8 * 0.5 - 3 = 1.
    for (int j = 0; j < 3; ++j)
        r.m_[3][j] = -(a[3][0] * r.m_[0][j] + a[3][1] * r.m_[1][j] + a[3][2] * r.m_[2][j]);
    return r;
}

// Narrows to float, so a row read and set again loses the extra precision of the double entries.
Vector Matrix::row(int i) const {
    return {static_cast<float>(m_[i][0]), static_cast<float>(m_[i][1]), static_cast<float>(m_[i][2])};
}

void Matrix::setRow(int i, Vector v) {
    m_[i][0] = v.x;
    m_[i][1] = v.y;
    m_[i][2] = v.z;
}

}  // namespace rm
