// A two-storey house of 6 by 4 modules under a hip roof whose ridge runs east
// to west. The upper storey covers a porch recessed into the lower one, held
// up by a round pillar at its outer corner.

#include "SamplePlans.h"
#include "plans/SampleKinds.h"

namespace appdir {

using namespace sample;

namespace {

void groundFloor(StoreySketch& f) {
    // North row: tatami room, bath, washroom, toilet, stair and kitchen.
    f.room(0, 0, 2, 2, Tatami);
    f.room(2, 0, 3, 1, Bath);
    f.room(2, 1, 3, 2, Washroom);
    f.room(3, 0, 4, 1, Washroom);  // toilet
    f.room(3, 1, 4, 2, Stair);
    f.room(4, 0, 6, 2, Living);    // kitchen
    // South row: store, hall, entrance and the living room; the porch.
    f.room(0, 2, 1, 3, Storage);
    f.room(1, 2, 2, 3, Hall);
    f.room(1, 3, 2, 4, Doma);
    f.room(0, 3, 1, 4, Doma);  // porch
    f.room(2, 2, 6, 4, Living);

    // Outer walls, round the porch recess.
    f.wallLine(0, 0, 6, 0,
               {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterLeft, 2), 1100),
                exterior(Sliding, 2.25, 2.75, fitSpec(PlainSash, 2), 600),
                exterior(Fixed, 3.25, 3.75, fitSpec(PlainSash), 450),
                exterior(Sliding, 4.5, 5.5, fitSpec(PlainSash, 2), 900)});
    f.wallLine(6, 0, 6, 4,
               {exterior(HalfDoor, 0.5, 1.5, fitSpec(PlainSash, 0, 1), 2000),  // kitchen door beside a fixed panel
                exterior(Door, 2.5, 3.5, fitSpec(PlainSash, 0, 2), 1800)});     // a pair of glazed doors
    f.wallLine(1, 4, 6, 4,
               {exterior(Sliding, 1, 3, fitSpec(ShutterRight, 4), 2000),
                exterior(Sliding, 3.5, 4.5, fitSpec(ShutterBeyondRight, 2), 1800)});
    f.wallLine(1, 3, 1, 4, {exterior(Door, 0.25, 1, fitSpec(85), 2000)});  // the entrance door
    f.wallLine(0, 3, 1, 3);
    f.wallLine(0, 0, 0, 3, {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterBeyondLeft, 2), 1100)});
    f.posts({{0, 0}, {6, 0}, {6, 4}, {1, 4}, {1, 3}, {0, 3}});

    // Inner walls.
    f.wallLine(2, 0, 2, 2);
    f.wallLine(0, 2, 2, 2, {interior(Sliding, 1, 2, fitSpec(FusumaPair, 2))});
    f.wallLine(2, 2, 2, 4, {interior(Door, 0.25, 1, fitSpec(PanelDoor))});
    f.wallLine(1, 2, 1, 3, {interior(Folding, 0.25, 1, fitSpec(FoldingDoor))});
    f.wallLine(1, 3, 2, 3, {interior(Bare, 0, 1, 0, 2000)});
    f.wallLine(2, 1, 3, 1, {interior(Door, 0.5, 1, fitSpec(BathDoor))});
    f.wallLine(3, 0, 3, 2);
    f.wallLine(3, 1, 4, 1, {interior(Door, 0.5, 1, fitSpec(ToiletDoor))});
    f.wallLine(4, 0, 4, 2);
    f.wallLine(2, 2, 4, 2, {interior(Sliding, 0, 0.5, fitSpec(SlidingWood, 2)), interior(Bare, 1, 2, 0, 2000)});

    // The porch pillar under the upper storey, and a pillar where the kitchen opens to the living room.
    f.pillar(0, 4, KabeKind::RoundPillar15, 150);
    f.pillar(4, 2, KabeKind::PillarLongY);

    f.furniture(4.1, 0.05, 5.9, 0.4, Block, 0, 85);    // kitchen counter
    f.furniture(4.3, 2.5, 5.3, 3.1, Board, 68, 72);    // dining table top
    f.furniture(2.2, 3.45, 3.8, 3.95, Block, 0, 40);   // sofa
    f.furniture(2.05, 0.05, 2.95, 0.5, Block, 0, 55);  // bath tub
    f.furniture(3.5, 1.05, 3.5, 1.95, Plank, 0, 290);  // the stair string, rising to the floor above
}

void upperFloor(StoreySketch& f) {
    f.room(0, 0, 2, 2, Bedroom);
    f.room(2, 0, 3, 1, Washroom);  // toilet
    f.room(3, 0, 4, 1, Storage);
    f.room(4, 0, 6, 2, Study);
    f.room(2, 1, 3, 2, Hall);
    f.room(3, 1, 4, 2, StairWell);
    f.room(0, 2, 3, 4, Bedroom);
    f.room(3, 2, 6, 4, Study);

    f.wallLine(0, 0, 6, 0,
               {exterior(Sliding, 0.5, 1.5, fitSpec(ShutterLeft, 2), 1100),
                exterior(Fixed, 2.25, 2.75, fitSpec(PlainSash), 450),
                exterior(Sliding, 4.5, 5.5, fitSpec(ShutterLeft, 2), 1100)});
    f.wallLine(6, 0, 6, 4,
               {exterior(Door, 0.5, 1.5, fitSpec(PlainSash), 1100),
                exterior(Door, 2.5, 3.5, fitSpec(PlainSash, 0, 2), 1100)});
    f.wallLine(0, 4, 6, 4,
               {exterior(Sliding, 0.5, 2.5, fitSpec(ShutterRight, 4), 1800),
                exterior(Sliding, 4, 5, fitSpec(ShutterBeyondRight, 2), 1100)});
    f.wallLine(0, 0, 0, 4,
               {exterior(Fixed, 0.5, 1.5, fitSpec(PlainSash), 900),
                exterior(Sliding, 2.5, 3.5, fitSpec(ShutterBeyondLeft, 2), 1100)});
    f.posts({{0, 0}, {6, 0}, {6, 4}, {0, 4}});

    f.wallLine(2, 0, 2, 2, {interior(Door, 1, 1.5, fitSpec(FlushRight))});
    f.wallLine(2, 1, 3, 1, {interior(Door, 0.5, 1, fitSpec(ToiletDoor))});
    f.wallLine(3, 0, 3, 2);
    f.wallLine(3, 1, 4, 1, {interior(Sliding, 0, 1, fitSpec(Closet, 2))});
    f.wallLine(4, 0, 4, 2, {interior(Door, 1, 1.5, fitSpec(PanelDoorPair))});
    f.wallLine(0, 2, 3, 2, {interior(Door, 2, 2.5, fitSpec(FlushLeft))});
    f.wallLine(3, 2, 6, 2, {interior(Door, 0.5, 1, fitSpec(FlushRight))});
    f.wallLine(3, 2, 3, 4);

    f.furniture(0.2, 2.3, 1.3, 3.4, Block, 0, 45);   // bed
    f.furniture(4.6, 2.6, 5.7, 3.7, Block, 0, 45);   // bed
    f.furniture(4.1, 0.1, 4.9, 0.4, Block, 0, 72);   // desk
    f.furniture(0.1, 0.1, 0.9, 0.4, Block, 0, 72);   // desk
}

}  // namespace

SamplePlan hipHouse() {
    SamplePlan sample;
    sample.entry = {"000002", 2, StructKind::TwoByFour, 1820, ScaleCode::S100, "241103", true, true};
    fixtures::Plan& plan = sample.plan;
    plan.moduleLen = 1820;
    plan.foundHeight = 500;
    plan.beamHeights = {2900, 5700, 8500, 11300, 14100};
    plan.wallThick = 120;
    plan.storeys.resize(2);
    StoreySketch ground(plan.storeys[0], Origin);
    groundFloor(ground);
    StoreySketch upper(plan.storeys[1], Origin);
    upperFloor(upper);

    // The hip roof over the upper storey: four faces, each rising with the same
    // pitch from its eave, so a point's height follows its distance in from the
    // nearest outer wall.
    const Pitch pitch{plan.foundHeight + plan.beamHeights[1] + RoofAboveWallTop, 0.5, plan.moduleLen};
    const double o = Overhang, w = 6, d = 4;
    const RoofPoint nw{-o, -o, pitch.at(-o)}, ne{w + o, -o, pitch.at(-o)}, se{w + o, d + o, pitch.at(-o)},
        sw{-o, d + o, pitch.at(-o)};
    const RoofPoint ridgeWest{2, 2, pitch.at(2)}, ridgeEast{4, 2, pitch.at(2)};
    RoofSketch roof(plan, 2, Origin);
    roof.face({nw, ne, ridgeEast, ridgeWest}, {Eave, Hip, Ridge, Hip});
    roof.face({ne, se, ridgeEast}, {Eave, Hip, Hip});
    roof.face({se, sw, ridgeWest, ridgeEast}, {Eave, Hip, Ridge, Hip});
    roof.face({sw, nw, ridgeWest}, {Eave, Hip, Hip});
    return sample;
}

}  // namespace appdir
