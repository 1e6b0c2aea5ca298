// Windows: a file is locked with LockFileEx over the whole of it, on a handle
// of its own. A folder takes no byte-range locks and must keep nothing of the
// lock: it is locked by a named mutex whose name is the folder's identity
// (its volume and file index, the same by any spelling of its path). A mutex
// whose holder ended is handed to the next waiter (WAIT_ABANDONED), so the
// lock ends with the process. A thread that owns a mutex may take it again,
// so the folders locked in this process are kept in a table as well: two
// FileLocks conflict within one process as across processes. A folder's
// FileLock is released by the thread that took it.
#include "common/platform/file_lock.h"

#include <condition_variable>
#include <cwchar>
#include <map>
#include <mutex>
#include <system_error>

#include "common/platform/windows_error.h"

namespace qrv {
namespace {

// The folders this process holds: the mutex handle of each, by name.
struct HeldFolders {
  std::mutex guard;
  std::condition_variable released;
  std::map<std::intptr_t, std::wstring> names;  // by handle

  bool Holds(const std::wstring& name) const {
    for (const auto& [handle, held] : names) {
      if (held == name) return true;
    }
    return false;
  }
};

HeldFolders& Held() {
  static HeldFolders held;
  return held;
}

// The mutex name of a folder, from its identity; empty (GetLastError set) when
// the folder cannot be opened.
std::wstring FolderLockName(const std::filesystem::path& folder) {
  const HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  const DWORD code = GetLastError();
  CloseHandle(handle);
  if (!known) {
    SetLastError(code);
    return {};
  }
  wchar_t name[80];
  std::swprintf(name, sizeof name / sizeof name[0], L"quorvane-folder-lock-%08lx-%08lx%08lx",
                static_cast<unsigned long>(info.dwVolumeSerialNumber),
                static_cast<unsigned long>(info.nFileIndexHigh),
                static_cast<unsigned long>(info.nFileIndexLow));
  return name;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path, Wait wait) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    const std::wstring name = FolderLockName(path);
    if (name.empty()) {
      error_ = WindowsErrorText(GetLastError());
      return;
    }
    HeldFolders& held = Held();
    std::unique_lock<std::mutex> lock(held.guard);
    while (held.Holds(name)) {
      if (wait == Wait::No) {
        busy_ = true;
        return;
      }
      held.released.wait(lock);
    }
    // Across sessions where the system allows it, else within this one.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
    if (mutex == nullptr) mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (mutex == nullptr) {
      error_ = WindowsErrorText(GetLastError());
      return;
    }
    // Another process's turn may take long: wait without the table's lock.
    held.names[reinterpret_cast<std::intptr_t>(mutex)] = name;
    lock.unlock();
    const DWORD waited = WaitForSingleObject(mutex, wait == Wait::No ? 0 : INFINITE);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
      handle_ = reinterpret_cast<std::intptr_t>(mutex);
      return;
    }
    if (waited == WAIT_TIMEOUT) {
      busy_ = true;
    } else {
      error_ = WindowsErrorText(GetLastError());
    }
    lock.lock();
    held.names.erase(reinterpret_cast<std::intptr_t>(mutex));
    held.released.notify_all();
    CloseHandle(mutex);
    return;
  }

  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = WindowsErrorText(GetLastError());
    return;
  }
  OVERLAPPED whole{};
  const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait == Wait::No ? LOCKFILE_FAIL_IMMEDIATELY : 0);
  if (!LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &whole)) {
    const DWORD code = GetLastError();
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
      busy_ = true;
    } else {
      error_ = WindowsErrorText(code);
    }
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileLock::~FileLock() {
  if (handle_ < 0) return;
  const auto handle = reinterpret_cast<HANDLE>(handle_);
  HeldFolders& held = Held();
  const std::lock_guard<std::mutex> lock(held.guard);
  if (held.names.erase(handle_) > 0) {
    ReleaseMutex(handle);
    held.released.notify_all();
  }
  CloseHandle(handle);  // a file's lock goes with its handle
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_), busy_(other.busy_), error_(std::move(other.error_)) {
  other.handle_ = -1;
}

}  // namespace qrv
