// POSIX: write(2) and fsync(2), rename(2), fsync of the folder's descriptor;
// a file held by a read-only descriptor.
#include "common/platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qrv {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// A descriptor closed on leaving the scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

int Open(const std::filesystem::path& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

SyncedFile::SyncedFile(const std::filesystem::path& path)
    : handle_(Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644)) {
  if (handle_ < 0) error_ = Reason(errno);
}

SyncedFile::~SyncedFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::string SyncedFile::Finish(std::string_view content) {
  if (handle_ < 0) return error_;
  Descriptor file{static_cast<int>(handle_)};
  handle_ = -1;
  while (!content.empty()) {
    const ssize_t written = ::write(file.fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Reason(errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.fd) != 0) return Reason(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) return Reason(errno);
  return "";
}

std::string WriteFileSynced(const std::filesystem::path& path, std::string_view content) {
  return SyncedFile(path).Finish(content);
}

std::string RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Reason(errno);
  return "";
}

std::string SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir{
      Open(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY)};
  if (dir.fd < 0) return Reason(errno);
  // Some file systems cannot sync a folder; their renames are then as lasting as they get.
  if (::fsync(dir.fd) != 0 && errno != EINVAL && errno != ENOTSUP) return Reason(errno);
  return "";
}

std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temp = path;
  temp.replace_filename("." + path.filename().string() + ".new");
  if (std::string error = WriteFileSynced(temp, content); !error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  if (std::string error = RenameOver(temp, path); !error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  return SyncFolder(path.parent_path());
}

HeldFile::HeldFile(const std::filesystem::path& path)
    : handle_(Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)) {}

HeldFile::~HeldFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

HeldFile::HeldFile(HeldFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

}  // namespace qrv
