#pragma once

// The codes the sample plans use, named for what they stand for in a house.

#include "PlanSketch.h"
#include "shell/Codes.h"

namespace appdir::sample {

// Room kinds; each picks the room's wall and floor pictures.
inline constexpr Int16 Living = 1;     // wooden floor
inline constexpr Int16 Tatami = 2;     // straw mats
inline constexpr Int16 Doma = HeyaKind::GlFloor;  // entrance and porch floor, a step down
inline constexpr Int16 Bedroom = 7;
inline constexpr Int16 Study = 8;
inline constexpr Int16 Bath = 9;       // tiled walls and floor
inline constexpr Int16 Washroom = 10;  // tiled walls and floor; also the toilet
inline constexpr Int16 Hall = 11;
inline constexpr Int16 Storage = 13;
inline constexpr Int16 Stair = HeyaKind::OpenFloor;
inline constexpr Int16 StairWell = HeyaKind::Void;

// Wall lines.
inline constexpr Int16 Sliding = KabeKind::HikiFitting;
inline constexpr Int16 Door = KabeKind::DoorWindow;
inline constexpr Int16 HalfDoor = KabeKind::DoubleLeaf;
inline constexpr Int16 Fixed = KabeKind::Fix;
inline constexpr Int16 Bare = KabeKind::BareOpening;
inline constexpr Int16 Folding = KabeKind::FoldingDoor;

// Fitting codes.
inline constexpr Int16 PlainSash = 1;    // no storm shutters
inline constexpr Int16 ShutterLeft = 5;  // storm shutters, the four ways they can stack
inline constexpr Int16 ShutterRight = 6;
inline constexpr Int16 ShutterBeyondLeft = 7;
inline constexpr Int16 ShutterBeyondRight = 8;
inline constexpr Int16 FlushLeft = 11;
inline constexpr Int16 FlushRight = 12;
inline constexpr Int16 SlidingWood = 16;
inline constexpr Int16 ToiletDoor = 18;
inline constexpr Int16 Fusuma = 51;
inline constexpr Int16 FusumaPair = 52;
inline constexpr Int16 Closet = 68;
inline constexpr Int16 PanelDoor = 72;
inline constexpr Int16 PanelDoorPair = 73;
inline constexpr Int16 FoldingDoor = 75;
inline constexpr Int16 BathDoor = 77;

// Roof lines.
inline constexpr Int16 GableWall = YaneLineKind::WallUnder;  // a wall stands under it
inline constexpr Int16 Eave = YaneLineKind::Height3;
inline constexpr Int16 Ridge = YaneLineKind::Height4;
inline constexpr Int16 Verge = YaneLineKind::Height5;
inline constexpr Int16 Hip = YaneLineKind::Break6;
inline constexpr Int16 Valley = YaneLineKind::Break7;

// Furniture.
inline constexpr Int16 Plank = KigoKind::InsetFurniture;
inline constexpr Int16 Block = KigoKind::Furniture14;
inline constexpr Int16 Board = KigoKind::Furniture16;

// Every plan keeps two modules clear of the zero coordinates.
inline constexpr int Origin = 2 * ModuleUnits;
// Eaves and verges stand a quarter module out from the walls.
inline constexpr double Overhang = 0.25;
// The roof surface passes this much above the wall top over the wall line.
inline constexpr int RoofAboveWallTop = 150;

}  // namespace appdir::sample
