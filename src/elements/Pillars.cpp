#include "elements/Pillars.h"

#include <array>
#include <optional>

#include "elements/ElementMesh.h"
#include "roof/RoofHeightQueries.h"
#include "scene/ModelBuild.h"
#include "shell/Shared.h"

namespace {

constexpr int UpperLimitSetting = 15;  // 1: up to the roof, 0: up to the beam height
constexpr vb::Integer RoundSides = 24;

struct Point {
    float x, y;
};

// C1..C4 clockwise in the x-z plane drawn with z upward.
std::array<Point, 4> pillarCorners(float X1, float Y1, float TAT, float YAT) {
    return {{{X1 - YAT, Y1 + TAT}, {X1 + YAT, Y1 + TAT}, {X1 + YAT, Y1 - TAT}, {X1 - YAT, Y1 - TAT}}};
}

// The roof over a corner as a height above the storey floor in tenth units;
// none where no roof covers it.
std::optional<float> roofAbove(RoofIndex& roofs, Point c) {
    float h = 0;
    const double R = roof::YchkLine(c.x, c.y, h, c.x, c.y, &roofs).toDouble();
    if (!(R > 0)) return std::nullopt;
    const Shared& s = shared();
    const double factor = 96.0 / s.ModuleLen;
    const double above = s.Kai == 1 ? R : R - s.KaiTaka(s.Kai);
    return static_cast<float>(above * factor);
}

bool stopsAtBeam() { return shared().SetVal(UpperLimitSetting) == 0; }

}  // namespace

void Hasira(ModelBuild& b, float X1, float Y1, float TAT, float YAT, float h1, float h2) {
    elements::newElementMesh(b);
    const auto corners = pillarCorners(X1, Y1, TAT, YAT);
    std::array<rm::Vector, 8> vertices;
    for (int k = 0; k < 4; ++k) {
        float top = roofAbove(b.roofs(), corners[k]).value_or(h2);
        if (stopsAtBeam() && top > h2) top = h2;
        const float x = corners[k].x / 10 - b.OrgX, z = corners[k].y / 10 - b.OrgZ;
        vertices[k] = {x, (h1 + top) / 10, z};
        vertices[k + 4] = {x, h1 / 10, z};
    }
    elements::buildTwoSidedBox(b.DxSup(), b.MBuild, vertices);
}

void HasiraO(ModelBuild& b, float X1, float Y1, float TAT, float YAT, float h1, float h2) {
    elements::newElementMesh(b);
    // The lowest roof over any corner of the bounding square, so that the
    // pillar stays under the roof wherever the roof covers it.
    std::optional<float> lowest;
    for (const Point& c : pillarCorners(X1, Y1, TAT, YAT))
        if (const auto roofHeight = roofAbove(b.roofs(), c); roofHeight && (!lowest || *roofHeight < *lowest))
            lowest = roofHeight;
    float H = lowest.value_or(0);
    if (stopsAtBeam() && H > h2) H = h2;
    if (H == 0) H = h2;
    b.DxSup().Cylinder(b.MBuild, RoundSides, TAT / 10, TAT / 10, H / 10);
    b.MBuild->translate(X1 / 10 - b.OrgX, h1 / 10 + H / 20, Y1 / 10 - b.OrgZ);
}
