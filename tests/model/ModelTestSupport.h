#pragma once

// Builds whole models offscreen: a program folder with the sample plans and
// textures made once per run, the shared state as start-up leaves it, a fake
// 3D window and a recorder of the progress window.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeSceneWindow.h"
#include "PlanWriter.h"
#include "SamplePlans.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"
#include "shell/Shared.h"

namespace modeltest {

class RecordingProgress : public BuildProgress {
public:
    // Every call in order, as "phase TEXT", "counter TEXT", "min V", "max V", "value V", "events".
    std::vector<std::string> calls;
    std::vector<std::string> phases;

    void setPhaseText(const std::string& text) override;
    void setCounterText(const std::string& text) override { calls.push_back("counter " + text); }
    void setBarMin(float value) override { calls.push_back("min " + number(value)); }
    void setBarMax(float value) override { calls.push_back("max " + number(value)); }
    void setBarValue(float value) override { calls.push_back("value " + number(value)); }
    void letEventsRun() override { calls.push_back("events"); }

private:
    static std::string number(float v);
};

class ModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Loads plan `planNo` of the program folder's data and builds its model.
    void buildSample(const std::string& planNo);
    // Writes the plan under its own number, loads it and builds its model.
    void buildPlan(const fixtures::Plan& plan);
    void loadAndBuild();

    // The four visuals of the model frame: ground, structure, roofs, fittings.
    const rm::MeshBuilder& visual(int i) const;
    rm::Image render();

    static std::string programFolder;
    FakeSceneWindow window;
    RecordingProgress progress;
    std::unique_ptr<ModelBuild> build;
    std::vector<int> loadErrors;
    // The failures the build's re-reads of the plan reported, each answered OK.
    std::vector<int> reloadErrors;
};

// The sample plan of that number.
const appdir::SamplePlan& sampleNamed(const std::string& planNo);

// A plain one-storey box house with walls and one of each opening, for the tests that change a plan.
fixtures::Plan boxHouse();

// Every corner of the mesh, rounded to a thousandth of a scene unit, sorted: the
// shape of a mesh whatever order its pieces were added in.
std::vector<std::array<long, 3>> sortedCorners(const rm::MeshBuilder& mesh);

// The heights of the mesh's corners, rounded to a thousandth of a scene unit.
std::set<long> heightsOf(const rm::MeshBuilder& mesh);

// A whole number from the environment variable `name`, or `fallback` when unset:
// how a randomised test is replayed from a seed or widened.
unsigned fromEnvironment(const char* name, unsigned fallback);

// Draws the switches the settings dialog can set: roofs, storeys and element
// kinds shown or not, walls or pillars, the upper limit, the glass opacities.
// `draw.below(n)` answers a whole number from 0 to n - 1.
template <class Draw>
void drawDialogSwitches(Draw& draw) {
    Shared& s = shared();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 17, 18}) s.SetVal(i) = draw.below(6) != 0;
    for (int i : {10, 15}) s.SetVal(i) = draw.below(2);
    for (int i : {16, 19}) s.SetVal(i) = draw.below(11);
    const bool wallMode = draw.below(4) != 0;
    s.SetVal(13) = wallMode ? 1 : 0;
    s.SetVal(14) = wallMode ? 0 : 1;
}

}  // namespace modeltest
