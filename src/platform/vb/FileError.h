#pragma once

#include <cstdint>

namespace vb {

// The error number that stands for a C library file error (an errno value).
std::int32_t fileErrorNumber(int errnoValue);

}  // namespace vb
