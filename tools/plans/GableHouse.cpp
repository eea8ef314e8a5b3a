// A one-storey house of 5 by 4 modules under a gable roof whose ridge runs
// east to west, with a lean-to porch roof on two pillars over the entrance.

#include "SamplePlans.h"
#include "plans/SampleKinds.h"

namespace appdir {

using namespace sample;

SamplePlan gableHouse() {
    SamplePlan sample;
    sample.entry = {"000001", 1, StructKind::Wood, 1820, ScaleCode::S100, "240412", true, true};
    fixtures::Plan& plan = sample.plan;
    plan.moduleLen = 1820;
    plan.foundHeight = 500;
    plan.beamHeights = {2900, 5800, 8700, 11600, 14500};
    plan.wallThick = 105;
    plan.storeys.resize(1);
    StoreySketch f(plan.storeys[0], Origin);

    // North row: the tatami room, bath, washroom, toilet, store and kitchen.
    f.room(0, 0, 2, 2, Tatami);
    f.room(2, 0, 3, 1, Bath);
    f.room(2, 1, 3, 2, Washroom);
    f.room(3, 0, 4, 1, Storage);
    f.room(3, 1, 4, 2, Washroom);  // toilet
    f.room(4, 0, 5, 2, Living);    // kitchen
    // South row: hall and entrance, then the living room; the porch outside.
    f.room(0, 2, 1, 3, Hall);
    f.room(0, 3, 1, 4, Doma);
    f.room(1, 2, 5, 4, Living);
    f.room(0, 4, 1.5, 5, Doma);  // porch

    // Outer walls.
    f.wallLine(0, 0, 5, 0,
               {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterLeft, 2), 1100),
                exterior(Sliding, 2.5, 3, fitSpec(PlainSash, 2), 600),
                exterior(Fixed, 3.5, 4, fitSpec(PlainSash), 450),
                exterior(Sliding, 4.25, 4.75, fitSpec(PlainSash, 2), 900)});
    f.wallLine(5, 0, 5, 4,
               {exterior(Door, 0.5, 1.5, fitSpec(PlainSash), 1100),
                exterior(Sliding, 2.5, 3.5, fitSpec(ShutterRight, 2), 1800)});
    f.wallLine(0, 4, 5, 4,
               {exterior(Sliding, 0.25, 1, fitSpec(90, 2), 2000),  // sliding entrance doors
                exterior(Sliding, 2, 4, fitSpec(ShutterRight, 4), 2000)});
    f.wallLine(0, 0, 0, 4, {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterBeyondLeft, 2), 1100)});
    f.posts({{0, 0}, {5, 0}, {5, 4}, {0, 4}});

    // Inner walls.
    f.wallLine(2, 0, 2, 2);
    f.wallLine(0, 2, 2, 2, {interior(Sliding, 1, 2, fitSpec(FusumaPair, 2))});
    f.wallLine(2, 1, 3, 1, {interior(Door, 0.5, 1, fitSpec(BathDoor))});
    f.wallLine(3, 0, 3, 2, {interior(Door, 1.5, 2, fitSpec(ToiletDoor))});
    f.wallLine(3, 1, 4, 1);
    f.wallLine(4, 0, 4, 2, {interior(Folding, 0.25, 1, fitSpec(FoldingDoor))});
    f.wallLine(2, 2, 4, 2, {interior(Door, 0, 0.5, fitSpec(FlushRight))});
    f.wallLine(1, 2, 1, 4, {interior(Door, 0.25, 1, fitSpec(PanelDoor))});
    f.wallLine(0, 3, 1, 3, {interior(Bare, 0, 1, 0, 2000)});  // the step up from the entrance

    // Porch pillars, one square and one round.
    f.pillar(0, 5, KabeKind::SizedPillar14, 120, 120);
    f.pillar(1.5, 5, KabeKind::RoundPillar15, 150);

    // Furniture, heights in centimetres.
    f.furniture(4.6, 0.1, 4.95, 1.9, Block, 0, 85);   // kitchen counter
    f.furniture(3, 2.4, 4, 3, Board, 68, 72);         // dining table top
    f.furniture(1.3, 3.45, 2.8, 3.95, Block, 0, 40);  // sofa
    f.furniture(0.7, 0.7, 1.3, 1.3, Block, 0, 35);    // low table of the tatami room
    f.furniture(2.05, 0.05, 2.95, 0.5, Block, 0, 55); // bath tub

    // Roof: two faces meeting at the ridge over the middle of the house.
    const int wallTop = plan.foundHeight + plan.beamHeights[0];
    const Pitch pitch{wallTop + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double o = Overhang, w = 5, d = 4, ridge = 2;
    RoofSketch roof(plan, 1, Origin);
    roof.face({{-o, -o, pitch.at(-o)}, {w + o, -o, pitch.at(-o)}, {w + o, ridge, pitch.at(ridge)}, {-o, ridge, pitch.at(ridge)}},
              {Eave, Verge, Ridge, Verge});
    roof.face({{w + o, d + o, pitch.at(-o)}, {-o, d + o, pitch.at(-o)}, {-o, ridge, pitch.at(d - ridge)}, {w + o, ridge, pitch.at(d - ridge)}},
              {Eave, Verge, Ridge, Verge});
    // The porch roof starts just clear of the south wall, under the eave, and
    // falls with the same pitch to its own eave beyond the pillars.
    const double top = d + 1.0 / 16, porchEave = 5 + o;
    const Pitch porch{pitch.at(d - top) - 100, 0.4, plan.moduleLen};
    roof.face({{-o, porchEave, porch.at(top - porchEave)}, {1.5 + o, porchEave, porch.at(top - porchEave)},
               {1.5 + o, top, porch.at(0)}, {-o, top, porch.at(0)}},
              {Eave, Verge, Eave, Verge});
    // The gable walls, from the wall top up to the roof, drawn just inside the
    // end walls so that their ends fall in rooms.
    const double in = 10.0 / ModuleUnits;
    roof.line({in, in, wallTop}, {in, d - in, wallTop}, GableWall);
    roof.line({w - in, in, wallTop}, {w - in, d - in, wallTop}, GableWall);
    return sample;
}

}  // namespace appdir
