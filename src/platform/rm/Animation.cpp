/*
 * Evaluates keyed motion and writes it to frames. A set passes its time to each animation, which
 * reads its three key tracks into a pose and stores that as the frame's local transform. Kinds
 * without keys keep the value of the pose they started from.
 */
#include "platform/rm/Animation.h"

#include <algorithm>
#include <limits>

#include "platform/rm/AnimationSet.h"
#include "platform/rm/Errors.h"
#include "platform/rm/Frame.h"

namespace rm {

namespace {

// Reads just the two end keys, which relies on the track keeping its keys in time order.
template <typename T>
void widen(const KeyTrack<T>& track, float& first, float& last) {
    if (track.empty()) return;
    first = std::min(first, track.keys().front().time);
    last = std::max(last, track.keys().back().time);
}

template <typename T>
void setFrom(const KeyTrack<T>& track, float time, Blend b, T& value) {
    if (!track.empty()) value = blend(track.span(time), b);
}

}  // namespace

void Animation::removeKey(float time) {
    positions_.remove(time);
    orientations_.remove(time);
    scales_.remove(time);
}

Pose Animation::poseAt(float time, Pose pose) const {
    // All three kinds loop over one shared span so they stay in step: position keys at 0 to 2 and
    // scale keys at 1 to 5 repeat over 0 to 5.
    if (looping_) {
        float first = std::numeric_limits<float>::max();
        float last = std::numeric_limits<float>::lowest();
        widen(positions_, first, last);
        widen(orientations_, first, last);
        widen(scales_, first, last);
        // With no keys at all, first is still above last and the time is left alone.
        if (first <= last) time = loopTime(time, first, last);
    }
    setFrom(positions_, time, blend_, pose.position);
    setFrom(orientations_, time, blend_, pose.orientation);
    setFrom(scales_, time, blend_, pose.scale);
    return pose;
}

void Animation::setTime(float time) const {
    if (!frame_) return;
    frame_->setLocalTransform(matrixOf(poseAt(time, poseOf(frame_->localTransform()))));
}

void AnimationSet::addAnimation(std::shared_ptr<Animation> animation) {
    if (!animation) throw vb::RuntimeError(err::InvalidArgument, "no animation to add");
    // A second entry would only place the same frame twice, so a repeated animation is ignored.
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(std::move(animation));
}

void AnimationSet::removeAnimation(const Animation& animation) {
    std::erase_if(animations_, [&](const auto& a) { return a.get() == &animation; });
}

void AnimationSet::setTime(float time) const {
    for (const auto& a : animations_) a->setTime(time);
}

}  // namespace rm
