#pragma once

// A random-access file of fixed 256-byte records, numbered from 1, opened for
// reading only: it is never created or changed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vb {

class RecordFile {
public:
    static constexpr std::size_t RecordSize = 256;
    using Record = std::array<std::uint8_t, RecordSize>;
    // Records are fetched this many at a time, so that walking through a file
    // costs few system calls.
    static constexpr long ReadAheadRecords = 64;

    // True when path names a regular file (a folder or a missing path is not one).
    static bool isRegularFile(const std::string& path);

    // Opens an existing regular file. A missing path, or one that is not a
    // regular file, gives nothing; any other failure raises its error number.
    static std::optional<RecordFile> openExisting(const std::string& path);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Whole records only: a trailing partial record does not count.
    long recordCount() const { return recordCount_; }

    // Reads record n into out. out is cleared first, so a failed read never
    // leaves the previous record behind. Record n comes from the last fetch
    // when that holds it, else a new fetch starts at n.
    void read(long n, Record& out) const;
    // Record n without a copy: valid until the next read, view or close. The
    // same errors as read.
    const Record& view(long n) const;

    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    RecordFile(int fd, long recordCount) : fd_(fd), recordCount_(recordCount) {}

    // Fetches up to ReadAheadRecords whole records from record n on.
    void fetch(long n) const;

    int fd_ = -1;
    long recordCount_ = 0;
    mutable std::vector<Record> fetched_;
    mutable long fetchedFirst_ = 0;              // number of the first fetched record
};

}  // namespace vb
