#pragma once
// Durable file writes and replaces: what is written is on the disk when these
// return, and a replace is atomic (a reader opens the old file or the new
// one, never a part of either, also after a crash). Errors come back as a
// text saying why ("No space left on device"), empty on success.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qrv {

// Creates or truncates `path`, writes `content` and flushes it to the disk.
// A failure may leave `path` in part written.
std::string WriteFileSynced(const std::filesystem::path& path, std::string_view content);

// WriteFileSynced in two steps, for a caller that flushes the folder (the
// new file's name) while the content is being written: the file is created
// or truncated when made, then Finish writes, flushes and closes it.
class SyncedFile {
 public:
  explicit SyncedFile(const std::filesystem::path& path);
  ~SyncedFile();  // closes it, when Finish was not called
  SyncedFile(const SyncedFile&) = delete;
  SyncedFile& operator=(const SyncedFile&) = delete;

  // Why the file could not be created; "" when it was.
  const std::string& error() const { return error_; }
  // Writes `content` to the file created, flushes it and closes it; the
  // creation's error, or why this failed, or "".
  std::string Finish(std::string_view content);

 private:
  std::intptr_t handle_ = -1;
  std::string error_;
};

// Renames `from` to `to` in one step, replacing a file already at `to`. Both
// in the same folder; call SyncFolder after it for the rename to last.
std::string RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes the entries of `folder` (names made, renamed or removed) to the disk.
std::string SyncFolder(const std::filesystem::path& folder);

// Writes `content` to a hidden file beside `path`, flushes it and renames it
// over `path`: readers see the old file or the whole new one.
std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content);

// A file about to be replaced, held open so that the replace does not wait
// while the system frees the old content: that is done when it is let go
// (destroyed), which may be on another thread. Holds nothing where a file
// held open cannot be replaced (Windows), or when `path` cannot be opened.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path);
  ~HeldFile();
  HeldFile(HeldFile&& other) noexcept;
  HeldFile& operator=(HeldFile&&) = delete;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool held() const { return handle_ >= 0; }

 private:
  std::intptr_t handle_ = -1;
};

}  // namespace qrv
