/*
 * Saves a picture as an uncompressed 24-bit BMP. The header and then the pixels go out in file
 * order through one stream, with put16 and put32 writing the low byte first whatever the machine's
 * own order.
 */
#include "Stage.h"

#include <fstream>

namespace rmtest {

namespace {
void put16(std::ofstream& out, std::uint32_t v) {
    out.put(char(v & 0xFF));
    out.put(char((v >> 8) & 0xFF));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
}  // namespace

void writeBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& topDown) {
    // BMP rows fill whole groups of 4 bytes: width 5 needs 15 bytes and takes 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
    std::ofstream out(path, std::ios::binary);
    out.put('B');
    out.put('M');
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            // The top byte is dropped, and blue goes out first.
            const std::uint32_t c = topDown[static_cast<std::size_t>(y) * width + x];
            out.put(char(c & 0xFF));
            out.put(char((c >> 8) & 0xFF));
            out.put(char((c >> 16) & 0xFF));
        }
        for (int p = width * 3; p < rowBytes; ++p) out.put(0);
    }
}

}  // namespace rmtest
