#include "common/platform/same_file.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <filesystem>
#endif

#include "common/platform/utf8_path.h"

namespace qrv {

#ifdef _WIN32

namespace {

// A file's volume and index, which name it whatever the path; folders are
// opened with backup semantics, which reading their attributes needs.
bool Identity(const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE file = CreateFileW(PathFromUtf8(name).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return Identity(a, first) && Identity(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

#else

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(PathFromUtf8(a), PathFromUtf8(b), error);
  return !error && same;
}

#endif

}  // namespace qrv
