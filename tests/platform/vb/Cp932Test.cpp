#include "platform/vb/Cp932.h"

#include <gtest/gtest.h>

namespace {

std::string decode(const std::string& bytes) {
    return vb::decodeCp932Field(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(Cp932, DecodesAndPadsToTheFieldWidthInCharacters) {
    EXPECT_EQ(decode("0012  "), "0012  ");
    // Three full-width characters fill six bytes and are padded to six characters.
    EXPECT_EQ(decode(vb::encodeCp932("木造家")), "木造家   ");
    EXPECT_EQ(vb::encodeCp932("木造家").size(), 6u);
    // The backslash byte stays a backslash; half-width katakana is one byte.
    EXPECT_EQ(decode("a\\b"), "a\\b");
    EXPECT_EQ(decode(vb::encodeCp932("ﾃｸｽﾁｬ")), "ﾃｸｽﾁｬ");
}

TEST(Cp932, BadBytesBecomeQuestionMarks) {
    // 0x81 is a lead byte cut off at the end of the field; 0xFF is no character.
    EXPECT_EQ(decode(std::string("ab\x81", 3)), "ab?");
    EXPECT_EQ(decode(std::string("\xff", 1)), "?");
    EXPECT_EQ(vb::encodeCp932("😀a"), "?a");
}

}  // namespace
