#include "model/Foundation.h"

#include <algorithm>

#include "elements/ElementMesh.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "model/SurfaceFinish.h"
#include "model/Units.h"
#include "shell/BuildProgress.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Integer;

// The line of one record in scene units, y mirrored.
struct Line {
    float x1, z1, x2, z2;
};

// Grey, or the foundation texture running along the wall on both long faces.
void foundationTexture(Assembly& a) {
    const Shared& s = shared();
    rm::MeshBuilder& m = *a.b.MBuild;
    if (s.TexOn(6) == 0) return;
    auto texture = finishTexture(a.b, true, s.TexName(6));
    if (!texture) {
        m.setColorRGB(0.7f, 0.7f, 0.7f);
        return;
    }
    m.setTexture(texture);
    // Pairs of one footprint corner, top then bottom.
    const int pairs[4][2] = {{7, 6}, {4, 5}, {1, 0}, {2, 3}};
    wallTextureCoordinates(m, pairs);
}

// One piece on the line: built, finished, stood at centre height y and merged.
// A piece that would have a negative height is left out: built, it would be
// turned inside out and reach below the ground (a low foundation under a sill,
// an opening reaching deeper than the foundation, walls thinner than a sill).
void piece(Assembly& a, const Line& l, double height, double halfThickness, double y, bool foundationFinish) {
    if (height < 0) return;
    Sikaku(a.b, l.x1, l.x2, l.z1, l.z2, static_cast<float>(height), static_cast<float>(halfThickness));
    if (foundationFinish) {
        if (shared().TexOn(6) == 0) a.b.MBuild->setColorRGB(0.7f, 0.7f, 0.7f);
    } else {
        elements::colourRow(*a.b.MBuild, 4);
    }
    a.place(l.x1, static_cast<float>(y), l.z2);
    if (foundationFinish) foundationTexture(a);
    a.toStruct();
}

// The block under a wall: one piece, or a lower block with a sill in the pillar colour.
void wallFoundation(Assembly& a, const Line& l) {
    const Shared& s = shared();
    const double F = kaiBase(1);
    const float half = wallHalf();
    const double bar = half - 0.5;
    if (s.SetVal(13) == 1 || s.SetVal(5) == 0) {
        piece(a, l, F / 10, half / 10.0, F / 20, true);
        return;
    }
    piece(a, l, F / 10 - bar / 5, half / 10.0, (F - 2 * bar) / 20, true);
    // Under a foundation lower than the sill is high, the sill rests on the ground.
    const double sill = std::min(bar / 5, F / 10);
    piece(a, l, sill, bar / 10, F / 10 - sill / 2, false);
}

// An opening keeps the wall foundation unless its fitting reaches below the floor.
void openingFoundation(Assembly& a, const Line& l, int n) {
    const Shared& s = shared();
    Integer open = s.KabeTbl(7, 1, n);
    Integer head = s.KabeTbl(8, 1, n);
    const Integer code = open > 1 ? FitCode::of(s.KabeTbl(6, 1, n)) : Integer{0};
    head = vb::abs16(head);
    if (head == 0 && open == 0) head = open = 1800;
    if (code == FitCode::LowFloorOpening) head = vb::sub16(head, a.FoundStep);
    open = vb::abs16(open);
    if (open <= head) {
        wallFoundation(a, l);
        return;
    }
    const double L = tenths(vb::sub16(s.KaiTaka(1), vb::sub16(open, head)));
    piece(a, l, L / 10, wallHalf() / 10.0, L / 20, true);
}

}  // namespace

void buildFoundation(Assembly& a) {
    Shared& s = shared();
    BuildProgress& progress = a.b.progress();
    const int records = s.KabeCnt(1) - 1;
    beginPhase(progress, "基礎部の整理中", records);
    for (int n = 1; n <= records; ++n) {
        s.ElmNo = static_cast<Integer>(n);
        showItem(progress, n, records);
        const Integer code = s.KabeTbl(5, 1, n);
        const Integer kind = KabeKind::of(code);
        // Tenth units held as singles, then scene units.
        const auto at = [&](int field) { return s.KabeTbl(field, 1, n) / 10.0f / 10; };
        const Line l{at(1), -at(2), at(3), -at(4)};
        if (KabeKind::hasChainMark(code)) {
            if (kind == KabeKind::LowWall) wallFoundation(a, l);
        } else if (kind == KabeKind::Wall || kind == KabeKind::LowWall) {
            wallFoundation(a, l);
        } else if (KabeKind::isOpening(kind)) {
            openingFoundation(a, l, n);
        }
    }
}

}  // namespace model
