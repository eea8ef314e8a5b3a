/*
 * Builds each sample plan from its data files and checks the result from several sides: face
 * counts, the origin, the order of progress calls, the final shared state and a few pixels of the
 * picture. The expected values come from the sample's own plan data and from the tables filled by
 * the load, so the checks follow the samples if these change. A second test repeats the build with
 * one display setting changed and checks only that plenty of geometry remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "SamplePlans.h"
#include "platform/rm/Frame.h"
#include "scene/Dx7D3drmSupport.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;

// Floors and roofs each run through all storeys before the next stage, while walls and fittings
// alternate storey by storey. Two storeys give 1 + 2 + 1 + 2 + 4 = 10 phases.
std::vector<std::string> expectedPhases(int storeys) {
    std::vector<std::string> phases{"初期設定中"};
    for (int s = 1; s <= storeys; ++s) phases.push_back(std::to_string(s) + "階の床・天井整理中");
    phases.push_back("基礎部の整理中");
    for (int s = 1; s <= storeys; ++s) phases.push_back(std::to_string(s) + "階の屋根整理中");
    for (int s = 1; s <= storeys; ++s) {
        phases.push_back(std::to_string(s) + "階の壁・建具整理中");
        phases.push_back(std::to_string(s) + "階の什器整理中");
    }
    return phases;
}

// The calls after the phase text: the bar's range, events, then every item's counter, value and events.
void expectItemRun(const std::vector<std::string>& calls, const std::string& phase, int n) {
    auto at = std::find(calls.begin(), calls.end(), "phase " + phase);
    ASSERT_NE(at, calls.end()) << phase;
    std::vector<std::string> expected{"min 1", "max " + std::to_string(n), "value 1", "events"};
    for (int i = 1; i <= n; ++i) {
        expected.push_back("counter " + std::to_string(i) + "/" + std::to_string(n));
        expected.push_back("value " + std::to_string(i));
        expected.push_back("events");
    }
    // The extra 1 is the phase call itself, at which the distance starts. Stopping here keeps the
    // range below from running past the end of the recording.
    ASSERT_GE(calls.end() - at, static_cast<long>(expected.size()) + 1) << phase;
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + static_cast<long>(expected.size())), expected) << phase;
}

std::uint32_t packed(const Shared& s, int row) {
    // Table colours run from 0 to 1 and are rounded to the nearest level: 0.8 becomes 204, or
    // 0xCC.
    const auto c = [&](int i) { return static_cast<std::uint32_t>(std::lround(s.ColTbl(row, i) * 255)); };
    return 0xFF000000u | c(0) << 16 | c(1) << 8 | c(2);
}

class SamplePlanBuild : public ModelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SamplePlanBuild, BuildsTheWholeHouseInOrder) {
    const appdir::SamplePlan& sample = sampleNamed(GetParam());
    ASSERT_NO_THROW(buildSample(GetParam()));
    EXPECT_TRUE(loadErrors.empty());
    const Shared& s = shared();
    const int storeys = s.KaiTaka(9);
    ASSERT_EQ(storeys, static_cast<int>(sample.plan.storeys.size()));

    // Four visuals: ground, structure, roofs, fittings.
    ASSERT_TRUE(build->BildFrame);
    ASSERT_EQ(build->BildFrame->visuals().size(), 4u);
    EXPECT_EQ(visual(0).faceCount(), 1);
    EXPECT_GT(visual(1).faceCount(), 500);
    EXPECT_GT(visual(2).faceCount(), 10);
    EXPECT_GT(visual(3).faceCount(), 100);

    // The origin is the centre of the storey-1 rooms, and the ground is centred on it.
    float minX = 900, maxX = -900, minZ = 900, maxZ = -900;
    // Plan units are hundredths of a scene unit and plan y becomes negative z. Both ends of a room
    // go into both limits, so it may be drawn in either direction. Rooms from 0 to 1920 in x would
    // give an origin of 9.6 and, with the margin of 5 checked below, a ground edge at 14.6.
    for (const fixtures::Room& r : sample.plan.storeys[0].rooms) {
        if (std::abs(r.heyaKind) > 100) continue;
        for (float x : {r.x1 / 100.0f, r.x2 / 100.0f}) minX = std::min(minX, x), maxX = std::max(maxX, x);
        for (float z : {-(r.y1 / 100.0f), -(r.y2 / 100.0f)}) minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    EXPECT_FLOAT_EQ(build->OrgX, (minX + maxX) / 2);
    EXPECT_FLOAT_EQ(build->OrgZ, (minZ + maxZ) / 2);
    // Vertices 0 and 2 are opposite corners of the single ground face, so they mirror each other
    // about the origin.
    EXPECT_FLOAT_EQ(visual(0).vertex(0).x, -visual(0).vertex(2).x);
    EXPECT_FLOAT_EQ(visual(0).vertex(0).z, -visual(0).vertex(2).z);
    EXPECT_FLOAT_EQ(visual(0).vertex(2).x, maxX - build->OrgX + 5);

    EXPECT_EQ(progress.phases, expectedPhases(storeys));
    // The foundation pass steps through the walls of storey 1. The table counts are one more than
    // the number of items reported, hence the - 1 here and below.
    expectItemRun(progress.calls, "基礎部の整理中", s.KabeCnt(1) - 1);
    for (int st = 1; st <= storeys; ++st) {
        expectItemRun(progress.calls, std::to_string(st) + "階の床・天井整理中", s.HeyaCnt(st) - 1);
        expectItemRun(progress.calls, std::to_string(st) + "階の壁・建具整理中", s.KabeCnt(st) - 1);
    }
    EXPECT_EQ(s.Kai, storeys + 1);
    EXPECT_EQ(s.IdoKbn, 0);

    // One render: the sky at the corners, the house in the middle.
    EXPECT_EQ(window.presents, 1);
    // Read straight from the window, since calling render() would draw a second time.
    const rm::Image& picture = window.picture;
    const std::uint32_t sky = packed(s, 7);
    EXPECT_EQ(picture.pixel(0, 0), sky);
    EXPECT_EQ(picture.pixel(picture.width - 1, 0), sky);
    EXPECT_NE(picture.pixel(picture.width / 2, picture.height / 2), sky);
    EXPECT_NE(picture.pixel(picture.width / 2, picture.height * 3 / 4), sky);  // the ground
}

TEST_P(SamplePlanBuild, BuildsInPillarMode) {
    // Has to come after SetUp, which resets the shared state, and before the build that reads it.
    shared().SetVal(13) = 0;
    ASSERT_NO_THROW(buildSample(GetParam()));
    EXPECT_GT(visual(1).faceCount(), 100);
    EXPECT_GT(visual(3).faceCount(), 100);
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePlanBuild, ::testing::Values("000001", "000002", "000003"));

}  // namespace
