/*
 * Builds the roof of each sample plan and checks it against the shared tables: a storey named by
 * roof lines has pieces, the flag reads Built, and the meshes received as many pieces as the
 * tables count.
 */
#include <gtest/gtest.h>

#include <set>

#include "RoofTestSupport.h"
#include "SamplePlans.h"
#include "roof/RoofTables.h"
#include "roof/Yane.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;

class SamplePlans : public RoofTest {};

TEST_F(SamplePlans, EveryPlanBuildsItsRoof) {
    for (const appdir::SamplePlan& sample : appdir::samplePlans()) {
        SetUp();
        build(sample.plan);
        std::set<int> roofStoreys;
        // The last decimal digit of lineStorey is the storey, so 1 and 11 would both check storey
        // 1.
        for (const fixtures::RoofLine& l : sample.plan.roofLines) roofStoreys.insert(l.lineStorey % 10);
        for (int storey : roofStoreys)
            EXPECT_GT(shared().YaneMenCnt(storey), 0) << sample.entry.planNo << ", storey " << storey;
        EXPECT_EQ(shared().YaneFlg, YaneFlg::Built) << sample.entry.planNo;
        std::size_t stored = 0;
        for (int storey = 1; storey <= shared().KaiTaka(9); ++storey) stored += static_cast<std::size_t>(shared().YaneMenCnt(storey));
        EXPECT_EQ(meshes.pieces.size(), stored) << sample.entry.planNo;
        TearDown();
    }
}

}  // namespace
