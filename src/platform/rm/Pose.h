#pragma once

// Pose: a frame's placement taken apart: position, orientation and scale along
// its own axes (no shear or mirroring), as animations and frame interpolators
// set them.
//   poseOf       the pose of a local transform
//   matrixOf     the transform of a pose: scaled, then turned, then moved
//   blend        between keys: orientations turn the shorter way at an even
//                pace whatever the blend; positions and scales follow it

#include "platform/rm/KeyTrack.h"
#include "platform/rm/Matrix.h"
#include "platform/rm/Quaternion.h"
#include "platform/rm/core/Vector.h"

namespace rm {

struct Pose {
    Vector position;
    Quaternion orientation;
    Vector scale{1.0f, 1.0f, 1.0f};
};

Pose poseOf(const Matrix& m);
Matrix matrixOf(const Pose& pose);

Quaternion blend(const KeySpan<Quaternion>& s, Blend b);
Pose blend(const KeySpan<Pose>& s, Blend b);

}  // namespace rm
