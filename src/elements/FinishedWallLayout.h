#pragma once

// How a wall finished after its rooms falls into pieces: two slabs split along
// the centre line, each with the room kind found on its side, and, when a room
// adjoins a wall along x or z, the 0.05 end pieces that close the ends beyond
// which no room lies. Shared by the sloped and the level wall.

#include <array>
#include <vector>

#include "elements/WallFootprint.h"
#include "platform/vb/Integer.h"

class RoomIndex;

namespace elements {

// The wall's centre line, scene x and z before the model origin is taken off.
struct WallLine {
    float X1, X2, Y1, Y2;
};

struct WallPiece {
    std::array<Point2, 4> p;
    // Per point: false at the C1-C4 end (first height), true at the C2-C3 end.
    std::array<bool, 4> atSecondEnd;
    // The room kind whose finish the piece takes; 0 for the exterior finish.
    vb::Integer roomKind;
};

// The room kinds on side 1 and side 2 of the wall, found through the storey's room index.
std::array<vb::Integer, 2> sideRooms(const WallLine& line, RoomIndex& rooms);

// Slab 1, slab 2, then the end pieces that are due, in local coordinates.
std::vector<WallPiece> layOutFinishedWall(const WallLine& line, float AT, RoomIndex& rooms);

}  // namespace elements
