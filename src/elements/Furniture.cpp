/*
 * Builds solids for the current storey's furniture records of three kinds and gathers them in a
 * group mesh. Kigo starts a new group and hands it to appendFurniture, which reads two opposite
 * corners per record, shapes eight vertices from them and appends the coloured mesh. The model
 * origin comes off as the corners are read, so the pieces need no translation. b.MBuild is the
 * working mesh and is replaced for each piece.
 */
#include "elements/Furniture.h"

#include <array>
#include <string>
#include <utility>

#include "elements/ElementMesh.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using vb::Integer;

constexpr int FurnitureRow = 5;

struct Corner {
    float x, z;   // scene coordinates, the model origin taken off
    float level;  // scene units above the ground
};

// The level of a height in centimetres above the storey floor.
float levelOf(Integer cm) {
    const Shared& s = shared();
    const double factor = 96.0 / s.ModuleLen;
    const Integer base = s.Kai == 1 ? s.KaiTaka(1) : vb::add16(s.KaiTaka(1), s.KaiTaka(s.Kai));
    // With ModuleLen 960, cm 70 and a base of 500 give (700 * 0.1 + 500 * 0.1) / 10 = 12.
    return static_cast<float>((vb::mul16(cm, 10) * factor + base * factor) / 10);
}

Corner cornerOf(const ModelBuild& b, int n, int xField, int yField, int heightField) {
    const Shared& s = shared();
    const auto& t = s.KigoTbl;
    // A table value of 9100 becomes 910 here and 91 in the scene; y changes sign on its way to z.
    const float x = t(xField, s.Kai, n) / 10.0f;
    const float y = -(t(yField, s.Kai, n) / 10.0f);
    return {x / 10 - b.OrgX, y / 10 - b.OrgZ, levelOf(t(heightField, s.Kai, n))};
}

std::array<rm::Vector, 8> blockVertices(const Corner& c1, const Corner& c2) {
    const float L1 = c1.level, L2 = c2.level;
    return {{
        {c1.x, L2, c1.z}, {c2.x, L2, c1.z}, {c2.x, L2, c2.z}, {c1.x, L2, c2.z},
        {c1.x, L1, c1.z}, {c2.x, L1, c1.z}, {c2.x, L1, c2.z}, {c1.x, L1, c2.z},
    }};
}

// A plank 0.2 wide and 0.1 thick sloping from the first corner's level to the second's.
std::array<rm::Vector, 8> plankVertices(Corner c1, Corner c2) {
    // Whole corners are exchanged, so each level stays with its own end of the slope.
    if (c1.x > c2.x) std::swap(c1, c2);
    // The sign draws both ends inwards by 0.1: z values 2 and 5 become 2.1 and 4.9.
    const float s = c1.z < c2.z ? -1.0f : 1.0f;
    const float z1 = c1.z - 0.1f * s, z2 = c2.z + 0.1f * s;
    const float L1 = c1.level, L2 = c2.level;
    return {{
        {c1.x + 0.1f, L1, z1}, {c1.x - 0.1f, L1, z1}, {c2.x - 0.1f, L2, z2}, {c2.x + 0.1f, L2, z2},
        {c1.x + 0.1f, L1 - 0.1f, z1}, {c1.x - 0.1f, L1 - 0.1f, z1},
        {c2.x - 0.1f, L2 - 0.1f, z2}, {c2.x + 0.1f, L2 - 0.1f, z2},
    }};
}

}  // namespace

void Kigo(ModelBuild& b) {
    b.MGroup = b.DxSup().CreateMeshBuilder();
    appendFurniture(b, *b.MGroup);
}

void appendFurniture(ModelBuild& b, rm::MeshBuilder& group) {
    const Shared& s = shared();
    const int count = s.KigoCnt(s.Kai) - 1;
    if (count >= 2) beginPhase(b.progress(), std::to_string(s.Kai) + "階の什器整理中", count);
    for (int n = 1; n <= count; ++n) {
        showItem(b.progress(), n, count);
        const Integer kind = s.KigoTbl(5, s.Kai, n);
        if (kind != KigoKind::InsetFurniture && kind != KigoKind::Furniture14 && kind != KigoKind::Furniture16)
            continue;
        const Corner c1 = cornerOf(b, n, 1, 2, 6);
        const Corner c2 = cornerOf(b, n, 3, 4, 7);
        const auto vertices = kind == KigoKind::InsetFurniture ? plankVertices(c1, c2) : blockVertices(c1, c2);
        elements::newElementMesh(b);
        // One face list serves both shapes because vertices 4 to 7 lie under or over 0 to 3 in the
        // same order.
        elements::buildTwoSided(b.DxSup(), b.MBuild, vertices,
                                {{0, 1, 2, 3}, {4, 5, 6, 7}, {4, 5, 1, 0}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 4, 0, 3}});
        elements::colourRow(*b.MBuild, FurnitureRow);
        group.addMeshBuilder(*b.MBuild, 0);
    }
}
