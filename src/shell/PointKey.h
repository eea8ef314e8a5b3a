#pragma once

// The key of a plan point in single precision, for sorted indexes of points:
// equal points give equal keys (adding +0 turns -0 into +0, which compare equal).

#include <bit>
#include <cstdint>

#include "platform/vb/Integer.h"

inline std::uint64_t pointKey(vb::Single x, vb::Single y) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(x + 0.0f)} << 32 | std::bit_cast<std::uint32_t>(y + 0.0f);
}
