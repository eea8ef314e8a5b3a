#pragma once

#include "platform/vb/Steps.h"

// Reads the current plan (DataPath(1), PlanNo) into the shared plan tables.
// Failures go to `ask` under the error convention; the caller gets no status.
void PlanLoad(const vb::ErrorAsker& ask);
