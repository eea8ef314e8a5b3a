// Random legal plans through the whole load and build, under display settings
// the settings dialog can choose: every one must load and build without an
// error, into a model whose points are finite and near the plan. Each run draws other plans; the seed is
// printed, and MRN3D_LEGAL_SEED replays it (MRN3D_LEGAL_PLANS runs more or
// fewer plans). Plan n of a run is drawn from the seed plus n, so a failing
// plan is replayed alone with that seed and one plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "LegalPlan.h"
#include "ModelTestSupport.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;

// The plan's extent in plan units and its highest point in millimetres: its
// items, its roof lines and the top of its highest storey.
struct Extent {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9, topMm = 0;
    void take(double x, double y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

Extent extentOf(const fixtures::Plan& plan) {
    Extent e;
    for (const fixtures::Storey& s : plan.storeys) {
        for (const fixtures::Wall& w : s.walls) e.take(w.x1, w.y1), e.take(w.x2, w.y2);
        for (const fixtures::Symbol& k : s.symbols) e.take(k.x1, k.y1), e.take(k.x2, k.y2);
        for (const fixtures::Room& r : s.rooms)
            if (std::abs(r.heyaKind) <= 100) e.take(r.x1, r.y1), e.take(r.x2, r.y2);
    }
    for (const fixtures::RoofLine& l : plan.roofLines) {
        e.take(l.x1, l.y1), e.take(l.x2, l.y2);
        for (int code : {l.heightCode1, l.heightCode2})
            e.topMm = std::max(e.topMm, (6150.0 - code) * plan.moduleLen / 960);
    }
    e.topMm = std::max(e.topMm, double(plan.foundHeight + plan.beamHeights[plan.storeys.size() - 1]));
    return e;
}

// Every vertex of the structure, the roofs and the fittings is a finite point
// near the plan: within its extent and the reach of a storm-shutter case
// beside an opening (up to the opening's length), from just under the ground to
// a module above its highest point. A gross fault of a builder shows as a point
// beyond. Answers the first such point, empty when there is none.
std::string strayPoint(const ModelBuild& build, const fixtures::Plan& plan) {
    const Extent e = extentOf(plan);
    constexpr double Module = 9.6;  // scene units
    constexpr double Reach = 3 * Module, Below = 2;
    const double top = e.topMm * 96 / plan.moduleLen / 10 + Module;
    const auto& visuals = build.BildFrame->visuals();
    for (std::size_t n = 1; n < visuals.size(); ++n)
        for (int i = 0; i < visuals[n]->vertexCount(); ++i) {
            const rm::Vector v = visuals[n]->vertex(i);
            const double x = v.x + build.OrgX, y = -(v.z + build.OrgZ);  // plan units / 100
            const bool near = x >= e.x0 / 100 - Reach && x <= e.x1 / 100 + Reach && y >= e.y0 / 100 - Reach &&
                              y <= e.y1 / 100 + Reach && v.y >= -Below && v.y <= top;
            if (near) continue;  // false for a point that is not finite, too
            return "visual " + std::to_string(n) + " vertex " + std::to_string(i) + " at (" + std::to_string(v.x) +
                   ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
        }
    return {};
}

// What the settings dialog can choose: roofs and storeys shown or not, ceilings,
// fittings, shutters and furniture, walls or pillars, the upper limit, the glass
// opacities and colours in steps of 1/255.
void drawSettings(fixtures::LegalPlanDraw& draw) {
    drawDialogSwitches(draw);
    Shared& s = shared();
    for (int row = 0; row < 12; ++row) {
        if (draw.below(4) != 0) continue;
        for (int channel = 0; channel < 3; ++channel)
            s.ColTbl(row, channel) = static_cast<float>(draw.below(256)) / 255;
    }
}

class LegalPlanBuild : public ModelTest {
protected:
    // Builds the plan drawn from `seed`, and for some plans builds it again:
    // as the view's rebuild does, under other settings or under the same, or
    // loaded anew after another plan was shown; under the same settings the
    // model must come out as before. Answers the first build error number, 0
    // for a model.
    std::int32_t buildDrawn(unsigned seed) {
        TearDown();
        SetUp();
        window.rect = {0, 0, 80, 60};  // a small picture: the render is seen, not looked at
        loadErrors.clear();
        rebuiltAlike = true;
        fixtures::LegalPlanDraw draw(seed);
        plan = draw.plan();
        drawSettings(draw);
        try {
            buildPlan(plan);
            switch (draw.below(4)) {
            case 0:
                drawSettings(draw);
                rebuild();
                break;
            case 1: {
                const std::vector<Corners> first = shapes();
                rebuild();
                rebuiltAlike = shapes() == first;
                break;
            }
            case 2: {
                const std::vector<Corners> first = shapes();
                buildPlan(fixtures::LegalPlanDraw(seed ^ 0x5A5A5A5Au).plan());
                buildPlan(plan);
                rebuiltAlike = shapes() == first;
                break;
            }
            default: break;
            }
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }

    fixtures::Plan plan;
    bool rebuiltAlike = true;

private:
    using Corners = std::vector<std::array<long, 3>>;
    void rebuild() {
        shared().Kai = 1;
        shared().ElmNo = 0;
        aaa(*build);
    }
    std::vector<Corners> shapes() const {
        std::vector<Corners> all;
        for (int i = 0; i < 4; ++i) all.push_back(sortedCorners(visual(i)));
        return all;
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
        std::string fault;
        if (!loadErrors.empty())
            fault = std::to_string(loadErrors.size()) + " load errors";
        else if (number != 0)
            fault = "build error " + std::to_string(number);
        else if (!build->BildFrame || build->BildFrame->visuals().size() != 4)
            fault = "no model";
        else if (!rebuiltAlike)
            fault = "built again under the same settings, it gives another model";
        else
            fault = strayPoint(*build, plan);
        if (fault.empty()) continue;
        // A few failures are told in full; the rest only counted.
        if (++failures <= 10) ADD_FAILURE() << "plan of seed " << planSeed << ": " << fault;
    }
    EXPECT_EQ(failures, 0) << "of " << plans << " plans from seed " << seed;
}

}  // namespace
