#pragma once
// An exclusive lock on a folder or a file, for work that one process at a
// time may do in a folder (an import into a data folder). The lock is the
// operating system's: it ends with the process that holds it, however that
// ends, so a crash never leaves it taken. A folder is locked as it is,
// leaving nothing in it; a file is created when missing and left in place
// (removing it would let two processes lock two files).

#include <cstdint>
#include <filesystem>
#include <string>

namespace qrv {

class FileLock {
 public:
  enum class Wait { UntilFree, No };

  // Takes the lock on `path` (a folder or a file). With Wait::UntilFree it waits while another
  // process (or another FileLock in this one) holds it; with Wait::No it
  // returns at once, not held and busy(), when the lock is taken.
  FileLock(const std::filesystem::path& path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return handle_ >= 0; }
  // Not held because another holder has it (Wait::No only).
  bool busy() const { return busy_; }
  // Why the lock could not be taken ("" when held or busy).
  const std::string& error() const { return error_; }

 private:
  std::intptr_t handle_ = -1;
  bool busy_ = false;
  std::string error_;
};

}  // namespace qrv
