#pragma once

// A build object on a fake 3D window with a set-up scene support, the shared
// state at its start-up defaults (module length 1920, so 1 mm is 0.005 scene
// units), a folder of its own for texture files, and small helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/FakeSceneWindow.h"
#include "platform/rm/MeshBuilder.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"

namespace elementstest {

class RecordingProgress : public BuildProgress {
public:
    std::vector<std::string> phases;
    std::vector<std::string> counters;
    float barMin = 0, barMax = 0, barValue = 0;
    int eventRuns = 0;

    void setPhaseText(const std::string& text) override { phases.push_back(text); }
    void setCounterText(const std::string& text) override { counters.push_back(text); }
    void setBarMin(float v) override { barMin = v; }
    void setBarMax(float v) override { barMax = v; }
    void setBarValue(float v) override { barValue = v; }
    void letEventsRun() override { ++eventRuns; }
};

class ElementsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A room of storey `storey` given in room-test units (plan / 10, y negated).
    void addRoom(float x1, float y1, float x2, float y2, int kind, int storey = 1);
    void addTriangleRoom(float x1, float y1, float x2, float y2, float x3, float y3, int kind);
    // A small bitmap "tex<slot>.bmp" written into the test folder and named in TexName(slot).
    std::string giveTexture(int slot);

    FakeSceneWindow window;
    RecordingProgress progress;
    // The element builders never read the plan: nothing asks the error box.
    ModelBuild build{window, window, progress, [](std::int32_t) { return vb::answer::Leave; }};
    std::string folder;
};

// The mesh's vertices [first, first + count).
std::vector<rm::Vector> verticesOf(const rm::MeshBuilder& mesh, int first = 0, int count = -1);
// The file name (without folder) the face's texture came from; empty without texture.
std::string textureOf(rm::MeshBuilder& mesh, int face);
rm::ColorRGBA colourOf(rm::MeshBuilder& mesh, int face);

}  // namespace elementstest
