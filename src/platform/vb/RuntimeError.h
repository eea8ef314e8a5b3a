#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

// The run-time error numbers this program raises or reports.
namespace err {
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t Subscript = 9;
inline constexpr std::int32_t DivisionByZero = 11;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t BadFileName = 52;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t DeviceIo = 57;
inline constexpr std::int32_t DiskFull = 61;
inline constexpr std::int32_t ReadPastEnd = 62;
inline constexpr std::int32_t TooManyFiles = 67;
inline constexpr std::int32_t DeviceUnavailable = 68;
inline constexpr std::int32_t PermissionDenied = 70;
inline constexpr std::int32_t DiskNotReady = 71;
inline constexpr std::int32_t PathNotFound = 76;
inline constexpr std::int32_t SaveFailed = 31036;
inline constexpr std::int32_t LoadFailed = 31037;
}  // namespace err

// A run-time error: the failure of one step, carrying its error number.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(std::int32_t number, const std::string& what = {});

    std::int32_t number() const noexcept { return number_; }

private:
    std::int32_t number_;
};

}  // namespace vb
