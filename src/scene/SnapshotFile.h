#pragma once

// The scene snapshot's file.
//   snapshotBitmap   a picture as the bytes of a 24-bit uncompressed bitmap
//                    file: file header, information header, then a pixel
//                    block of height x (width rounded up to 4) x 3 bytes that
//                    starts with the rows bottom-up (blue, green, red, each row
//                    padded to 4 bytes) and is zero after them
//   writeReplacing   writes a file in full or not at all: the bytes go to a
//                    temporary file beside it, which then takes its name, so
//                    a failure leaves an earlier file as it was; a failure
//                    raises its file error number

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rm {
struct Image;
}

namespace scene {

std::vector<std::uint8_t> snapshotBitmap(const rm::Image& picture);
void writeReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace scene
