// POSIX: flock(2) on a descriptor of its own (a folder's too), so that two
// FileLocks conflict even within one process.
#include "common/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qrv {

FileLock::FileLock(const std::filesystem::path& path, Wait wait) {
  std::error_code ignored;
  const int flags = std::filesystem::is_directory(path, ignored)
                        ? O_RDONLY | O_DIRECTORY | O_CLOEXEC
                        : O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = std::strerror(errno);
    return;
  }
  const int operation = LOCK_EX | (wait == Wait::No ? LOCK_NB : 0);
  int result = 0;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno == EWOULDBLOCK) {
      busy_ = true;
    } else {
      error_ = std::strerror(errno);
    }
    ::close(fd);
    return;
  }
  handle_ = fd;
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing lets the lock go
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_), busy_(other.busy_), error_(std::move(other.error_)) {
  other.handle_ = -1;
}

}  // namespace qrv
