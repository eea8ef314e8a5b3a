#include "model/WallPass.h"

#include "elements/Furniture.h"
#include "model/Assembly.h"
#include "model/GableWalls.h"
#include "model/Openings.h"
#include "model/PlainWalls.h"
#include "model/Posts.h"
#include "model/Units.h"
#include "model/WallChains.h"
#include "model/WallRecord.h"
#include "shell/BuildProgress.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Integer;

void buildRecord(Assembly& a, WallRecord& r, Integer code) {
    const Integer kind = KabeKind::of(code);
    if (KabeKind::hasChainMark(code)) {
        if (kind == KabeKind::LowWall) buildWallChain(a, r);
        return;
    }
    switch (kind) {
        case KabeKind::Wall: buildWall(a, r); break;
        case KabeKind::UpperWall: buildUpperWall(a, r); break;
        case KabeKind::LowWall: buildLowWall(a, r); break;
        case KabeKind::HikiFitting: buildSlidingOpening(a, r); break;
        case KabeKind::DoorWindow:
        case KabeKind::Fix:
        case KabeKind::BareOpening:
        case KabeKind::FoldingDoor: buildGlazedOpening(a, r, kind); break;
        case KabeKind::DoubleLeaf: buildDoubleLeafOpening(a, r); break;
        case KabeKind::Post: buildPost(a, r); break;
        case KabeKind::PillarLongY:
        case KabeKind::PillarLongX:
        case KabeKind::SizedPillar14:
        case KabeKind::SizedPillar16:
        case KabeKind::RoundPillar15:
        case KabeKind::RoundPillar17: buildPillar(a, r, kind); break;
        default: break;
    }
}

// The storey's furniture goes straight into the structure: built into a group
// of its own, it would only be copied there whole.
void buildFurniture(Assembly& a) {
    if (shared().SetVal(17) != 1) return;
    appendFurniture(a.b, *a.StructMesh);
}

}  // namespace

void buildWalls(Assembly& a) {
    Shared& s = shared();
    // Reads go through a const view, so that they leave the wall table's
    // generation alone and the indexes built on it stay valid.
    const Shared& plan = s;
    BuildProgress& progress = a.b.progress();
    const int storeys = s.KaiTaka(9);
    for (int kai = 1; kai <= storeys; ++kai) {
        s.Kai = static_cast<Integer>(kai);
        if (s.SetVal(kai + 4) == 0) continue;
        const int records = plan.KabeCnt(kai) - 1;
        // With a single record the phase text stays as the previous phase left it.
        if (records >= 2)
            beginPhase(progress, storeyText(kai, "階の壁・建具整理中"), records);
        else
            progress.letEventsRun();
        for (int n = 1; n <= records; ++n) {
            s.ElmNo = static_cast<Integer>(n);
            showItem(progress, n, records);
            WallRecord r = readWallRecord(kai, n);
            buildRecord(a, r, plan.KabeTbl(5, kai, n));
        }
        buildGableWalls(a);
        buildFurniture(a);
    }
    s.Kai = static_cast<Integer>(storeys + 1);
}

}  // namespace model
