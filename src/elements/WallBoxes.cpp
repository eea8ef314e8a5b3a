/*
 * Turns a wall line or a triangle into a mesh in b.MBuild. The two wall boxes take their corners
 * from wallFootprint, so they lie around a local origin and the caller has to move them, while the
 * triangular prism keeps the coordinates it is given. Each call replaces the previous mesh, which
 * must be merged before the next one.
 */
#include "elements/WallBoxes.h"

#include <array>
#include <utility>

#include "elements/ElementMesh.h"
#include "elements/WallFootprint.h"
#include "scene/ModelBuild.h"

using elements::Footprint;

void Sikaku(ModelBuild& b, float X1, float X2, float Y1, float Y2, float h, float AT) {
    elements::newElementMesh(b);
    const vb::Value outline = elements::outlineValue(elements::wallFootprint(X1, X2, Y1, Y2, AT));
    b.DxSup().FreeColumn(b.MBuild, &outline, &outline, h, 0);
}

void Sikaku2(ModelBuild& b, float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT) {
    elements::spreadSlope(X1, X2, Y1, Y2, h1, h2, AT);
    elements::newElementMesh(b);
    // Along z the footprint puts corners 0 and 3, which take h1, at the smaller z. The exchange
    // makes the caller's h1 stand at the larger z, whichever way the line is drawn.
    if (elements::lineForm(X1, X2, Y1, Y2) == elements::LineForm::AlongZ) std::swap(h1, h2);
    const Footprint c = elements::wallFootprint(X1, X2, Y1, Y2, AT);
    const std::array<rm::Vector, 8> vertices{{
        {c[0].x, h1, c[0].z},
        {c[1].x, h2, c[1].z},
        {c[2].x, h2, c[2].z},
        {c[3].x, h1, c[3].z},
        {c[0].x, 0, c[0].z},
        {c[1].x, 0, c[1].z},
        {c[2].x, 0, c[2].z},
        {c[3].x, 0, c[3].z},
    }};
    elements::buildTwoSidedBox(b.DxSup(), b.MBuild, vertices);
}

void Sankaku(ModelBuild& b, float X1, float X2, float X3, float Y1, float Y2, float Y3, float h, float AT) {
    elements::newElementMesh(b);
    const std::array<rm::Vector, 6> vertices{{
        {X1, h, Y1},
        {X2, h, Y2},
        {X3, h, Y3},
        {X1, AT, Y1},
        {X2, AT, Y2},
        {X3, AT, Y3},
    }};
    elements::buildTwoSided(b.DxSup(), b.MBuild, vertices,
                            {{0, 1, 2}, {3, 4, 5}, {0, 3, 4, 1}, {1, 4, 5, 2}, {2, 5, 3, 0}});
}
