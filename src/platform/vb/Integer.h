#pragma once

// 16-bit integer semantics: every result outside -32768..32767 raises the
// overflow error, division by zero raises its own error, integer division
// truncates toward zero and Mod keeps the dividend's sign.

#include <cstdint>

namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

// Raises the overflow error (kept out of line: it is the rare path).
[[noreturn]] void raiseOverflow();

// Narrows a wide result to 16 bits, raising the overflow error when it does not fit.
inline Integer checked16(long long value) {
    if (value < -32768 || value > 32767) raiseOverflow();
    return static_cast<Integer>(value);
}
// Narrows a wide result to 32 bits, raising the overflow error when it does not fit.
Long checked32(long long value);

// Inline, since the plan loader runs them for every item it reads.
inline Integer add16(long long a, long long b) { return checked16(a + b); }
inline Integer sub16(long long a, long long b) { return checked16(a - b); }
inline Integer mul16(long long a, long long b) { return checked16(a * b); }
inline Integer neg16(long long a) { return checked16(-a); }
inline Integer abs16(long long a) { return checked16(a < 0 ? -a : a); }

// Integer division "\": truncates toward zero; raises division by zero.
long long intDiv(long long a, long long b);
// Remainder "Mod": keeps the sign of the dividend (-101 Mod 100 = -1).
long long mod(long long a, long long b);
Integer intDiv16(long long a, long long b);
Integer mod16(long long a, long long b);

// Rounds to the nearest integer, an exact half going to the even neighbour.
double roundHalfEven(double value);

// Conversion of a fractional value to Integer / Long: halves to even, overflow checked.
Integer cint(double value);
Long clng(double value);

}  // namespace vb
