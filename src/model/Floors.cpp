#include "model/Floors.h"

#include <array>
#include <cstdlib>

#include "elements/ElementMesh.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "model/FloorFinish.h"
#include "model/Units.h"
#include "shell/BuildProgress.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Integer;

// A room record as the floor pass reads it: tenth units, y not yet mirrored.
struct RoomRecord {
    float x1, y1, x2, y2;
    Integer x3, y3, k, shape;
};

RoomRecord readRoom(int s, int n) {
    const Shared& sh = shared();
    const auto f = [&](int field) { return sh.HeyaTbl(field, s, n); };
    return {f(1) / 10.0f,          f(2) / 10.0f,          f(3) / 10.0f, f(4) / 10.0f,
            vb::cint(f(6) / 10.0), vb::cint(f(7) / 10.0), f(5),         f(8)};
}

// A four-cornered slab whose fields carry its corners with 10000 added and its
// level in their signs.
void buildStepSlab(Assembly& a, int s, const RoomRecord& r) {
    const float ox = a.b.OrgX, oz = a.b.OrgZ;
    const int d = r.y1 > 0 ? 1 : -1;
    const int n = (r.shape > 0 ? 1 : 0) + (r.y3 > 0 ? 2 : 0) + (r.x3 > 0 ? 4 : 0) + (r.k > 0 ? 8 : 0);
    const std::array<std::array<float, 2>, 4> corners{{
        {r.x1 / 10 - ox, -(std::abs(r.y1) - 1000) / 10 - oz},
        {(std::abs(r.x2) - 1000) / 10 - ox, -(std::abs(r.y2) - 1000) / 10 - oz},
        {(std::abs(r.k) - 10000) / 100.0f - ox, -(std::abs(r.x3) - 1000) / 10.0f - oz},
        {(std::abs(r.y3) - 1000) / 10.0f - ox, -(std::abs(r.shape) - 10000) / 100.0f - oz},
    }};
    const double T = tenths(storeyHeightMm(s) / 15.0);
    const auto top = static_cast<float>(kaiBase(s) / 10 + d * n * T / 10);
    const auto bottom = static_cast<float>(top - T / 10);

    std::array<rm::Vector, 8> v;
    for (std::size_t i = 0; i < 4; ++i) {
        v[i] = {corners[i][0], top, corners[i][1]};
        v[i + 4] = {corners[i][0], bottom, corners[i][1]};
    }
    elements::newElementMesh(a.b);
    elements::buildTwoSidedBox(a.dx, a.b.MBuild, v);
    a.b.MBuild->setColorRGB(0.8f, 0.6f, 0.0f);
    a.toStruct();
}

// Levels of one slab: the prism's two levels for a triangle, the box's half
// height and centre for a rectangle, all in scene units.
struct SlabLevels {
    double h, AT, halfHeight, centre;
};

// Builds the slab of the room (y mirrored) into MBuild; returns the vertex count
// of its shape, which the floor finish addresses.
int buildSlab(Assembly& a, const RoomRecord& r, const SlabLevels& l) {
    const float ox = a.b.OrgX, oz = a.b.OrgZ;
    if (HeyaShape::isTriangle(r.shape)) {
        Sankaku(a.b, r.x1 / 10 - ox, r.x2 / 10 - ox, r.x3 / 10.0f - ox, r.y1 / 10 - oz, r.y2 / 10 - oz,
                r.y3 / 10.0f - oz, static_cast<float>(l.h), static_cast<float>(l.AT));
        return 6;
    }
    elements::newElementMesh(a.b);
    float halfHeight = static_cast<float>(l.halfHeight);
    float halfDepth = (r.y1 - r.y2) / 20;
    // Cube would give a zero extent the half width instead: a slab of no
    // thickness or no depth is left out.
    if (halfHeight == 0 || halfDepth == 0) return 8;
    a.dx.Cube(a.b.MBuild, (r.x2 - r.x1) / 20, halfHeight, halfDepth);
    a.b.MBuild->translate((r.x1 + r.x2) / 20 - ox, static_cast<float>(l.centre), (r.y1 + r.y2) / 20 - oz);
    return 8;
}

bool hasCeiling(Integer k) {
    return k != HeyaKind::GlFloor && k != HeyaKind::NoFloor && k != HeyaKind::Storey1Floor &&
           k != HeyaKind::OpenFloor && k != HeyaKind::NoCeiling21 && k != HeyaKind::NoCeiling22;
}

// The floor level of a room in tenth units: low floors drop by the foundation step.
double roomFloor(const Assembly& a, int s, Integer k) {
    if (k != HeyaKind::LowFloor && k != HeyaKind::GlFloor) return kaiBase(s);
    return tenths(vb::sub16(floorLevelMm(s), a.FoundStep));
}

void buildRoom(Assembly& a, int s, RoomRecord r, const rm::ColorRGB& colour) {
    if (r.k == HeyaKind::Void) return;
    if (r.k == HeyaKind::Storey1Floor && s > 1) return;
    const double F = roomFloor(a, s, r.k);
    r.y1 = -r.y1;
    r.y2 = -r.y2;
    r.y3 = vb::neg16(r.y3);

    if (r.k != HeyaKind::NoFloor) {
        const SlabLevels floor = s == 1 ? SlabLevels{F / 10, 0.1, F / 20, F / 20 + 0.1}
                                        : SlabLevels{F / 10 + 0.1, F / 10, 0.1, F / 10 + 0.1};
        const int vertices = buildSlab(a, r, floor);
        FloorFinish(a, r.k, colour, vertices);
        a.toStruct();

        if (shared().SetVal(10) == 1 && hasCeiling(r.k)) {
            const double e = r.k == HeyaKind::LowFloor ? 2850 : 2400;
            const double C = (tenths(e) + F) / 10;
            buildSlab(a, r, {C + 0.1, C - 0.1, 0.1, C});
            a.b.MBuild->setColorRGB(0.94f, 0.83f, 0.67f);
            a.toStruct();
        }
    }
    if (s == 1) {
        buildSlab(a, r, {0.2, 0, 0.1, 0.1});
        a.b.MBuild->setColorRGB(0.7f, 0.7f, 0.7f);
        a.toStruct();
    }
}

}  // namespace

void buildFloors(Assembly& a) {
    Shared& sh = shared();
    BuildProgress& progress = a.b.progress();
    const int storeys = sh.KaiTaka(9);
    for (int s = 1; s <= storeys; ++s) {
        sh.Kai = static_cast<Integer>(s);
        const int rooms = sh.HeyaCnt(s) - 1;
        beginPhase(progress, storeyText(s, "階の床・天井整理中"), rooms);
        if (sh.SetVal(s + 4) == 0) continue;
        for (int n = 1; n <= rooms; ++n) {
            sh.ElmNo = static_cast<Integer>(n);
            showItem(progress, n, rooms);
            const RoomRecord r = readRoom(s, n);
            const rm::ColorRGB colour = roomKindColour(r.k);
            if (std::abs(r.k) > HeyaKind::StepSlabAbove)
                buildStepSlab(a, s, r);
            else
                buildRoom(a, s, r, colour);
        }
    }
    sh.Kai = static_cast<Integer>(storeys + 1);
}

}  // namespace model
