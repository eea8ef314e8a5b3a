#pragma once

#include <cstdint>

// The error box: tells the user about a failure and asks what to do.
// Answers 1 for Retry, 2 for Ignore and 0 for anything else.
int ErrMsg(std::int32_t number);
