/*
 * Writes a small picture with writeBmp and checks header fields and pixel rows of the file against
 * the BMP layout. The file goes to the temporary directory and is deleted once read, before the
 * checks, so a failing check leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Bitmap.h"

namespace {

std::uint32_t le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// An odd width makes every row need padding; two rows show the bottom-up order.
TEST(WriteBmp, WritesBottomUpBgrRowsPaddedToFourBytes) {
    appdir::Bitmap picture(3, 2);
    picture.at(0, 0) = {255, 0, 0};  // top row: red, green, blue
    picture.at(1, 0) = {0, 255, 0};
    picture.at(2, 0) = {0, 0, 255};
    picture.at(0, 1) = {10, 20, 30};  // bottom row starts with this
    const std::string path = (std::filesystem::temp_directory_path() / "tools-bitmap-test.bmp").string();
    appdir::writeBmp(path, picture);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::remove(path.c_str());

    // Three pixels take 9 bytes, padded to 12, in each of the two rows after the 54 header bytes.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(le32(bytes, 2), bytes.size());
    EXPECT_EQ(le32(bytes, 10), 54u);
    EXPECT_EQ(le32(bytes, 14), 40u);
    EXPECT_EQ(le32(bytes, 18), 3u);
    EXPECT_EQ(le32(bytes, 22), 2u);  // positive height: bottom-up
    // Offset 28 holds a 16-bit field, so the mask drops the two bytes of the field after it.
    EXPECT_EQ(le32(bytes, 28) & 0xFFFF, 24u);
    EXPECT_EQ(le32(bytes, 30), 0u);  // no compression
    const std::string bottom = bytes.substr(54, 12), top = bytes.substr(66, 12);
    // {10, 20, 30} is stored blue first, as 1e 14 0a; the two pixels left unset come out black.
    EXPECT_EQ(bottom, std::string("\x1e\x14\x0a", 3) + std::string(6, '\0') + std::string(3, '\0'));
    EXPECT_EQ(top, std::string("\0\0\xff\0\xff\0\xff\0\0\0\0\0", 12));
}

}  // namespace
