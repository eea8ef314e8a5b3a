/*
 * Maps errno values to the runtime's error numbers, several causes sharing one number and unlisted
 * ones becoming DeviceIo. That includes 0, so call it only after a failure, with errno saved
 * before other calls can change it.
 */
#include "platform/vb/FileError.h"

#include <cerrno>

#include "platform/vb/RuntimeError.h"

namespace vb {

std::int32_t fileErrorNumber(int errnoValue) {
    switch (errnoValue) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case EISDIR: return err::BadFileName;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case ENXIO:
    case ENODEV: return err::DeviceUnavailable;
    case ENOMEDIUM:
    case EAGAIN:
    case EBUSY: return err::DiskNotReady;
    case ENOMEM: return err::OutOfMemory;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    default: return err::DeviceIo;
    }
}

}  // namespace vb
