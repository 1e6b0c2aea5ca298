#include "shapes/shape_table_set.h"

#include <filesystem>
#include <fstream>
#include <sstream>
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
// hidden file of a replace that never got to its commit.
void Recover(const std::string& folder) {
  bool present = false;
  const std::vector<std::string> tables = JournalTables(folder, present);
  std::error_code error;
  if (!tables.empty()) {
    for (const std::string& name : tables) {
      if (fs::exists(PathFromUtf8(TempOf(folder, name)), error)) {
        if (!RenameOver(PathFromUtf8(TempOf(folder, name)), PathFromUtf8(At(folder, name))).empty())
          return;  // try again later
      }
    }
    if (!SyncFolder(FolderPath(folder)).empty()) return;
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
  SyncFolder(FolderPath(folder));
}

}  // namespace

TableSetReplace ReplaceTableSet(const std::string& folder, std::span<const TableFile> files,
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
  Recover(folder);  // a replace cut short before this one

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
  for (const TableFile& file : files) {
    if (stopped()) return result;
    if (const std::string why =
            WriteFileSynced(PathFromUtf8(TempOf(folder, file.name)), file.content);
        !why.empty()) {
      return undo("The shape tables cannot be written in " + Shown(folder) + ": " + why);
    }
  }
  std::string journal = std::string(kJournalFirst) + "\n";
  for (const TableFile& file : files) journal += file.name + "\n";
  journal += std::string(kJournalLast) + "\n";
  if (stopped()) return result;
  if (const std::string why = WriteFileSynced(PathFromUtf8(At(folder, kJournalTemp)), journal);
      !why.empty()) {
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
  for (const TableFile& file : files) {
    if (stopped()) return result;
    if (const std::string why = RenameOver(PathFromUtf8(TempOf(folder, file.name)),
                                           PathFromUtf8(At(folder, file.name)));
        !why.empty()) {
      return late(why);
    }
  }
  if (stopped()) return result;
  if (const std::string why = SyncFolder(FolderPath(folder)); !why.empty()) return late(why);
  if (stopped()) return result;
  fs::remove(PathFromUtf8(At(folder, kJournalName)), error);
  if (stopped()) return result;
  SyncFolder(FolderPath(folder));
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
