/*
 * Checks 16-bit arithmetic and rounding that raise numbered errors instead of wrapping round.
 * errorOf turns what a call throws into its number, 6 for overflow and 11 for division by zero.
 */
#include "platform/vb/Integer.h"

#include <gtest/gtest.h>

#include "support/ErrorOf.h"

#include "platform/vb/RuntimeError.h"

namespace {


TEST(Integer, ArithmeticRaisesOverflowOutsideSixteenBits) {
    EXPECT_EQ(vb::add16(32766, 1), 32767);
    EXPECT_EQ(vb::sub16(-32767, 1), -32768);
    EXPECT_EQ(errorOf([] { vb::add16(32767, 1); }), 6);
    EXPECT_EQ(errorOf([] { vb::sub16(-32768, 1); }), 6);
    EXPECT_EQ(errorOf([] { vb::mul16(200, 200); }), 6);
    // -32768 has no positive counterpart in 16 bits.
    EXPECT_EQ(errorOf([] { vb::abs16(-32768); }), 6);
    EXPECT_EQ(errorOf([] { vb::neg16(-32768); }), 6);
    EXPECT_EQ(vb::abs16(-5), 5);
}

TEST(Integer, DivisionAndModKeepTheDividendsSign) {
    struct Case { long long a, b, quotient, remainder; };
    // The quotient is cut towards zero and the remainder makes up the difference: -7 = 2 * -3 +
    // -1.
    for (const Case c : {Case{-101, 100, -1, -1}, Case{101, -100, -1, 1}, Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}}) {
        EXPECT_EQ(vb::intDiv16(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(vb::mod16(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    EXPECT_EQ(errorOf([] { vb::mod16(1, 0); }), 11);
    EXPECT_EQ(errorOf([] { vb::intDiv16(1, 0); }), 11);
    EXPECT_EQ(errorOf([] { vb::intDiv16(-32768, -1); }), 6);
}

TEST(Integer, ConversionRoundsHalvesToEven) {
    struct Case { double in; int out; };
    // Rounding comes before the range check: -32768.5 goes to the even -32768 and fits, while
    // 32767.5 would go to 32768 and overflows below.
    for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{-2.5, -2},
                         Case{2.4999, 2}, Case{2.5001, 3}, Case{32767.4, 32767}, Case{-32768.5, -32768}}) {
        EXPECT_EQ(vb::cint(c.in), c.out) << c.in;
    }
    EXPECT_EQ(vb::cint(2.5f), 2);
    EXPECT_EQ(vb::cint(3.5f), 4);
    EXPECT_EQ(errorOf([] { vb::cint(32767.5); }), 6);
    EXPECT_EQ(errorOf([] { vb::cint(-32768.51); }), 6);
    EXPECT_EQ(errorOf([] { vb::cint(std::numeric_limits<double>::quiet_NaN()); }), 6);
    EXPECT_EQ(vb::clng(70000.5), 70000);
    EXPECT_EQ(errorOf([] { vb::clng(3e9); }), 6);
}

}  // namespace
