/*
 * Does integer arithmetic in long long and narrows at the end, so that a result out of range
 * raises an error instead of wrapping. Conversions from double round first and are range-checked
 * afterwards.
 */
#include "platform/vb/Integer.h"

#include <cmath>
#include <limits>

#include "platform/vb/RuntimeError.h"

namespace vb {

void raiseOverflow() { throw RuntimeError(err::Overflow); }

Long checked32(long long value) {
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max()) raiseOverflow();
    return static_cast<Long>(value);
}

long long intDiv(long long a, long long b) {
    if (b == 0) throw RuntimeError(err::DivisionByZero);
    return a / b;
}

long long mod(long long a, long long b) {
    if (b == 0) throw RuntimeError(err::DivisionByZero);
    return a % b;
}

Integer intDiv16(long long a, long long b) { return checked16(intDiv(a, b)); }
Integer mod16(long long a, long long b) { return checked16(mod(a, b)); }

double roundHalfEven(double value) {
    // Not std::nearbyint: the result must not depend on the floating-point environment.
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    // On an exact half the even neighbour wins: 2.5 has lower 2 and stays 2, 3.5 goes to 4, and
    // -2.5 has lower -3 and goes to -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

namespace {
long long roundedForConversion(double value) {
    // NaN would pass both comparisons below, so it is caught here.
    if (!std::isfinite(value)) throw RuntimeError(err::Overflow);
    const double r = roundHalfEven(value);
    // The bound lies just inside the long long range, which keeps the cast defined.
    if (r < -9.2e18 || r > 9.2e18) throw RuntimeError(err::Overflow);
    return static_cast<long long>(r);
}
}  // namespace

Integer cint(double value) { return checked16(roundedForConversion(value)); }
Long clng(double value) { return checked32(roundedForConversion(value)); }

}  // namespace vb
