#pragma once

// A small true-colour picture and its writer as a 24-bit uncompressed BMP.

#include <cstdint>
#include <string>
#include <vector>

namespace appdir {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Bitmap {
public:
    Bitmap(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }

    // Row 0 is the top row of the picture.
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// Writes the picture as a Windows bitmap: BITMAPINFOHEADER, 24 bits, no
// compression, rows bottom-up and padded to four bytes. Throws on failure.
void writeBmp(const std::string& path, const Bitmap& picture);

}  // namespace appdir
