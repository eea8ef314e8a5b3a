/*
 * Turns a picture into bitmap bytes in memory and puts bytes on disk under a given name. The two
 * halves are independent: snapshotBitmap touches no file, and writeReplacing takes any bytes.
 * Failures after the temporary file exists go through abandon, which removes it and raises the
 * error from errno.
 */
#include "scene/SnapshotFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/rm/core/Image.h"
#include "platform/vb/FileError.h"
#include "scene/SceneErrors.h"

namespace scene {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t PixelOffset = FileHeaderSize + InfoHeaderSize;

// Stores the low 16 bits, lowest byte first: 0x4D42 becomes 42 4D, which reads "BM".
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value & 0xFFFFu);
    put16(bytes, at + 2, value >> 16);
}

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void raiseFileError() { err::raise(vb::fileErrorNumber(errno)); }

// Removes the temporary file (closing it first when fd is open) and raises
// the error that stopped the write.
[[noreturn]] void abandon(const std::string& temporary, int fd) {
    // close and unlink may overwrite errno, so the cause is kept across them.
    const int stopped = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    errno = stopped;
    raiseFileError();
}

}  // namespace

std::vector<std::uint8_t> snapshotBitmap(const rm::Image& picture) {
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
    // Rounds the width, not the bytes, up to 4. A picture 5 wide and 2 high has rows of 16 bytes
    // but a block of 48, so 16 zero bytes follow the rows.
    const std::size_t blockSize = height * ((width + 3) / 4 * 4) * 3;

    std::vector<std::uint8_t> bytes(PixelOffset + blockSize, 0);
    put16(bytes, 0, 0x4D42);  // "BM"
    put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 10, PixelOffset);
    put32(bytes, 14, InfoHeaderSize);
    put32(bytes, 18, static_cast<std::uint32_t>(picture.width));
    put32(bytes, 22, static_cast<std::uint32_t>(picture.height));
    put16(bytes, 26, 1);   // planes
    put16(bytes, 28, 24);  // bits per pixel
    // Compression, image size, resolutions and colour counts stay 0.

    for (std::size_t row = 0; row < height; ++row) {
        // The file's first row is the picture's bottom one; row padding keeps the zeros the vector
        // was filled with.
        const int y = static_cast<int>(height - 1 - row);
        std::uint8_t* out = bytes.data() + PixelOffset + row * rowBytes;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.pixel(x, y);
            *out++ = static_cast<std::uint8_t>(pixel);
            *out++ = static_cast<std::uint8_t>(pixel >> 8);
            *out++ = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
    return bytes;
}

void writeReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
    // mkstemp fills in the X's in place. Sharing the target's folder keeps the later rename within
    // one file system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // Nothing by that name can be made when its folder is missing.
    if (fd < 0 && errno == ENOENT) err::raise(vb::err::PathNotFound);
    if (fd < 0) raiseFileError();
    // A new file gets the usual permissions, not the private ones of a temporary.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 the file gets 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0) abandon(temporary, fd);
    for (std::size_t done = 0; done < bytes.size();) {
        // write may take fewer bytes than asked, so the loop goes on from what was taken.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(temporary, fd);
        }
        done += static_cast<std::size_t>(n);
    }
    // The contents must reach the disk before the rename gives them the final name.
    if (::fsync(fd) != 0) abandon(temporary, fd);
    // The descriptor is not closed a second time after a failed close, hence -1.
    if (::close(fd) != 0) abandon(temporary, -1);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) abandon(temporary, -1);
}

}  // namespace scene
