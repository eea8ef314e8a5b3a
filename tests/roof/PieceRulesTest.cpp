/*
 * Checks two rules on single roof pieces: reducing a quadrilateral with a corner on its first edge
 * to a triangle, and classing a piece by the direction in which its height changes. Both run from
 * tables of hand-made pieces, where the order of the corners is part of the input.
 */
#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/RoofPieceRules.h"

namespace {

using namespace rooftest;

TEST(PieceRules, DegenerateQuadrilateralsBecomeTriangles) {
    struct C {
        const char* name;
        RoofPiece in, out;
    };
    // A fourth corner on the first edge replaces the first corner: (5,0) lies between (10,0) and
    // (0,0), so (10,0) goes. A third corner there replaces the second, and the fourth moves up.
    const C cases[] = {
        {"fourth corner between the first two",
         quad({10, 0, 1}, {0, 0, 2}, {0, 5, 3}, {5, 0, 4}), tri({5, 0, 4}, {0, 0, 2}, {0, 5, 3})},
        {"fourth corner outside them stays, even with the third inside",
         quad({10, 0, 1}, {0, 0, 2}, {5, 0, 3}, {12, 0, 4}), quad({10, 0, 1}, {0, 0, 2}, {5, 0, 3}, {12, 0, 4})},
        {"third corner between the first two",
         quad({10, 0, 1}, {0, 0, 2}, {5, 0, 3}, {5, 5, 4}), tri({10, 0, 1}, {5, 0, 3}, {5, 5, 4})},
        {"an ordinary quadrilateral", quad({10, 0, 1}, {0, 0, 2}, {0, 5, 3}, {10, 5, 4}),
         quad({10, 0, 1}, {0, 0, 2}, {0, 5, 3}, {10, 5, 4})},
        {"a triangle", tri({10, 0, 1}, {0, 0, 2}, {5, 0, 3}), tri({10, 0, 1}, {0, 0, 2}, {5, 0, 3})},
    };
    for (const C& c : cases) {
        RoofPiece p = c.in;
        roof::simplifyPiece(p);
        EXPECT_EQ(p, c.out) << c.name;
    }
}

TEST(PieceRules, SlopeCases) {
    struct C {
        RoofPiece piece;
        int slope;
    };
    // In these pieces 1 rises and 3 falls towards greater y, while 4 rises and 2 falls towards
    // greater x.
    const C cases[] = {
        // Test 1: level eave first, rising away from it; and falling away.
        {quad({10, 0, 0}, {0, 0, 0}, {0, 5, 500}, {10, 5, 500}), 1},
        {quad({10, 0, 500}, {0, 0, 500}, {0, 5, 0}, {10, 5, 0}), 3},
        // Test 2: upright first edge at one height.
        {quad({0, 0, 500}, {0, 10, 500}, {5, 10, 0}, {5, 0, 0}), 2},
        {quad({0, 0, 0}, {0, 10, 0}, {5, 10, 500}, {5, 0, 500}), 4},
        // Test 4: level first edge with two heights.
        {tri({10, 0, 500}, {0, 0, 0}, {5, 5, 0}), 4},
        {tri({10, 0, 0}, {0, 0, 500}, {5, 5, 0}), 2},
        // Test 6: level second edge rising from the first corner.
        {tri({5, 0, 0}, {0, 5, 500}, {10, 5, 500}), 1},
        // No test holds.
        {tri({0, 0, 0}, {10, 3, 100}, {4, 9, 200}), 0},
    };
    for (const C& c : cases) EXPECT_EQ(roof::slopeCase(c.piece), c.slope) << ::testing::PrintToString(c.piece);
}

}  // namespace
