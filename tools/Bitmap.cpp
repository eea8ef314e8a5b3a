/*
 * Holds a picture in memory and writes it as a BMP file. The whole file is assembled in a string
 * first, so the target is opened, and an old file truncated, only when its bytes are complete.
 */
#include "Bitmap.h"

#include <fstream>
#include <stdexcept>

namespace appdir {

namespace {

// Appends the low bytes of value, lowest first: 54 in 4 bytes gives 36 00 00 00 in hex. At most 4
// bytes may be asked for, as a 32-bit value cannot be shifted further.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive size");
}

void writeBmp(const std::string& path, const Bitmap& picture) {
    const auto w = static_cast<std::uint32_t>(picture.width());
    const auto h = static_cast<std::uint32_t>(picture.height());
    // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes, (15 + 3) / 4 * 4 = 16.
    const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t headerBytes = 14 + 40;
    const std::uint32_t imageBytes = rowBytes * h;

    std::string out;
    out.reserve(headerBytes + imageBytes);
    out += "BM";
    putLe(out, headerBytes + imageBytes, 4);
    putLe(out, 0, 4);            // reserved
    putLe(out, headerBytes, 4);  // offset of the pixels
    putLe(out, 40, 4);           // BITMAPINFOHEADER
    putLe(out, w, 4);
    putLe(out, h, 4);            // positive: bottom-up
    putLe(out, 1, 2);            // planes
    putLe(out, 24, 2);           // bits per pixel
    putLe(out, 0, 4);            // BI_RGB
    putLe(out, imageBytes, 4);
    putLe(out, 3780, 4);         // 96 dpi
    putLe(out, 3780, 4);
    putLe(out, 0, 4);            // colours used
    putLe(out, 0, 4);            // important colours

    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb& c = picture.at(x, y);
            // The format stores blue first.
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
        }
        // Adds 0 to 3 zero bytes to fill the row.
        out.append(rowBytes - w * 3, '\0');
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Catches a write that failed after the file had opened.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace appdir
