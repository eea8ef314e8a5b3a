#pragma once

// Shared fixtures of the roof tests: a reset shared state with the start-up
// defaults, plan files in a folder of their own, and recorders for what the
// roof builder hands to its meshes and its progress window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlanWriter.h"
#include "platform/vb/Steps.h"
#include "roof/RoofGeometry.h"
#include "roof/RoofMeshes.h"
#include "shell/BuildProgress.h"

namespace rooftest {

using roof::RoofPiece;
using roof::RoofPoint;

// A plan with `storeys` empty storeys and a module length that makes every
// even height in millimetres an exact height code.
fixtures::Plan emptyPlan(int storeys = 1, int moduleLen = 1920);

// The roof lines of one closed outline given in roof-table units, in walking
// order, each line drawn from one point to the next.
std::vector<fixtures::RoofLine> outlineLines(const std::vector<RoofPoint>& points, int storey,
                                             int moduleLen = 1920, fixtures::Int16 lineCode = 3);
void addOutline(fixtures::Plan& plan, const std::vector<RoofPoint>& points, int storey = 1,
                fixtures::Int16 lineCode = 3);
// The same with a line code per line (line k runs from point k to point k + 1).
void addOutline(fixtures::Plan& plan, const std::vector<RoofPoint>& points, int storey,
                const std::vector<fixtures::Int16>& lineCodes);

class RecordingMeshes : public roof::RoofMeshes {
public:
    struct Shape {
        int storey;
        std::vector<RoofPoint> points;
    };
    void newGroup() override { ++groups; }
    void addSideBand(const std::vector<RoofPoint>& outline) override;
    void addPiece(const RoofPiece& piece) override;

    int groups = 0;
    std::vector<Shape> sideBands;
    std::vector<Shape> pieces;
};

class RecordingProgress : public BuildProgress {
public:
    void setPhaseText(const std::string& text) override { phases.push_back(text); }
    void setCounterText(const std::string& text) override { counters.push_back(text); }
    void setBarMin(float) override {}
    void setBarMax(float value) override { barMax = value; }
    void setBarValue(float) override {}
    void letEventsRun() override {}

    std::vector<std::string> phases;
    std::vector<std::string> counters;
    float barMax = 0;
};

// A test with the shared state as start-up leaves it and a data folder of its own.
class RoofTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the plan as the current plan.
    void writePlan(const fixtures::Plan& plan);
    // Writes the plan, dimensions the roof tables as the model assembly does and runs the roof builder.
    void build(const fixtures::Plan& plan);

    // The stored pieces and edges of a storey.
    std::vector<RoofPiece> pieces(int storey = 1) const;
    struct Edge {
        RoofPoint a, b;
        int type;
        friend bool operator==(const Edge&, const Edge&) = default;
    };
    std::vector<Edge> edges(int storey = 1, int type = 0) const;

    void removeFolder();
    std::string folder;
    RecordingMeshes meshes;
    RecordingProgress progress;
    // The failures the roof builder's re-read of the plan reported, each answered OK.
    std::vector<std::int32_t> reloadErrors;
    vb::ErrorAsker recordReloadError = [this](std::int32_t number) {
        reloadErrors.push_back(number);
        return vb::answer::Leave;
    };
};

RoofPiece quad(RoofPoint a, RoofPoint b, RoofPoint c, RoofPoint d);
RoofPiece tri(RoofPoint a, RoofPoint b, RoofPoint c);

// Twice the signed area of a polygon (x, y only).
long long doubleArea(const std::vector<RoofPoint>& polygon);
std::vector<RoofPoint> cornersOf(const RoofPiece& piece);

}  // namespace rooftest

namespace roof {
void PrintTo(const RoofPoint& p, std::ostream* os);
void PrintTo(const RoofPiece& p, std::ostream* os);
}  // namespace roof
