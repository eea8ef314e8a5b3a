#pragma once

#include <cstdint>
#include <functional>

#include "platform/vb/RuntimeError.h"

// The error number a call raises; 0 when it raises none.
inline std::int32_t errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
