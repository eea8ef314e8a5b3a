#pragma once

// KeyTrack: values at key times, and the blending between them that
// animations and interpolators share.
//   Blend         Linear: straight between the two keys around a time;
//                 Spline: a Catmull-Rom curve through the keys (the keys
//                 beyond the ends count as the end keys, or, on a looping
//                 track, as the keys from the other end: the last key and the
//                 first are one point of the loop, so the curve runs smoothly
//                 through it)
//   KeySpan       the keys around a time: the one before the pair, the pair,
//                 the one after, and how far (0 to 1) the time is along the pair
//   KeyTrack      set (a key at a time already held is replaced), remove,
//                 keys (by time), empty, span (a time before the first key
//                 takes the first key, one after the last the last key;
//                 looping: the neighbours across the ends wrap round)
//   blend         a span's value, for numbers, vectors and colours;
//                 blendField does one field of a struct of such values
//   loopTime      a time taken into [first, last] as a repeating motion

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Vector.h"

namespace rm {

enum class Blend : int { Linear = 0, Spline = 1 };

template <typename T>
struct KeySpan {
    const T* before;
    const T* from;
    const T* to;
    const T* after;
    float f;
};

template <typename T>
class KeyTrack {
public:
    struct Key {
        float time;
        T value;
    };

    void set(float time, T value) {
        auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
        if (it != keys_.end() && it->time == time)
            it->value = std::move(value);
        else
            keys_.insert(it, Key{time, std::move(value)});
    }
    bool remove(float time) {
        const auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.time == time; });
        if (it == keys_.end()) return false;
        keys_.erase(it);
        return true;
    }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // Only for a track with keys.
    KeySpan<T> span(float time, bool looping) const {
        const auto n = static_cast<std::ptrdiff_t>(keys_.size());
        const auto after =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(after - keys_.begin(), 0, n - 1);
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(to - 1, 0);
        float f = 0.0f;
        if (from != to) f = std::clamp((time - keys_[from].time) / (keys_[to].time - keys_[from].time), 0.0f, 1.0f);
        auto at = [&](std::ptrdiff_t i) {
            if (looping && n > 1) i = i < 0 ? i + n - 1 : i > n - 1 ? i - (n - 1) : i;
            return &keys_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, n - 1))].value;
        };
        return {at(from - 1), at(from), at(to), at(to + 1), f};
    }

private:
    std::vector<Key> keys_;
};

// The weights of the keys of a span (before, from, to, after).
struct KeyWeights {
    float w[4];
};

inline KeyWeights keyWeights(float f, Blend blend) {
    if (blend == Blend::Linear) return {{0.0f, 1.0f - f, f, 0.0f}};
    const float f2 = f * f, f3 = f2 * f;
    return {{0.5f * (-f3 + 2 * f2 - f), 0.5f * (3 * f3 - 5 * f2 + 2), 0.5f * (-3 * f3 + 4 * f2 + f),
             0.5f * (f3 - f2)}};
}

inline float blend(const KeySpan<float>& s, Blend b) {
    const KeyWeights k = keyWeights(s.f, b);
    return k.w[0] * *s.before + k.w[1] * *s.from + k.w[2] * *s.to + k.w[3] * *s.after;
}

inline Vector blend(const KeySpan<Vector>& s, Blend b) {
    const KeyWeights k = keyWeights(s.f, b);
    return *s.before * k.w[0] + *s.from * k.w[1] + *s.to * k.w[2] + *s.after * k.w[3];
}

template <typename T, typename F>
F blendField(const KeySpan<T>& s, F T::*field, Blend b) {
    return blend(KeySpan<F>{&(s.before->*field), &(s.from->*field), &(s.to->*field), &(s.after->*field), s.f}, b);
}

inline ColorRGB blend(const KeySpan<ColorRGB>& s, Blend b) {
    return {blendField(s, &ColorRGB::red, b), blendField(s, &ColorRGB::green, b), blendField(s, &ColorRGB::blue, b)};
}

inline ColorRGBA blend(const KeySpan<ColorRGBA>& s, Blend b) {
    return {blendField(s, &ColorRGBA::red, b), blendField(s, &ColorRGBA::green, b),
            blendField(s, &ColorRGBA::blue, b), blendField(s, &ColorRGBA::alpha, b)};
}

inline float loopTime(float time, float first, float last) {
    const float length = last - first;
    if (!(length > 0.0f)) return first;
    float t = std::fmod(time - first, length);
    if (t < 0.0f) t += length;
    return first + t;
}

}  // namespace rm
