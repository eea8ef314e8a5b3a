/*
 * Checks a table with its own lower and upper bound per dimension: both bounds are valid
 * subscripts, and anything outside them raises error 9.
 */
#include "platform/vb/Table.h"

#include <gtest/gtest.h>

#include "support/ErrorOf.h"

namespace {


TEST(Table, IndexesWithinBoundsOnlyAndRedimZeroes) {
    vb::Table<short, 3> t{{1, 9}, {1, 5}, {0, 3010}};
    t(1, 1, 0) = 4;
    t(9, 5, 3010) = 7;
    EXPECT_EQ(t(9, 5, 3010), 7);
    EXPECT_EQ(t(1, 2, 0), 0);
    // Each triple oversteps a single bound by one.
    for (auto bad : {std::array<long, 3>{0, 1, 1}, {10, 1, 1}, {1, 0, 1}, {1, 6, 1}, {1, 1, -1}, {1, 1, 3011}})
        EXPECT_EQ(errorOf([&] { t(bad[0], bad[1], bad[2]); }), 9);

    t.redim({{1, 9}, {1, 5}, {1, 3000}});
    EXPECT_EQ(t(1, 1, 1), 0);
    EXPECT_EQ(t(9, 5, 3000), 0);
    EXPECT_EQ(errorOf([&] { t(1, 1, 0); }), 9);
    // Dimensions count from 0, so 2 is the third, now 1 to 3000.
    EXPECT_EQ(t.lower(2), 1);
    EXPECT_EQ(t.upper(2), 3000);
}

TEST(Table, UncreatedTableRejectsEveryIndex) {
    vb::Table<std::string, 1> names;
    EXPECT_EQ(errorOf([&] { names(0); }), 9);
    names.redim({{0, 170}});
    EXPECT_EQ(names(170), "");
}

}  // namespace
