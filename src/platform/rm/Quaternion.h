#pragma once

// Quaternion: a turn as a unit quaternion (w, x, y, z), for orientations that
// blend between keys.
//   fromAxisAngle   the turn Matrix::rotation makes with the same axis and angle
//   fromMatrix      the turn of a matrix's 3x3 part (its rows taken as unit axes)
//   toMatrix        the turn as a matrix (no translation)
//   slerp           the shorter way along the sphere from a to b, f from 0 to 1

#include "platform/rm/Matrix.h"
#include "platform/rm/core/Vector.h"

namespace rm {

struct Quaternion {
    double w = 1.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // A zero axis gives no turn.
    static Quaternion fromAxisAngle(Vector axis, double theta);
    static Quaternion fromMatrix(const Matrix& m);
    Matrix toMatrix() const;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

Quaternion slerp(const Quaternion& a, const Quaternion& b, double f);

}  // namespace rm
