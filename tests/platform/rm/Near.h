#pragma once

// Comparing vectors within a tolerance in the 3D layer's tests.

#include <gtest/gtest.h>

#include "platform/rm/core/Vector.h"

namespace rmtest {

inline void expectNear(rm::Vector a, rm::Vector b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace rmtest
