/*
 * Tests the shape of a piece by exact comparison of its corner coordinates, which works because
 * they are whole table units. Corner order matters throughout, since the rules look at the edges
 * next to the first and last corners.
 */
#include "roof/RoofPieceRules.h"

namespace roof {

void simplifyPiece(RoofPiece& piece) {
    if (piece.corners != 4) return;
    auto& p = piece.p;
    // Corner 4 lies on the edge from corner 1 back to corner 2, so it replaces corner 1: x values
    // 10, 0 and 4 for corners 1, 2 and 4 leave an edge from 4 to 0.
    if (p[0].y == p[1].y && p[3].y == p[0].y) {
        if (p[1].x < p[3].x && p[3].x < p[0].x) {
            p[0] = p[3];
            piece.corners = 3;
        }
    } else if (p[0].y == p[1].y && p[2].y == p[0].y && p[1].x < p[2].x && p[2].x < p[0].x) {
        // Here corner 3 lies on that edge and corner 2 is dropped. Corner 3 must be copied before
        // corner 4 overwrites it.
        p[1] = p[2];
        p[2] = p[3];
        piece.corners = 3;
    }
    if (piece.corners == 3) p[3] = RoofPoint{};
}

// The first matching test wins, so the order counts; 0 means none matched. Corners (10, 0, 0), (0,
// 0, 0), (0, 5, 3) meet the first test, and 3 > 0 gives case 1. For a triangle, pm is the third
// corner.
int slopeCase(const RoofPiece& piece) {
    const auto& p = piece.p;
    const RoofPoint& p1 = p[0];
    const RoofPoint& p2 = p[1];
    const RoofPoint& p3 = p[2];
    const RoofPoint& pm = p[static_cast<std::size_t>(piece.corners - 1)];
    const RoofPoint& pm1 = p[static_cast<std::size_t>(piece.corners - 2)];

    if (p1.x > p2.x && p1.z == p2.z && p1.y == p2.y) return p3.z > p2.z ? 1 : 3;
    if (p1.x == p2.x && p1.z == p2.z && p1.y < p2.y) return p3.z < p2.z ? 2 : 4;
    if (p1.x == pm.x && p1.z == pm.z && p1.y < pm.y) return pm1.z > pm.z ? 2 : 4;
    if (p1.x > p2.x && p1.y == p2.y) return p1.z > p2.z ? 4 : 2;
    if (p1.x < pm.x && p1.y == pm.y) {
        if (pm.z == p1.z) return p1.z < p2.z ? 1 : 3;
        return pm.z > p1.z ? 4 : 2;
    }
    if (p2.x < p3.x && p2.y == p3.y && p2.z == p3.z) return p2.z > p1.z ? 1 : 3;
    if (p2.x > p3.x && p2.y == p3.y) {
        if (p3.z == p2.z) return p2.z < p1.z ? 1 : 3;
        return p3.z > p2.z ? 2 : 4;
    }
    if (p2.x == p3.x && p2.y > p3.y) return p1.z > p2.z ? 2 : 4;
    return 0;
}

// Level refers to plan y, not height: a horizontal roof surface with some depth is not flat in
// this sense.
bool isFlat(const RoofPiece& piece) {
    for (int k = 1; k < piece.corners; ++k)
        if (piece.p[static_cast<std::size_t>(k)].y != piece.p[0].y) return false;
    return true;
}

}  // namespace roof
