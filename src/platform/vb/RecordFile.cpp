/*
 * Serves numbered 256-byte records from a read-only descriptor through a window of records kept in
 * memory. openExisting turns the file's size into a record count, view checks a number against
 * that count and calls fetch when the window does not hold it, and read copies what view returns.
 * The object owns its descriptor: a move hands it over and leaves -1 behind, which close and view
 * take as closed.
 */
#include "platform/vb/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/vb/FileError.h"
#include "platform/vb/RuntimeError.h"

namespace vb {

bool RecordFile::isRegularFile(const std::string& path) {
    struct stat st {};
    // A NUL inside the path would make the system see a shorter, other path.
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<RecordFile> RecordFile::openExisting(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    // Non-blocking, so that a FIFO named like the file cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw RuntimeError(fileErrorNumber(errno));
    }
    struct stat st {};
    // Asked of the open descriptor, not the path, so type and size belong to the file that was
    // opened even if the path changes meanwhile.
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so it is saved first.
        const int e = errno;
        ::close(fd);
        throw RuntimeError(fileErrorNumber(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return RecordFile(fd, static_cast<long>(st.st_size / static_cast<off_t>(RecordSize)));
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      recordCount_(other.recordCount_),
      fetched_(std::move(other.fetched_)),
      fetchedFirst_(other.fetchedFirst_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far would leak if it were overwritten while open.
        close();
        fd_ = std::exchange(other.fd_, -1);
        recordCount_ = other.recordCount_;
        fetched_ = std::move(other.fetched_);
        fetchedFirst_ = other.fetchedFirst_;
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void RecordFile::fetch(long n) const {
    // Near the end the window shrinks: with 100 records, n = 90 gives min(64, 11) = 11.
    const long count = std::min(ReadAheadRecords, recordCount_ - n + 1);
    fetched_.resize(static_cast<std::size_t>(count));
    auto* const bytes = reinterpret_cast<std::uint8_t*>(fetched_.data());
    const std::size_t size = fetched_.size() * RecordSize;
    const off_t start = static_cast<off_t>(n - 1) * static_cast<off_t>(RecordSize);
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop goes on from done until the window is
    // full.
    while (done < size) {
        const ssize_t got = ::pread(fd_, bytes + done, size - done, start + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int e = errno;
            // With the window empty, the next view fetches again instead of serving half-filled
            // records.
            fetched_.clear();
            throw RuntimeError(fileErrorNumber(e));
        }
        if (got == 0) break;  // the file has shrunk since it was opened
        done += static_cast<std::size_t>(got);
    }
    // Only complete records stay: 600 bytes read keep 2.
    fetched_.resize(done / RecordSize);
    fetchedFirst_ = n;
    if (fetched_.empty()) throw RuntimeError(err::ReadPastEnd);
}

const RecordFile::Record& RecordFile::view(long n) const {
    if (fd_ < 0) throw RuntimeError(err::BadFileName);
    if (n < 1 || n > recordCount_) throw RuntimeError(err::ReadPastEnd);
    const auto fetchedCount = static_cast<long>(fetched_.size());
    if (n < fetchedFirst_ || n >= fetchedFirst_ + fetchedCount) fetch(n);
    return fetched_[static_cast<std::size_t>(n - fetchedFirst_)];
}

void RecordFile::read(long n, Record& out) const {
    out.fill(0);
    out = view(n);
}

}  // namespace vb
