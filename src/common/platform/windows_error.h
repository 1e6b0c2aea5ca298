#pragma once
// Windows only: a system error code as the text the POSIX side gives for the
// same fault ("No such file or directory"), so that messages read the same on
// both; other codes in the system's own words.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace qrv {

inline std::string WindowsErrorText(DWORD code) {
  int posix = 0;
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      posix = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      posix = EACCES;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      posix = ENOSPC;
      break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      posix = EEXIST;
      break;
    case ERROR_DIRECTORY:
      posix = ENOTDIR;
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      posix = EBUSY;
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      posix = ENAMETOOLONG;
      break;
    case ERROR_NOT_SAME_DEVICE:
      posix = EXDEV;
      break;
    case ERROR_INVALID_NAME:
      posix = EINVAL;
      break;
    default:
      return std::system_category().message(static_cast<int>(code));
  }
  return std::generic_category().message(posix);
}

}  // namespace qrv
