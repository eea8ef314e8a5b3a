/*
 * Builds posts and pillars at the first end of a record. A post is a box whose height follows the
 * roof above it, and it is skipped when a wall already covers its place. A pillar ignores the
 * roof: Hasira or HasiraO shapes it in MBuild, where it is coloured before toStruct passes it on.
 */
#include "model/Posts.h"

#include "elements/ElementMesh.h"
#include "elements/Pillars.h"
#include "model/Assembly.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "roof/RoofHeightQueries.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

// In wall mode a post inside the end of a full wall of the storey is not drawn.
bool hiddenInWall(Assembly& a, const WallRecord& r) {
    const Shared& s = shared();
    if (!(s.SetVal(13) == 1 && s.SetVal(14) == 0)) return false;
    const int kai = s.Kai;
    // A count past the table: the walk meets the subscript error where it did.
    if (s.KabeCnt(kai) - 1 <= s.KabeTbl.upper(2)) return a.b.wallEnds().isUnmarkedWallEnd(s, kai, r.PX1, r.PY1);
    for (int k = 1; k <= s.KabeCnt(kai) - 1; ++k) {
        const vb::Integer code = s.KabeTbl(5, kai, k);
        // Codes 300 to 399 do not hide a post, even when their kind is Wall.
        if (KabeKind::of(code) != KabeKind::Wall || code / 100 == 3) continue;
        const auto at = [&](int fx, int fy) {
            // The match is exact, with no tolerance, and expects PY1 already negated, so buildPost
            // flips it before asking.
            return s.KabeTbl(fx, kai, k) / 10.0f == r.PX1 && -(s.KabeTbl(fy, kai, k) / 10.0f) == r.PY1;
        };
        if (at(1, 2) || at(3, 4)) return true;
    }
    return false;
}

}  // namespace

void buildPost(Assembly& a, WallRecord& r) {
    const Shared& s = shared();
    r.PY1 = -r.PY1;
    if (hiddenInWall(a, r)) return;
    double H = r.WallHeight;
    vb::Single h = 0;
    // The same point is passed twice, so the roof is asked for straight above the post.
    const vb::Value roofValue = roof::YchkLine(r.PX1, r.PY1, h, r.PX1, r.PY1, &a.b.roofs());
    const double R = roofValue.isEmpty() ? 0.0 : roofValue.toDouble();
    // No roof and a height of 0 are treated alike: the post keeps WallHeight.
    if (R != 0) {
        // Roof heights count from the storey-1 floor, so upper storeys take off their own level:
        // 5600 - 2900 leaves 2700 mm.
        H = s.Kai == 1 ? tenths(R) : tenths(R - s.KaiTaka(s.Kai));
        if (s.SetVal(15) == 0 && H > r.WallHeight) H = r.WallHeight;
    }
    // The post is 0.05 thinner on each side than a wall of the same WallHalf: 6 gives 0.55 instead
    // of 0.6.
    const double half = r.WallHalf / 10.0 - 0.05;
    const float x = r.PX1 / 10, z = r.PY1 / 10;
    // On storey 1 the post passes through the foundation from the ground.
    const double height = s.Kai == 1 ? (r.KaiBase + H) / 10 : H / 10;
    const double y = s.Kai == 1 ? (r.KaiBase + H) / 20 : r.KaiBase / 10 + H / 20;
    colouredBox(a, {x, x, z, z, height, half}, 4, x, y, z, *a.StructMesh);
}

void buildPillar(Assembly& a, WallRecord& r, vb::Integer kind) {
    r.PY1 = -r.PY1;
    const auto h1 = static_cast<float>(r.KaiBase), h2 = static_cast<float>(r.WallHeight);
    // Half of a size in mm, in tenth units: 120 mm with a ModuleLen of 960 gives 6.
    const auto sized = [](vb::Integer mm) {
        return static_cast<float>(static_cast<double>(mm) / shared().ModuleLen * 48);
    };
    switch (kind) {
        case KabeKind::PillarLongY: Hasira(a.b, r.PX1, r.PY1, r.WallHalf, r.WallHalf / 2, h1, h2); break;
        case KabeKind::PillarLongX: Hasira(a.b, r.PX1, r.PY1, r.WallHalf / 2, r.WallHalf, h1, h2); break;
        case KabeKind::SizedPillar14:
        case KabeKind::SizedPillar16: Hasira(a.b, r.PX1, r.PY1, sized(r.OpenHeight), sized(r.FitSpec), h1, h2); break;
        default: HasiraO(a.b, r.PX1, r.PY1, sized(r.FitSpec), sized(r.FitSpec), h1, h2); break;
    }
    const bool pillarColour = kind == KabeKind::PillarLongY || kind == KabeKind::PillarLongX;
    elements::colourRow(*a.b.MBuild, pillarColour ? 4 : 3);
    a.toStruct();
}

}  // namespace model
