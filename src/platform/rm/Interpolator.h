#pragma once

// Interpolator: keys of one object kind's values over time, blended and put on
// the object it drives. Each kind (FrameInterpolator, MeshInterpolator, ...)
// gives its values struct V with
//   V valuesOf(const Target&)            what the object holds now
//   void applyValues(Target&, const V&)  puts values on the object
//   V blend(const KeySpan<V>&, Blend)    the values between keys
//
//   attach, target     the object driven (none: setTime only keeps the time)
//   setBlend, blending   Linear (the default) or Spline
//   addKey             values at a time (replaces a key at the same time)
//   keyFromTarget      the target's current values as a key at a time;
//                      err::InvalidArgument without a target
//   removeKey, keys
//   valuesAt           the blended values at a time; err::InvalidArgument
//                      without keys
//   setTime            puts the values at the time on the target

#include <memory>

#include "platform/rm/core/Errors.h"
#include "platform/rm/KeyTrack.h"
#include "platform/rm/core/Object.h"

namespace rm {

template <typename Target, typename V>
class Interpolator : public Object {
public:
    using Values = V;

    void attach(std::shared_ptr<Target> target) { target_ = std::move(target); }
    const std::shared_ptr<Target>& target() const { return target_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend blending() const { return blend_; }

    void addKey(float time, V values) { keys_.set(time, std::move(values)); }
    void keyFromTarget(float time) {
        if (!target_) throw vb::RuntimeError(err::InvalidArgument, "the interpolator drives no object");
        keys_.set(time, valuesOf(*target_));
    }
    bool removeKey(float time) { return keys_.remove(time); }
    const KeyTrack<V>& keys() const { return keys_; }

    V valuesAt(float time) const {
        if (keys_.empty()) throw vb::RuntimeError(err::InvalidArgument, "the interpolator has no keys");
        return blend(keys_.span(time, false), blend_);
    }
    void setTime(float time) {
        time_ = time;
        if (target_ && !keys_.empty()) applyValues(*target_, valuesAt(time));
    }
    float time() const { return time_; }

private:
    std::shared_ptr<Target> target_;
    Blend blend_ = Blend::Linear;
    KeyTrack<V> keys_;
    float time_ = 0.0f;
};

}  // namespace rm
