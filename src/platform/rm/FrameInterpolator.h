#pragma once

// FrameInterpolator: blends a frame's placement (position, orientation and
// scale in its parent's coordinates) between keys.

#include "platform/rm/Frame.h"
#include "platform/rm/Interpolator.h"
#include "platform/rm/Pose.h"

namespace rm {

inline Pose valuesOf(const Frame& frame) { return poseOf(frame.localTransform()); }
inline void applyValues(Frame& frame, const Pose& pose) { frame.setLocalTransform(matrixOf(pose)); }

using FrameInterpolator = Interpolator<Frame, Pose>;

}  // namespace rm
