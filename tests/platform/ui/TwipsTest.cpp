/*
 * Checks the conversion of twips to pixels: 445 / 15 = 29.67 gives 30, and rectangles convert
 * number by number.
 */
#include <gtest/gtest.h>

#include "platform/ui/Twips.h"

TEST(Twips, FifteenMakeAPixelRoundedToTheNearest) {
    const std::pair<int, int> cases[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {1650, 110}, {445, 30}, {-30, -2}};
    for (const auto& [length, pixels] : cases) EXPECT_EQ(ui::twips(length), pixels) << length;
    EXPECT_EQ(ui::twipsRect(120, 3840, 1095, 495), QRect(8, 256, 73, 33));
}
