#pragma once

// Animation: keys of position, orientation and scale over time that place one
// frame at a chosen time.
//   setFrame, frame          the frame it places (none: setTime does nothing)
//   setBlend, blending      Linear (the default) or Spline between keys;
//                            orientations always turn the shorter way at an
//                            even pace between their two keys
//   setLooping, looping      false: a time before the first key or after the
//                            last holds that key; true: the motion repeats over
//                            the span from the earliest key to the latest
//   addPositionKey, addOrientationKey, addScaleKey   a key at a time (replaces
//                            one of the same kind at the same time)
//   removeKey                the keys of every kind at a time
//   setTime                  places the frame: the kinds with keys are set in
//                            the frame's parent's coordinates, the others kept
//   poseAt                   the frame's pose at a time, starting from a pose

#include <memory>

#include "platform/rm/KeyTrack.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/Pose.h"
#include "platform/rm/Quaternion.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Frame;

class Animation : public Object {
public:
    void setFrame(std::shared_ptr<Frame> frame) { frame_ = std::move(frame); }
    const std::shared_ptr<Frame>& frame() const { return frame_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend blending() const { return blend_; }
    void setLooping(bool looping) { looping_ = looping; }
    bool looping() const { return looping_; }

    void addPositionKey(float time, Vector position) { positions_.set(time, position); }
    void addOrientationKey(float time, Quaternion orientation) { orientations_.set(time, orientation); }
    void addScaleKey(float time, Vector scale) { scales_.set(time, scale); }
    void removeKey(float time);

    void setTime(float time) const;
    Pose poseAt(float time, Pose start) const;

private:
    std::shared_ptr<Frame> frame_;
    Blend blend_ = Blend::Linear;
    bool looping_ = false;
    KeyTrack<Vector> positions_;
    KeyTrack<Quaternion> orientations_;
    KeyTrack<Vector> scales_;
};

}  // namespace rm
