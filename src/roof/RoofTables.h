#pragma once

// The roof edge table YaneLineTbl and the roof piece table YaneMenTbl of the
// shared state: their dimensions and the one way to add an item to each.

#include "platform/vb/Integer.h"
#include "roof/RoofGeometry.h"

namespace roof {

inline constexpr int EdgeFields = 7;
// Fields 1..12 hold the corners; field 13 the corner count (3 or 4), so that a
// quadrilateral with a corner at x = 0 or y = 0 is never taken for a triangle.
inline constexpr int PieceFields = 13;
inline constexpr int PieceCornersField = 13;
inline constexpr int PiecesPerStorey = 50;
inline constexpr int EdgesPerStorey = 200;
// The model assembly makes room for this many edges before the roof builder runs.
inline constexpr int EdgesBeforeRoofBuild = 50;

// Re-creates, and so empties, the four roof tables for `storeys` storeys.
void redimRoofTables(int storeys, int edgesPerStorey);

// Appends an edge of the given YaneEdgeType to storey `storey`.
void appendRoofEdge(int storey, const RoofPoint& a, const RoofPoint& b, vb::Integer edgeType);

// Appends a piece to storey `storey`; the 51st of a storey is the subscript error.
void appendRoofPiece(int storey, const RoofPiece& piece);
// Piece j of storey `storey` as stored.
RoofPiece roofPieceAt(int storey, int j);

}  // namespace roof
