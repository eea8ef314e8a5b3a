#include "elements/FinishedWallLayout.h"

#include "elements/RoomTest.h"

namespace elements {

namespace {

// The inset of both slabs at each end beside a room.
constexpr double Inset = 0.05;

struct Offset {
    float a, b;
};

// The room at a probe point in room-test units: ten times the scene point plus an offset.
vb::Integer roomAt(RoomIndex& rooms, float x, float z, float a, float b) {
    const float px = 10 * x + a;
    const float pz = 10 * z + b;
    return HYchk(rooms, px, pz);
}

Offset sideOffset(const WallLine& w) {
    if (w.X1 == w.X2) return {-1, +1};
    if (w.Y1 == w.Y2) return {+1, +1};
    if (w.X1 < w.X2) return {w.Y1 < w.Y2 ? -2.0f : +2.0f, +1};
    return {w.Y1 < w.Y2 ? -2.0f : +2.0f, -1};
}

Point2 moved(Point2 p, Point2 by, double sign) {
    return {static_cast<float>(p.x + sign * by.x), static_cast<float>(p.z + sign * by.z)};
}

// The inset vector: along the wall from C1 towards C2, zero for an oblique wall.
Point2 insetVector(const Footprint& c) {
    if (c[0].z == c[1].z) return {static_cast<float>(c[0].x < c[1].x ? Inset : -Inset), 0};
    if (c[0].x == c[1].x) return {0, static_cast<float>(c[0].z < c[1].z ? Inset : -Inset)};
    return {0, 0};
}

Point2 midpoint(Point2 a, Point2 b) { return {(a.x + b.x) / 2, (a.z + b.z) / 2}; }

// True when neither probe point one step s beyond the end (x, z), w to either
// side, finds a room.
bool noRoomBeyond(RoomIndex& rooms, float x, float z, Offset s, Offset w, float sign) {
    const float bx = 10 * x + sign * s.a;
    const float bz = 10 * z + sign * s.b;
    const auto roomBeside = [&](float side) {
        const float px = bx + side * w.a;
        const float pz = bz + side * w.b;
        return HYchk(rooms, px, pz);
    };
    return roomBeside(+1) == 0 && roomBeside(-1) == 0;
}

}  // namespace

std::array<vb::Integer, 2> sideRooms(const WallLine& w, RoomIndex& rooms) {
    const float mx = (w.X1 + w.X2) / 2, mz = (w.Y1 + w.Y2) / 2;
    const Offset o = sideOffset(w);
    return {roomAt(rooms, mx, mz, o.a, o.b), roomAt(rooms, mx, mz, -o.a, -o.b)};
}

std::vector<WallPiece> layOutFinishedWall(const WallLine& w, float AT, RoomIndex& rooms) {
    Footprint c = wallFootprint(w.X1, w.X2, w.Y1, w.Y2, AT);
    const auto [k1, k2] = sideRooms(w, rooms);
    Point2 L{0, 0};
    if (k1 != 0 || k2 != 0) {
        L = insetVector(c);
        c[0] = moved(c[0], L, +1);
        c[3] = moved(c[3], L, +1);
        c[1] = moved(c[1], L, -1);
        c[2] = moved(c[2], L, -1);
    }
    const Point2 m14 = midpoint(c[0], c[3]);
    const Point2 m23 = midpoint(c[1], c[2]);
    const std::array<bool, 4> slabEnds{false, true, true, false};
    std::vector<WallPiece> pieces{
        {{c[0], c[1], m23, m14}, slabEnds, k1},
        {{m14, m23, c[2], c[3]}, slabEnds, k2},
    };
    if (L.x == 0 && L.z == 0) return pieces;

    // Steps along (s) and across (w) the wall, for the probes beyond its ends.
    const bool alongZ = w.X1 == w.X2;
    // A post (equal ends) steps towards larger z, so that the end-1 probes lie
    // beyond its C1-C4 strip at the smaller z and the end-2 probes beyond the other.
    const Offset s = alongZ ? Offset{0, w.Y1 > w.Y2 ? -1.0f : 1.0f} : Offset{w.X1 < w.X2 ? 1.0f : -1.0f, 0};
    const Offset across = alongZ ? Offset{1, 0} : Offset{0, 1};
    const bool freeBeyond1 = noRoomBeyond(rooms, w.X1, w.Y1, s, across, -1);
    const bool freeBeyond2 = noRoomBeyond(rooms, w.X2, w.Y2, s, across, +1);
    // The C1-C4 end lies at the smaller coordinate along the wall: at the first
    // end unless that end has the larger one.
    const bool c14AtFirstEnd = alongZ ? !(w.Y1 > w.Y2) : w.X1 < w.X2;
    if (c14AtFirstEnd ? freeBeyond1 : freeBeyond2)
        pieces.push_back({{moved(c[0], L, -1), c[0], c[3], moved(c[3], L, -1)}, {false, false, false, false}, 0});
    if (c14AtFirstEnd ? freeBeyond2 : freeBeyond1)
        pieces.push_back({{c[1], moved(c[1], L, +1), moved(c[2], L, +1), c[2]}, {true, true, true, true}, 0});
    return pieces;
}

}  // namespace elements
