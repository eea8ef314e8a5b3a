#pragma once

// Matrix: an affine transform in double precision, as the frames keep them.
//   identity, translation, rotation (axis, angle), scaling, fromAxes
//   a * b            first a, then b (row vectors: p' = p * M)
//   transformPoint, transformDirection, inverse, axis and origin rows
//
// Rotation sense: a positive angle turns clockwise as seen from the tip of the
// axis looking towards the origin (left-handed world). About +y, the point
// (1, 0, 0) turned by +90 degrees goes to (0, 0, -1).

#include "platform/rm/core/Vector.h"

namespace rm {

class Matrix {
public:
    // Identity.
    Matrix();

    static Matrix identity() { return Matrix(); }
    static Matrix translation(Vector offset);
    // Turning by theta radians about an axis through the origin (any length, not zero).
    static Matrix rotation(Vector axis, double theta);
    static Matrix scaling(double sx, double sy, double sz);
    // The frame whose x, y, z axes and origin, in the outer coordinates, are given.
    static Matrix fromAxes(Vector xAxis, Vector yAxis, Vector zAxis, Vector origin);

    // First this, then other.
    Matrix operator*(const Matrix& other) const;

    Vector transformPoint(Vector p) const;
    Vector transformDirection(Vector d) const;
    // The inverse of an affine transform; a singular one gives the identity.
    Matrix inverse() const;

    // Row i (0..2) is the image of the unit axis i; row 3 is the image of the origin.
    Vector row(int i) const;
    void setRow(int i, Vector v);
    Vector origin() const { return row(3); }
    void setOrigin(Vector v) { setRow(3, v); }

    double at(int r, int c) const { return m_[r][c]; }
    double& at(int r, int c) { return m_[r][c]; }

private:
    double m_[4][4];
};

}  // namespace rm
