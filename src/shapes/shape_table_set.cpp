#include "shapes/shape_table_set.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <latch>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "common/platform/file_lock.h"
#include "common/platform/file_replace.h"
#include "common/platform/utf8_path.h"

namespace qrv {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kJournalName = ".quorvane-import.journal";
constexpr std::string_view kJournalTemp = ".quorvane-import.journal.new";
constexpr std::string_view kTempSuffix = ".import";
constexpr std::string_view kJournalFirst = "quorvane import journal 1";
constexpr std::string_view kJournalLast = "end";

std::string At(const std::string& folder, std::string_view name) {
  return folder + std::string(name);
}
std::string TempOf(const std::string& folder, std::string_view name) {
  return folder + "." + std::string(name) + std::string(kTempSuffix);
}
fs::path FolderPath(const std::string& folder) {
  return folder.empty() ? fs::path(".") : PathFromUtf8(folder);
}

std::string Shown(const std::string& folder) {
  return folder.empty() ? "the current folder" : folder;
}

// The tables a committed journal names; empty for no journal, or one that is
// not whole (then it was never committed: it is only renamed in once flushed).
std::vector<std::string> JournalTables(const std::string& folder, bool& present) {
  std::error_code error;
  present = fs::exists(PathFromUtf8(At(folder, kJournalName)), error);
  std::vector<std::string> names;
  if (!present) return names;
  std::ifstream file(PathFromUtf8(At(folder, kJournalName)), std::ios::binary);
  std::string line;
  if (!std::getline(file, line) || line != kJournalFirst) return {};
  while (std::getline(file, line)) {
    if (line == kJournalLast) return names;
    if (line.empty() || line.find('/') != std::string::npos || line.starts_with('.')) return {};
    names.push_back(line);
  }
  return {};  // cut short
}

bool HasLeftovers(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator it(FolderPath(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = Utf8FromPath(it->path().filename());
    if (name == kJournalName || name == kJournalTemp ||
        (name.starts_with('.') && name.ends_with(kTempSuffix) &&
         it->symlink_status(error).type() == fs::file_type::regular)) {
      return true;
    }
  }
  return false;
}

// Under the lock: rolls a committed replace forward, then removes every
// hidden file of a replace that never got to its commit, and flushes the
// folder, so that no journal of an earlier replace can come back after a
// crash beside the hidden files of a later one. Says why when a committed
// replace cannot be finished now (it is tried again later) or the folder
// cannot be flushed; "" when the folder holds the tables alone.
std::string Recover(const std::string& folder) {
  bool present = false;
  const std::vector<std::string> tables = JournalTables(folder, present);
  std::error_code error;
  if (!tables.empty()) {
    for (const std::string& name : tables) {
      if (fs::exists(PathFromUtf8(TempOf(folder, name)), error)) {
        if (const std::string why =
                RenameOver(PathFromUtf8(TempOf(folder, name)), PathFromUtf8(At(folder, name)));
            !why.empty()) {
          return "the import before could not be completed (" + At(folder, name) + ": " + why + ")";
        }
      }
    }
    if (std::string why = SyncFolder(FolderPath(folder)); !why.empty()) return why;
  }
  if (present) fs::remove(PathFromUtf8(At(folder, kJournalName)), error);
  fs::remove(PathFromUtf8(At(folder, kJournalTemp)), error);
  std::vector<fs::path> temps;
  for (fs::directory_iterator it(FolderPath(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = Utf8FromPath(it->path().filename());
    // Only files: a folder of that name is none of ours.
    if (name.starts_with('.') && name.ends_with(kTempSuffix) &&
        it->symlink_status(error).type() == fs::file_type::regular) {
      temps.push_back(it->path());
    }
  }
  for (const fs::path& temp : temps) fs::remove(temp, error);
  return SyncFolder(FolderPath(folder));
}

// A file of a replace and its content.
struct HiddenFile {
  fs::path path;
  std::string_view content;
};

// Writes and flushes every file at once, each on a thread of its own, so
// that the file system can put them on the disk in one commit rather than
// one after the other; this thread flushes their names in the folder once
// all are created. Returns the first failure in the order of `files`, or "".
std::string WriteAllSynced(const std::string& folder, std::span<const HiddenFile> files) {
  std::vector<std::string> why(files.size());
  std::string folderWhy;
  std::latch created(static_cast<std::ptrdiff_t>(files.size()));
  {
    const auto write = [&](std::size_t i) {
      SyncedFile file(files[i].path);
      created.count_down();
      why[i] = file.Finish(files[i].content);
    };
    std::vector<std::jthread> writers;
    writers.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      try {
        writers.emplace_back(write, i);
      } catch (const std::system_error&) {
        write(i);  // no thread to be had: written here, in turn
      }
    }
    created.wait();
    folderWhy = SyncFolder(FolderPath(folder));
  }  // every write has ended
  for (const std::string& reason : why) {
    if (!reason.empty()) return reason;
  }
  return folderWhy;
}

// The replace, with the files that `filesOnceLocked` gives once the folder
// is locked and cleared.
template <typename Files>
TableSetReplace LockedReplace(const std::string& folder, const Files& filesOnceLocked,
                              bool mayReplace, const ReplaceStop& stop) {
  TableSetReplace result;
  int step = 0;
  const auto stopped = [&] { return stop && stop(step++); };
  const auto fail = [&](const std::string& what) {
    result.error = what + ". Nothing was imported.";
    return result;
  };

  const FileLock lock(FolderPath(folder), FileLock::Wait::UntilFree);
  if (!lock.held()) {
    return fail("The shape tables cannot be written in " + Shown(folder) + ": " + lock.error());
  }
  // A replace cut short before this one: its journal must be gone for good
  // before hidden files of this one are written.
  if (const std::string why = Recover(folder); !why.empty()) {
    return fail("The shape tables cannot be written in " + Shown(folder) + ": " + why);
  }
  const std::optional<std::span<const TableFile>> made = filesOnceLocked();
  if (!made) return result;
  const std::span<const TableFile> files = *made;

  std::error_code error;
  bool existing = false;
  for (const TableFile& file : files) {
    const fs::file_status status = fs::symlink_status(PathFromUtf8(At(folder, file.name)), error);
    if (!fs::exists(status)) continue;
    existing = true;
    if (!fs::is_regular_file(status)) {
      return fail(At(folder, file.name) + " cannot be replaced: it is not a file");
    }
  }
  if (existing && !mayReplace) {
    result.refused = true;
    result.error = (folder.empty() ? std::string("The current folder") : folder) +
                   " already holds shape tables; they were left as they were.";
    return result;
  }

  const auto undo = [&](const std::string& what) {
    Recover(folder);  // no journal yet: removes the hidden files written so far
    return fail(what);
  };
  // The new tables and the journal naming them, written together; a stop
  // before step k of these leaves the first k written.
  std::string journal = std::string(kJournalFirst) + "\n";
  for (const TableFile& file : files) journal += file.name + "\n";
  journal += std::string(kJournalLast) + "\n";
  std::vector<HiddenFile> hidden;
  hidden.reserve(files.size() + 1);
  for (const TableFile& file : files) {
    hidden.push_back({PathFromUtf8(TempOf(folder, file.name)), file.content});
  }
  hidden.push_back({PathFromUtf8(At(folder, kJournalTemp)), journal});
  for (std::size_t k = 0; k < hidden.size(); ++k) {
    if (stopped()) {
      WriteAllSynced(folder, std::span(hidden).first(k));
      return result;
    }
  }
  if (const std::string why = WriteAllSynced(folder, hidden); !why.empty()) {
    return undo("The shape tables cannot be written in " + Shown(folder) + ": " + why);
  }
  if (stopped()) return result;
  if (const std::string why = RenameOver(PathFromUtf8(At(folder, kJournalTemp)),
                                         PathFromUtf8(At(folder, kJournalName)));
      !why.empty()) {
    return undo("The shape tables cannot be written in " + Shown(folder) + ": " + why);
  }
  // The commit: from the journal's rename on, the new set is the folder's.
  result.changed = true;
  const auto late = [&](const std::string& why) {
    result.error = "The new shape tables were written in " + Shown(folder) +
                   " but could not all be put in place yet (" + why +
                   "); the next load or import completes them.";
    return result;
  };
  if (stopped()) return result;
  if (const std::string why = SyncFolder(FolderPath(folder)); !why.empty()) return late(why);
  // The old tables, and the journal, held open so that their renames and its
  // removal do not wait while the system frees their content; let go after
  // them, each on a thread of its own, so that they are freed together.
  std::vector<HeldFile> old;
  old.reserve(files.size());
  for (const TableFile& file : files) old.emplace_back(PathFromUtf8(At(folder, file.name)));
  HeldFile journalHeld(PathFromUtf8(At(folder, kJournalName)));
  std::vector<std::jthread> letGo;
  letGo.reserve(old.size() + 1);
  const auto release = [&letGo](HeldFile& file) {
    if (!file.held()) return;
    try {
      letGo.emplace_back([&file] { const HeldFile gone(std::move(file)); });
    } catch (const std::system_error&) {
      // no thread to be had: let go on leaving
    }
  };
  for (const TableFile& file : files) {
    if (stopped()) return result;
    if (const std::string why = RenameOver(PathFromUtf8(TempOf(folder, file.name)),
                                           PathFromUtf8(At(folder, file.name)));
        !why.empty()) {
      return late(why);
    }
  }
  if (stopped()) return result;
  for (HeldFile& file : old) release(file);  // beside the folder's flush
  if (const std::string why = SyncFolder(FolderPath(folder)); !why.empty()) return late(why);
  if (stopped()) return result;
  // Not flushed: should the journal come back after a crash, it names no
  // hidden file, and the next replace flushes its removal before writing.
  fs::remove(PathFromUtf8(At(folder, kJournalName)), error);
  release(journalHeld);
  return result;
}

}  // namespace

TableSetReplace ReplaceTableSet(const std::string& folder, std::span<const TableFile> files,
                                bool mayReplace, const ReplaceStop& stop) {
  return LockedReplace(
      folder, [files] { return std::optional(files); }, mayReplace, stop);
}

TableSetReplace ReplaceTableSet(const std::string& folder, const TableFilesMaker& make,
                                bool mayReplace, const ReplaceStop& stop) {
  std::future<std::optional<std::vector<TableFile>>> made;
  try {
    made = std::async(std::launch::async, make);
  } catch (const std::system_error&) {
    made = std::async(std::launch::deferred, make);  // no thread to be had: made when needed
  }
  std::optional<std::vector<TableFile>> files;
  TableSetReplace result = LockedReplace(
      folder,
      [&]() -> std::optional<std::span<const TableFile>> {
        files = made.get();
        if (!files) return std::nullopt;
        return std::span<const TableFile>(*files);
      },
      mayReplace, stop);
  if (made.valid()) made.wait();  // not asked for: the lock or the clearing failed first
  return result;
}

void FinishInterruptedReplace(const std::string& folder) {
  if (!HasLeftovers(folder)) return;
  const FileLock lock(FolderPath(folder), FileLock::Wait::No);
  if (lock.held()) Recover(folder);
}

std::string TableToRead(const std::string& folder, std::string_view name) {
  bool present = false;
  const std::vector<std::string> tables = JournalTables(folder, present);
  std::error_code error;
  for (const std::string& table : tables) {
    if (table == name && fs::exists(PathFromUtf8(TempOf(folder, name)), error))
      return TempOf(folder, name);
  }
  return At(folder, name);
}

std::string PrepareTableRead(const std::string& folder, std::string_view name) {
  FinishInterruptedReplace(folder);
  return TableToRead(folder, name);
}

}  // namespace qrv
