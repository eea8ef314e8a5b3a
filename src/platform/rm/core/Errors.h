#pragma once

// Errors: the run-time error numbers the 3D layer raises, as vb::RuntimeError.
//   InvalidArgument (5)   a bad index, kind, size or value passed to an operation
//   FileNotFound (53)     a texture file found neither as named nor on the search path
//   LoadFailed (31037)    a texture file that exists but cannot be read or decoded

#include <cstdint>

#include "platform/vb/RuntimeError.h"

namespace rm::err {
inline constexpr std::int32_t InvalidArgument = 5;
inline constexpr std::int32_t FileNotFound = vb::err::FileNotFound;
inline constexpr std::int32_t LoadFailed = vb::err::LoadFailed;
}  // namespace rm::err
