#pragma once

// The code families carried by the plan items and the view state values.

#include "platform/vb/Integer.h"

namespace KabeKind {
using vb::Integer;
inline constexpr Integer None = 0;
inline constexpr Integer Wall = 1;
inline constexpr Integer HikiFitting = 2;
inline constexpr Integer Post = 3;
inline constexpr Integer DoorWindow = 4;
inline constexpr Integer DoubleLeaf = 5;
inline constexpr Integer Fix = 6;
inline constexpr Integer BareOpening = 7;
inline constexpr Integer UpperWall = 8;
inline constexpr Integer PillarLongY = 9;
inline constexpr Integer PillarLongX = 10;
inline constexpr Integer FoldingDoor = 11;
inline constexpr Integer Blank12 = 12;
inline constexpr Integer Blank13 = 13;
inline constexpr Integer SizedPillar14 = 14;
inline constexpr Integer RoundPillar15 = 15;
inline constexpr Integer SizedPillar16 = 16;
inline constexpr Integer RoundPillar17 = 17;
inline constexpr Integer LowWall = 18;
// The hundreds digit of a KabeCode that marks a member of a chain outline.
inline constexpr Integer ChainMark = 3;

// KabeKind of a line code (Mod keeps the sign, so negative codes match no kind).
inline Integer of(Integer kabeCode) { return static_cast<Integer>(kabeCode % 100); }
inline bool hasChainMark(Integer kabeCode) { return (kabeCode / 100) % 10 == ChainMark; }
inline bool isOpening(Integer kind) {
    return kind == HikiFitting || kind == DoorWindow || kind == DoubleLeaf || kind == Fix ||
           kind == BareOpening || kind == FoldingDoor;
}
}  // namespace KabeKind

namespace FitCode {
using vb::Integer;
inline constexpr Integer InteriorFirst = 1;
inline constexpr Integer InteriorLast = 80;
inline constexpr Integer EntranceFirst = 81;
inline constexpr Integer EntranceLast = 98;
inline constexpr Integer LowFloorOpening = 44;

inline Integer of(Integer fitSpec) { return static_cast<Integer>(fitSpec % 100); }
// Sashes of a fitting; a stored 0 means two.
inline Integer sashCount(Integer fitSpec) {
    const Integer n = static_cast<Integer>((fitSpec / 1000) % 10);
    return n == 0 ? Integer{2} : n;
}
inline Integer variant(Integer fitSpec) { return static_cast<Integer>(fitSpec / 10000); }
}  // namespace FitCode

namespace HeyaKind {
using vb::Integer;
inline constexpr Integer None = 0;
inline constexpr Integer LowFloor = 5;
inline constexpr Integer GlFloor = 6;
inline constexpr Integer NoFloor = 12;
inline constexpr Integer Storey1Floor = 15;
inline constexpr Integer OpenFloor = 18;
inline constexpr Integer Void = 19;
inline constexpr Integer NoCeiling21 = 21;
inline constexpr Integer NoCeiling22 = 22;
// Rooms whose absolute kind lies above this are step slabs.
inline constexpr Integer StepSlabAbove = 100;
}  // namespace HeyaKind

namespace HeyaShape {
using vb::Integer;
// Shapes from this value on are triangles; below it rectangles.
inline constexpr Integer TriangleFrom = 10000;
inline bool isTriangle(Integer shape) { return shape >= TriangleFrom; }
}  // namespace HeyaShape

namespace KigoKind {
using vb::Integer;
inline constexpr Integer InsetFurniture = 13;
inline constexpr Integer Furniture14 = 14;
inline constexpr Integer Furniture16 = 16;
}  // namespace KigoKind

namespace YaneLineKind {
using vb::Integer;
inline constexpr Integer Consumed = 0;
inline constexpr Integer WallUnder = 2;
inline constexpr Integer Height3 = 3;
inline constexpr Integer Height4 = 4;
inline constexpr Integer Height5 = 5;
inline constexpr Integer Break6 = 6;
inline constexpr Integer Break7 = 7;
inline Integer of(Integer lineCode) { return static_cast<Integer>(lineCode % 10); }
}  // namespace YaneLineKind

namespace YaneEdgeType {
using vb::Integer;
inline constexpr Integer Cut = 1;
inline constexpr Integer Height = 2;
inline constexpr Integer Break = 3;
inline constexpr Integer WallUnder = 4;
}  // namespace YaneEdgeType

namespace StructKind {
using vb::Integer;
inline constexpr Integer Wood = 1;
inline constexpr Integer TwoByFour = 2;
inline constexpr Integer Steel = 3;
inline constexpr Integer Rc = 4;
inline constexpr Integer Src = 5;
inline constexpr Integer Masonry = 6;
}  // namespace StructKind

namespace ScaleCode {
using vb::Integer;
inline constexpr Integer S200 = 1;
inline constexpr Integer S100 = 2;
inline constexpr Integer S50 = 3;
}  // namespace ScaleCode

namespace CgMode {
using vb::Integer;
inline constexpr Integer Idle = 99;
inline constexpr Integer Active = 1;
inline constexpr Integer Confirmed = 9;
}  // namespace CgMode

namespace YaneFlg {
using vb::Integer;
inline constexpr Integer Clear = 0;
inline constexpr Integer Built = 1;
inline constexpr Integer Loading = 2;
}  // namespace YaneFlg

namespace IdoKbn {
using vb::Integer;
inline constexpr Integer Idle = 0;
inline constexpr Integer Dwdsp = 1;
inline constexpr Integer Ridsp = 2;
inline constexpr Integer Lfdsp = 3;
inline constexpr Integer Updsp = 4;
inline constexpr Integer Lfdsp2 = 5;
inline constexpr Integer Updsp2 = 6;
inline constexpr Integer Dwdsp2 = 7;
inline constexpr Integer Ridsp2 = 8;
inline constexpr Integer Lfdsp3 = 9;
inline constexpr Integer Ridsp3 = 10;
}  // namespace IdoKbn
