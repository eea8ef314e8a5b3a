// Random legal plans through the whole load and build, under display settings
// the settings dialog can choose: every one must load and build without an
// error, into a model of finite points. Each run draws other plans; the seed is
// printed, and MRN3D_LEGAL_SEED replays it (MRN3D_LEGAL_PLANS runs more or
// fewer plans). Plan n of a run is drawn from the seed plus n, so a failing
// plan is replayed alone with that seed and one plan.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "LegalPlan.h"
#include "ModelTestSupport.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

bool allFinite(const rm::Frame& model) {
    for (const auto& visual : model.visuals())
        for (int i = 0; i < visual->vertexCount(); ++i) {
            const rm::Vector v = visual->vertex(i);
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
        }
    return true;
}

// What the settings dialog can choose: roofs and storeys shown or not, ceilings,
// fittings, shutters and furniture, walls or pillars, the upper limit, the glass
// opacities and colours in steps of 1/255.
void drawSettings(fixtures::LegalPlanDraw& draw) {
    Shared& s = shared();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 17, 18}) s.SetVal(i) = draw.below(6) != 0;
    for (int i : {10, 15}) s.SetVal(i) = draw.below(2);
    for (int i : {16, 19}) s.SetVal(i) = draw.below(11);
    const bool wallMode = draw.below(4) != 0;
    s.SetVal(13) = wallMode ? 1 : 0;
    s.SetVal(14) = wallMode ? 0 : 1;
    for (int row = 0; row < 12; ++row) {
        if (draw.below(4) != 0) continue;
        for (int channel = 0; channel < 3; ++channel) s.ColTbl(row, channel) = static_cast<float>(draw.below(256)) / 255;
    }
}

class LegalPlanBuild : public ModelTest {
protected:
    // Builds the plan drawn from `seed`, and for some plans builds it again
    // under other settings as the view's rebuild does; answers the first
    // build error number, 0 for a model.
    std::int32_t buildDrawn(unsigned seed) {
        TearDown();
        SetUp();
        window.rect = {0, 0, 80, 60};  // a small picture: the render is seen, not looked at
        loadErrors.clear();
        fixtures::LegalPlanDraw draw(seed);
        const fixtures::Plan plan = draw.plan();
        drawSettings(draw);
        try {
            buildPlan(plan);
            if (draw.below(3) != 0) return 0;
            drawSettings(draw);
            shared().Kai = 1;
            shared().ElmNo = 0;
            aaa(*build);
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(LegalPlanBuild, EveryLegalPlanBuildsWithoutAnError) {
    const unsigned seed = fromEnvironment("MRN3D_LEGAL_SEED", std::random_device{}());
    const unsigned plans = fromEnvironment("MRN3D_LEGAL_PLANS", 300);
    std::printf("legal plans from seed %u (MRN3D_LEGAL_SEED replays them)\n", seed);
    std::fflush(stdout);
    int failures = 0;
    for (unsigned n = 0; n < plans; ++n) {
        const unsigned planSeed = seed + n;
        const std::int32_t number = buildDrawn(planSeed);
        const bool model = number == 0 && build->BildFrame && build->BildFrame->visuals().size() == 4 &&
                           allFinite(*build->BildFrame);
        if (loadErrors.empty() && model) continue;
        // A few failures are told in full; the rest only counted.
        if (++failures <= 10)
            ADD_FAILURE() << "plan of seed " << planSeed << ": build error " << number << ", "
                          << loadErrors.size() << " load errors" << (number == 0 && !model ? ", no whole model" : "");
    }
    EXPECT_EQ(failures, 0) << "of " << plans << " plans from seed " << seed;
}

}  // namespace
