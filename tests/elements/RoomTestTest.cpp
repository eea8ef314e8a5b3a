#include <gtest/gtest.h>

#include <initializer_list>

#include "ElementsFixture.h"
#include "elements/RoomTest.h"
#include "shell/RoomIndex.h"
#include "shell/Shared.h"

namespace {

using RoomTest = elementstest::ElementsTest;

// A point and the room kind the room test must answer for it.
struct Probe {
    const char* name;
    float x, y;
    int kind;
};

void expectKinds(std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) EXPECT_EQ(HYchk(p.x, p.y), p.kind) << p.name;
}

TEST(RoomDirection, WholeDegreesFromZeroTo360) {
    struct C {
        float x, y;
        int degrees;
    };
    for (const C c : {C{0, 5, 90}, C{0, -5, 270}, C{-5, 0, 180}, C{5, 0, 0}, C{5, 5, 45}, C{-5, 5, 135},
                      C{-5, -5, 225}, C{5, -5, 315}, C{1000, -1, 360}, C{1000, 1, 0}, C{0, 0, 270}})
        EXPECT_EQ(HYchkS(0, 0, c.x, c.y), c.degrees) << c.x << ", " << c.y;
}

TEST_F(RoomTest, RectangleRoomsHoldTheirInsideOnly) {
    addRoom(0, 0, 100, 50, 3);
    addRoom(60, 40, 20, 10, 4);  // inside the first, corners in the other order
    expectKinds({{"inside", 1, 1, 3}, {"on the edge", 0, 25, 0}, {"on the corner", 100, 50, 0},
                 {"outside", 101, 25, 0}, {"in both: the lower index wins", 30, 20, 3}});

    // The second room answers where the first is left out.
    shared().HeyaTbl(5, 1, 1) = 200;
    EXPECT_EQ(HYchk(30, 20), 4);
    EXPECT_EQ(HYchk(20, 25), 0) << "on the second room's edge";
}

TEST_F(RoomTest, KindsThatAreNeverFound) {
    for (const int kind : {6, 18, 19, 100, 150, -3, 0}) {
        shared().HeyaCnt(1) = 1;
        addRoom(0, 0, 100, 100, kind);
        addRoom(0, 0, 50, 50, 7);
        EXPECT_EQ(HYchk(10, 10), 7) << kind;
        EXPECT_EQ(HYchk(80, 80), 0) << kind;
    }
}

TEST_F(RoomTest, TriangleRooms) {
    addTriangleRoom(0, 0, 100, 0, 0, 100, 2);        // anticlockwise
    addTriangleRoom(200, 0, 200, 100, 300, 0, 8);    // clockwise
    expectKinds({{"anticlockwise, inside", 20, 20, 2}, {"clockwise, inside", 220, 20, 8},
                 {"on the long side", 50, 50, 0}, {"in the box, beyond the long side", 70, 70, 0},
                 {"on a short side", 50, 0, 0}});
}

TEST_F(RoomTest, RightTriangleRoomHoldsPointsCloseToItsSides) {
    // Whole-degree directions would put points this close to a side outside.
    addTriangleRoom(0, 0, 300, 0, 0, 300, 5);
    expectKinds({{"beside the x side", 150, 1, 5}, {"beside the y side", 1, 150, 5},
                 {"beside the long side", 149.5f, 150, 5}, {"beside the acute corner", 298, 1, 5},
                 {"on the long side", 150, 150, 0}, {"just beyond the long side", 150.5f, 150, 0}});
}

TEST_F(RoomTest, OnlyTheCurrentStoreyIsAsked) {
    addRoom(0, 0, 100, 100, 9, 2);
    EXPECT_EQ(HYchk(50, 50), 0);
    shared().Kai = 2;
    EXPECT_EQ(HYchk(50, 50), 9);
}

// The index answers exactly as the walk through every room: rooms inside and
// across each other (the lower index wins), triangles both ways round, kinds
// never found, and probes on every edge, corner and beyond the rooms.
TEST_F(RoomTest, TheIndexAnswersAsTheWalkThroughEveryRoom) {
    addRoom(0, 0, 100, 50, 3);
    addRoom(60, 40, 20, 10, 4);
    addRoom(90, 0, 160, 30, 18);  // an open floor, never found
    addRoom(150, 40, 100, 10, 7);
    addTriangleRoom(200, 0, 300, 0, 200, 100, 2);
    addTriangleRoom(300, 100, 300, 0, 200, 100, 8);
    addRoom(-40, -30, 320, 120, 11);  // round all of them
    for (int n = 0; n < 12; ++n) addRoom(10.0f * n, 60, 10.0f * n + 10, 70, static_cast<int>(n % 5 + 1));

    RoomIndex index;
    const auto sameEverywhere = [&] {
        for (float y = -50; y <= 130; y += 2.5f)
            for (float x = -50; x <= 330; x += 2.5f) ASSERT_EQ(HYchk(index, x, y), HYchk(x, y)) << x << ", " << y;
    };
    sameEverywhere();
    // A changed room and a changed count are seen at once.
    shared().HeyaTbl(5, 1, 1) = 200;
    sameEverywhere();
    shared().HeyaCnt(1) = 4;
    sameEverywhere();
    shared().Kai = 2;
    EXPECT_EQ(HYchk(index, 50, 25), 0) << "another storey without rooms";
}

}  // namespace
