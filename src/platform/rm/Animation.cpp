/*
 * Places frames from keyed poses. Animation::setTime takes the frame's present local transform as
 * a pose, poseAt overwrites the kinds that have keys, and the result goes back as a matrix. A set
 * hands one time on to its members in the order they were added.
 */
#include "platform/rm/Animation.h"

#include <algorithm>
#include <limits>

#include "platform/rm/AnimationSet.h"
#include "platform/rm/core/Errors.h"
#include "platform/rm/Frame.h"

namespace rm {

namespace {

// Grows [first, last] to cover the track, relying on keys sorted by time. Position keys over 0 to
// 10 and scale keys over 5 to 20 give 0 to 20.
template <typename T>
void widen(const KeyTrack<T>& track, float& first, float& last) {
    if (track.empty()) return;
    first = std::min(first, track.keys().front().time);
    last = std::max(last, track.keys().back().time);
}

// A track that runs over the whole loop [first, last] joins its ends.
template <typename T>
void setFrom(const KeyTrack<T>& track, float time, Blend b, const float* loop, T& value) {
    if (track.empty()) return;
    // Exact float comparison works because the loop bounds are copies of key times. In a loop of 0
    // to 20, a track keyed from 0 to 10 is not joined.
    const bool joined = loop && track.keys().front().time == loop[0] && track.keys().back().time == loop[1];
    value = blend(track.span(time, joined), b);
}

}  // namespace

void Animation::removeKey(float time) {
    positions_.remove(time);
    orientations_.remove(time);
    scales_.remove(time);
}

Pose Animation::poseAt(float time, Pose pose) const {
    float loop[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const float* joined = nullptr;
    if (looping_) {
        widen(positions_, loop[0], loop[1]);
        widen(orientations_, loop[0], loop[1]);
        widen(scales_, loop[0], loop[1]);
        // Without keys the bounds keep their inverted start values, and the time stays unwrapped.
        if (loop[0] <= loop[1]) {
            time = loopTime(time, loop[0], loop[1]);
            joined = loop;
        }
    }
    setFrom(positions_, time, blend_, joined, pose.position);
    setFrom(orientations_, time, blend_, joined, pose.orientation);
    setFrom(scales_, time, blend_, joined, pose.scale);
    return pose;
}

void Animation::setTime(float time) const {
    if (!frame_) return;
    frame_->setLocalTransform(matrixOf(poseAt(time, poseOf(frame_->localTransform()))));
}

void AnimationSet::addAnimation(std::shared_ptr<Animation> animation) {
    if (!animation) throw vb::RuntimeError(err::InvalidArgument, "no animation to add");
    // Compares pointers, so two separate animations with equal keys both get in.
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
