#include "platform/vb/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/vb/FileError.h"
#include "platform/vb/RuntimeError.h"

namespace vb {

bool RecordFile::isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<RecordFile> RecordFile::openExisting(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw RuntimeError(fileErrorNumber(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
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
    : fd_(std::exchange(other.fd_, -1)), recordCount_(other.recordCount_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        recordCount_ = other.recordCount_;
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void RecordFile::read(long n, Record& out) const {
    out.fill(0);
    if (fd_ < 0) throw RuntimeError(err::BadFileName);
    if (n < 1 || n > recordCount_) throw RuntimeError(err::ReadPastEnd);
    std::size_t done = 0;
    const off_t start = static_cast<off_t>(n - 1) * static_cast<off_t>(RecordSize);
    while (done < RecordSize) {
        const ssize_t got = ::pread(fd_, out.data() + done, RecordSize - done, start + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            out.fill(0);
            throw RuntimeError(fileErrorNumber(e));
        }
        if (got == 0) {
            out.fill(0);
            throw RuntimeError(err::ReadPastEnd);
        }
        done += static_cast<std::size_t>(got);
    }
}

}  // namespace vb
