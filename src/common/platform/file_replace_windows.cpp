// Windows: WriteFile and FlushFileBuffers, MoveFileExW with
// MOVEFILE_WRITE_THROUGH (the rename is on the disk when it returns, so there
// is no folder to sync), by wide-character names.
#include "common/platform/file_replace.h"

#include "common/platform/windows_error.h"

namespace qrv {
namespace {

std::string LastError() { return WindowsErrorText(GetLastError()); }

struct Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

}  // namespace

SyncedFile::SyncedFile(const std::filesystem::path& path)
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                          nullptr))) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) error_ = LastError();
}

SyncedFile::~SyncedFile() {
  if (reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE)
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string SyncedFile::Finish(std::string_view content) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) return error_;
  Handle file{reinterpret_cast<HANDLE>(handle_)};
  handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
  while (!content.empty()) {
    const DWORD chunk = content.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(content.size());
    DWORD written = 0;
    if (!WriteFile(file.handle, content.data(), chunk, &written, nullptr)) return LastError();
    content.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.handle)) return LastError();
  const HANDLE handle = file.handle;
  file.handle = INVALID_HANDLE_VALUE;
  if (!CloseHandle(handle)) return LastError();
  return "";
}

std::string WriteFileSynced(const std::filesystem::path& path, std::string_view content) {
  return SyncedFile(path).Finish(content);
}

std::string RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastError();
  return "";
}

std::string SyncFolder(const std::filesystem::path&) { return ""; }

std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temp = path;
  temp.replace_filename(L"." + path.filename().wstring() + L".new");
  if (std::string error = WriteFileSynced(temp, content); !error.empty()) {
    DeleteFileW(temp.c_str());
    return error;
  }
  if (std::string error = RenameOver(temp, path); !error.empty()) {
    DeleteFileW(temp.c_str());
    return error;
  }
  return "";
}

// A file open without FILE_SHARE_DELETE cannot be replaced, and MoveFileExW
// frees the old content itself: nothing is held.
HeldFile::HeldFile(const std::filesystem::path&) {}
HeldFile::~HeldFile() = default;
HeldFile::HeldFile(HeldFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

}  // namespace qrv
