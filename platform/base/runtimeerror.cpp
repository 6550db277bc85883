/*
 * Maps errno values through one switch; for ENOENT, fromFileError first checks the disk to tell a
 * missing folder from a missing file.
 */
#include "platform/base/runtimeerror.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform::runtime_error {

int fromErrno(int error) {
  switch (error) {
    case 0:
      return None;
    case ENOMEM:
      return OutOfMemory;
    case EBADF:
      return BadFileNameOrNumber;
    case ENOENT:
      return FileNotFound;
    case EBUSY:
      return FileAlreadyOpen;
    case EIO:
      return DeviceIOError;
    case EEXIST:
      return FileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskFull;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
      return BadFileName;
    case EMFILE:
    case ENFILE:
      return TooManyFiles;
    case ENODEV:
    case ENXIO:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
      return DeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
    case EAGAIN:  // a share lock held by another open
    case ETXTBSY:
      return PermissionDenied;
    case ENOMEDIUM:
      return DiskNotReady;
    case ENOTDIR:
      return PathNotFound;
    // An unlisted error still gives a nonzero number, so a failure never reads as None.
    default:
      return PathFileAccessError;  // EISDIR, ELOOP, EXDEV, ESTALE and the rest
  }
}

int fromFileError(int error, const std::string& nativePath) {
  if (error == ENOENT) {
    // Trailing slashes go first, so "/data/sub//" is checked by its parent "/data", not by itself.
    std::string folder = nativePath;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const auto slash = folder.rfind('/');
    // "/a.txt" gives "/", and a bare "a.txt" gives ".", the current folder.
    folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : folder.substr(0, slash));
    struct stat info {};
    // A stat that fails for another reason, such as a parent that may not be searched, also counts
    // as path not found.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return PathNotFound;
  }
  return fromErrno(error);
}

}  // namespace platform::runtime_error
