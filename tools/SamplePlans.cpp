/*
 * Gathers the three sample houses into one list, building them afresh on each call.
 */
#include "SamplePlans.h"

namespace appdir {

std::vector<SamplePlan> samplePlans() { return {gableHouse(), hipHouse(), lShapedHouse()}; }

}  // namespace appdir
