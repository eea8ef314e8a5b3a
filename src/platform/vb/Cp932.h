#pragma once

// Text fields in the Japanese code page 932 (Shift-JIS with the Windows
// extensions; the backslash byte stays a backslash).

#include <cstddef>
#include <cstdint>
#include <string>

namespace vb {

// Decodes a fixed-width field to UTF-8, padded with blanks to `width`
// characters (a full-width character takes two bytes but counts as one
// character). A byte that is no valid character becomes "?".
std::string decodeCp932Field(const std::uint8_t* bytes, std::size_t width);

// Encodes UTF-8 text to code page 932; a character with no code becomes "?".
std::string encodeCp932(const std::string& utf8);

// The number of characters in a UTF-8 text.
std::size_t utf8Length(const std::string& utf8);

}  // namespace vb
