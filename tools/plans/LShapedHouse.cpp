// An L-shaped one-storey house on a 1910 mm module: a wing of 7 by 4 modules
// along the north side and a wing of 4 by 3 modules running south from its
// east end. Each wing has a gable roof; where the ridges meet, the roofs join
// with a hip over the outer corner and a valley over the inner one.

#include "SamplePlans.h"
#include "plans/SampleKinds.h"

namespace appdir {

using namespace sample;

namespace {

void rooms(StoreySketch& f) {
    // The north wing.
    f.room(0, 0, 2, 2, Tatami);
    f.room(2, 0, 4, 2, Bedroom);
    f.room(4, 0, 5, 1, Bath);
    f.room(4, 1, 5, 2, Washroom);
    f.room(5, 0, 7, 2, Living);  // kitchen
    f.room(0, 2, 3, 3, Hall);    // corridor
    f.room(0, 3, 2, 4, Study);
    f.room(2, 3, 3, 4, Doma);
    f.room(3, 2, 7, 5, Living);  // living room, reaching into the south wing
    // The south wing.
    f.room(3, 5, 5, 7, Bedroom);
    f.room(5, 5, 6, 6, Washroom);  // toilet
    f.room(5, 6, 6, 7, Storage);
    f.room(6, 5, 7, 7, Study);
}

void walls(StoreySketch& f) {
    // Outer walls: round the L, the inner corner at (3, 4).
    f.wallLine(0, 0, 7, 0,
               {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterLeft, 2), 1100),
                exterior(Sliding, 2.5, 3.5, fitSpec(ShutterBeyondLeft, 2), 1100),
                exterior(Sliding, 4.25, 4.75, fitSpec(PlainSash, 2), 600),
                exterior(Sliding, 5.5, 6.5, fitSpec(PlainSash, 2), 900)});
    f.wallLine(7, 0, 7, 7,
               {exterior(Fixed, 0.5, 1.5, fitSpec(PlainSash), 600),
                exterior(Sliding, 2.5, 4.5, fitSpec(ShutterRight, 4), 2000),
                exterior(Door, 5.5, 6.5, fitSpec(PlainSash), 1100)});
    f.wallLine(3, 7, 7, 7, {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterBeyondRight, 2), 1100)});
    f.wallLine(3, 4, 3, 7,
               {exterior(HalfDoor, 0.25, 1, fitSpec(PlainSash, 0, 2), 2000),  // door to the courtyard
                exterior(Sliding, 1.5, 2.5, fitSpec(ShutterRight, 2), 1800)});
    f.wallLine(0, 4, 3, 4,
               {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterRight, 2), 1800),
                exterior(Door, 2.25, 3, fitSpec(88), 2100, 2100)});  // the entrance door
    f.wallLine(0, 0, 0, 4,
               {exterior(Fixed, 0.5, 1.5, fitSpec(PlainSash), 900),
                exterior(Sliding, 3.25, 3.75, fitSpec(ShutterLeft, 2), 1100)});
    f.posts({{0, 0}, {7, 0}, {7, 7}, {3, 7}, {3, 4}, {0, 4}});

    // Inner walls of the north wing.
    f.wallLine(2, 0, 2, 2);
    f.wallLine(0, 2, 3, 2,
               {interior(Sliding, 0.5, 1.5, fitSpec(Fusuma, 2)), interior(Door, 2.25, 2.75, fitSpec(FlushLeft))});
    f.wallLine(3, 2, 4, 2);
    f.wallLine(4, 2, 5, 2, {interior(Sliding, 0, 0.5, fitSpec(SlidingWood, 2))});
    f.wallLine(4, 0, 4, 2);
    f.wallLine(4, 1, 5, 1, {interior(Door, 0.5, 1, fitSpec(BathDoor))});
    f.wallLine(5, 0, 5, 2);
    f.wallLine(0, 3, 3, 3, {interior(Door, 1.25, 1.75, fitSpec(FlushRight)), interior(Bare, 2, 3, 0, 2000)});
    f.wallLine(2, 3, 2, 4);
    f.wallLine(3, 2, 3, 4, {interior(Door, 0.25, 0.75, fitSpec(PanelDoor))});
    // Inner walls of the south wing.
    f.wallLine(3, 5, 7, 5,
               {interior(Door, 0.25, 0.75, fitSpec(FlushLeft)), interior(Door, 2, 2.5, fitSpec(ToiletDoor)),
                interior(Door, 3.25, 3.75, fitSpec(FlushRight))});
    f.wallLine(5, 5, 5, 7, {interior(Folding, 1, 1.75, fitSpec(FoldingDoor))});
    f.wallLine(5, 6, 6, 6);
    f.wallLine(6, 5, 6, 7);

    // Pillars of the living room, where the two wings meet.
    f.pillar(5, 2, KabeKind::PillarLongY);
    f.pillar(5, 4, KabeKind::PillarLongX);
}

void furniture(StoreySketch& f) {
    f.furniture(5.3, 0.6, 6.7, 1.1, Block, 0, 85);     // kitchen island
    f.furniture(5, 2.6, 6, 3.3, Board, 68, 72);        // dining table top
    f.furniture(3.3, 4.3, 4.8, 4.8, Block, 0, 40);     // sofa
    f.furniture(3.2, 5.8, 4.8, 6.9, Block, 0, 45);     // beds
    f.furniture(6.1, 6.4, 6.9, 6.9, Block, 0, 72);     // desk
    f.furniture(4.05, 0.05, 4.95, 0.5, Block, 0, 55);  // bath tub
    f.furniture(0.7, 0.7, 1.3, 1.3, Block, 0, 35);     // low table of the tatami room
}

}  // namespace

SamplePlan lShapedHouse() {
    SamplePlan sample;
    sample.entry = {"000003", 1, StructKind::Steel, 1910, ScaleCode::S100, "250128", true, true};
    fixtures::Plan& plan = sample.plan;
    plan.moduleLen = 1910;
    plan.foundHeight = 550;
    plan.beamHeights = {2950, 5900, 8850, 11800, 14750};
    plan.wallThick = 105;
    plan.storeys.resize(1);
    StoreySketch f(plan.storeys[0], Origin);
    rooms(f);
    walls(f);
    furniture(f);

    // Both wings are 4 modules deep, so their ridges stand at one height and
    // meet at (5, 2). Each face rises from its own eave.
    const int wallTop = plan.foundHeight + plan.beamHeights[0];
    const Pitch pitch{wallTop + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double o = Overhang;
    const RoofPoint meet{5, 2, pitch.at(2)};
    const RoofPoint outer{7 + o, -o, pitch.at(-o)}, inner{3 - o, 4 + o, pitch.at(-o)};
    RoofSketch roof(plan, 1, Origin);
    // North wing, north face: the outer hip runs from its east eave corner up to the meeting point.
    roof.face({{-o, -o, pitch.at(-o)}, outer, meet, {-o, 2, pitch.at(2)}}, {Eave, Hip, Ridge, Verge});
    // North wing, south face: the valley runs from the inner eave corner up to the meeting point.
    roof.face({{-o, 4 + o, pitch.at(-o)}, {-o, 2, pitch.at(2)}, meet, inner}, {Verge, Ridge, Valley, Eave});
    // South wing, east face.
    roof.face({outer, {7 + o, 7 + o, pitch.at(-o)}, {5, 7 + o, pitch.at(2)}, meet}, {Eave, Verge, Ridge, Hip});
    // South wing, west face.
    roof.face({inner, meet, {5, 7 + o, pitch.at(2)}, {3 - o, 7 + o, pitch.at(-o)}}, {Valley, Ridge, Verge, Eave});
    // Gable walls under the west verge of the north wing and the south verge of the south wing.
    const double in = 10.0 / ModuleUnits;
    roof.line({in, in, wallTop}, {in, 4 - in, wallTop}, GableWall);
    roof.line({3 + in, 7 - in, wallTop}, {7 - in, 7 - in, wallTop}, GableWall);
    return sample;
}

}  // namespace appdir
