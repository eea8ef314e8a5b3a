#pragma once

// The sample plans of the program folder, each with its library entry.

#include <vector>

#include "PlanWriter.h"

namespace appdir {

struct SamplePlan {
    fixtures::LibraryEntry entry;
    fixtures::Plan plan;
};

// A one-storey house under a gable roof, with a porch roof on pillars.
SamplePlan gableHouse();
// A two-storey house under a hip roof, with a recessed porch.
SamplePlan hipHouse();
// An L-shaped one-storey house whose two roofs meet in a valley.
SamplePlan lShapedHouse();

// All of them, in library order.
std::vector<SamplePlan> samplePlans();

}  // namespace appdir
