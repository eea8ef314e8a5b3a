#pragma once

// The run-time errors scene support raises itself, as vb::RuntimeError with
// the description the user may be shown, and
// need(): an object field or argument that must be set.
//   InvalidCall (5)     an argument outside what a member takes
//   ObjectNotSet (91)   a call on an object that is not there

#include <cstdint>
#include <memory>

#include "platform/vb/RuntimeError.h"

namespace scene::err {
inline constexpr std::int32_t InvalidCall = 5;
inline constexpr std::int32_t ObjectNotSet = 91;

[[noreturn]] void raiseObjectNotSet();
[[noreturn]] void raise(std::int32_t number);
}  // namespace scene::err

namespace scene {

template <typename T>
T& need(const std::shared_ptr<T>& object) {
    if (!object) err::raiseObjectNotSet();
    return *object;
}

template <typename T>
T& need(T* object) {
    if (!object) err::raiseObjectNotSet();
    return *object;
}

}  // namespace scene
