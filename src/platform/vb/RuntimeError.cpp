/*
 * Builds the error text: number 62 without a text gives "run-time error 62".
 */
#include "platform/vb/RuntimeError.h"

namespace vb {

RuntimeError::RuntimeError(std::int32_t number, const std::string& what)
    : std::runtime_error(what.empty() ? "run-time error " + std::to_string(number) : what),
      number_(number) {}

}  // namespace vb
