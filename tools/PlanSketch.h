#pragma once

// Helpers that draw a plan the way a designer lays it out: on the module grid,
// room by room, wall line by wall line with the openings in it, and roof face
// by roof face. Positions are given in modules from the plan's origin corner.

#include <initializer_list>
#include <utility>
#include <vector>

#include "PlanWriter.h"

namespace appdir {

using fixtures::Int16;

// Plan units of one module.
inline constexpr int ModuleUnits = 960;

// The FitSpec field of an opening from its parts: the fitting code, the number of
// sashes (0 reads as two) and the variant.
constexpr Int16 fitSpec(int code, int sashes = 0, int variant = 0) {
    return static_cast<Int16>(variant * 10000 + sashes * 1000 + code);
}

// An opening in a wall line, from `from` to `to` modules along the line.
struct Opening {
    double from, to;
    Int16 kabeKind;
    Int16 fitSpec;
    Int16 openHeight;  // millimetres; negative for an interior fitting
    Int16 headHeight;  // millimetres above the storey floor
};

// An exterior opening whose head stands `head` millimetres above the floor.
inline Opening exterior(Int16 kind, double from, double to, Int16 fitting, Int16 open, Int16 head = 2000) {
    return {from, to, kind, fitting, open, head};
}
// An interior door or sliding fitting from the floor up to `height` millimetres.
inline Opening interior(Int16 kind, double from, double to, Int16 fitting, Int16 height = 1800) {
    return {from, to, kind, fitting, static_cast<Int16>(-height), height};
}

// The walls, rooms and furniture of one storey.
class StoreySketch {
public:
    // Every position is shifted by `origin` plan units on both axes, so that
    // the plan keeps clear of the zero coordinates.
    StoreySketch(fixtures::Storey& storey, int origin) : storey_(storey), origin_(origin) {}

    void room(double x1, double y1, double x2, double y2, Int16 kind);
    // A straight wall line along one axis, cut into plain walls and the given
    // openings (positions along the line from its first end). Lines are kept
    // drawn from the smaller to the larger coordinate.
    void wallLine(double x1, double y1, double x2, double y2, std::vector<Opening> openings = {});
    // Square posts at the given corners.
    void posts(std::initializer_list<std::pair<double, double>> corners);
    // A pillar of kind 9, 10, 14 or 15; sizes in millimetres for 14 and 15.
    void pillar(double x, double y, Int16 kind, Int16 sizeX = 0, Int16 sizeY = 0);
    // A furniture symbol between two corners, heights in centimetres.
    void furniture(double x1, double y1, double x2, double y2, Int16 kind, Int16 height1, Int16 height2);

private:
    Int16 at(double modules) const;

    fixtures::Storey& storey_;
    int origin_;
};

// A roof point: a plan position in modules and its height in millimetres.
struct RoofPoint {
    double x, y;
    int mm;
};

// The roof lines of one storey.
class RoofSketch {
public:
    RoofSketch(fixtures::Plan& plan, Int16 storey, int origin) : plan_(plan), storey_(storey), origin_(origin) {}

    // One roof face, its corners in walking order; edge i runs from corner i to
    // the next one (the last back to the first) and has the line kind kinds[i].
    void face(const std::vector<RoofPoint>& corners, const std::vector<Int16>& kinds);
    // A single line, such as the line under a gable wall.
    void line(RoofPoint a, RoofPoint b, Int16 kind);

private:
    fixtures::Plan& plan_;
    Int16 storey_;
    int origin_;
};

// The height in millimetres of a roof surface that passes over its wall line
// at `wallLineMm` and rises by `slope` per unit run, `modulesIn` modules in
// from that wall line (negative outside it, under the eaves).
struct Pitch {
    int wallLineMm;
    double slope;
    int moduleLen;
    int at(double modulesIn) const;
};

}  // namespace appdir
