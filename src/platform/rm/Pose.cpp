/*
 * Takes a transform apart into position, turn and row lengths and puts it back together, so that
 * keys blend field by field.
 */
#include "platform/rm/Pose.h"

namespace rm {

Pose poseOf(const Matrix& m) {
    Pose pose;
    pose.position = m.origin();
    Matrix turn;
    float* scales[3] = {&pose.scale.x, &pose.scale.y, &pose.scale.z};
    for (int i = 0; i < 3; ++i) {
        const Vector axis = m.row(i);
        *scales[i] = length(axis);
        // Unit rows keep scale out of the quaternion: row (0, 2, 0) gives scale 2 and (0, 1, 0).
        turn.setRow(i, normalized(axis));
    }
    pose.orientation = Quaternion::fromMatrix(turn);
    return pose;
}

Matrix matrixOf(const Pose& pose) {
    const Matrix turn = pose.orientation.toMatrix();
    // Each factor multiplies a whole row, the reverse of the split in poseOf.
    return Matrix::fromAxes(turn.row(0) * pose.scale.x, turn.row(1) * pose.scale.y, turn.row(2) * pose.scale.z,
                            pose.position);
}

Quaternion blend(const KeySpan<Quaternion>& s, Blend) { return slerp(*s.from, *s.to, s.f); }

Pose blend(const KeySpan<Pose>& s, Blend b) {
    return {blendField(s, &Pose::position, b), blendField(s, &Pose::orientation, b), blendField(s, &Pose::scale, b)};
}

}  // namespace rm
