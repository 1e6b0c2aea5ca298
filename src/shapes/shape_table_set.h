#pragma once
// The files an import writes into a data folder, replaced as one set: at any
// instant, and after a crash at any point, a reader finds the complete old
// set or the complete new one. Imports into one folder take turns (a lock
// that ends with its process); a replace cut short is finished (when it got
// as far as its commit) or undone (when it did not) by the next import or
// load. What the replace keeps in the folder besides the tables has hidden
// names (".quorvane-import.journal", ".<table>.import"), and none is left
// after a replace that ran to its end.
//
// A replace, step by step: the earlier replace's leftovers cleared and the
// folder flushed; each new table written to its hidden file and the journal
// naming them to its own, all at once and flushed together (one thread each,
// so that the file system can put them on the disk in one go), then their
// names in the folder flushed; the journal renamed into place and the folder
// flushed (the commit); each hidden file renamed over its table and the
// folder flushed; the journal removed (that removal is flushed by the next
// replace: a journal that comes back names no hidden file).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

struct TableFile {
  std::string name;  // in the folder: "I.CSV"
  std::string content;
};

// For tests: called before each step of a replace with its number (0 and
// up); returning true stops the replace there, as a crash would, leaving
// everything as it is at that instant.
using ReplaceStop = std::function<bool(int step)>;

struct TableSetReplace {
  std::string error;     // empty on success
  bool changed = false;  // the new set was committed: the tables are (or will be) the new ones
  bool refused = false;  // tables were there and replacing was not allowed
  bool ok() const { return error.empty(); }
};

// Replaces the tables of `folder` (a prefix ending with "/", or "" for the
// current folder, which must exist) by `files`, waiting while another import
// into it is at work. Tables there are replaced only when `mayReplace`
// (judged while holding the lock). A failure before the commit leaves every
// table as it was and says "Nothing was imported."; one after it says the
// new tables were written and are completed by the next load.
TableSetReplace ReplaceTableSet(const std::string& folder, std::span<const TableFile> files,
                                bool mayReplace, const ReplaceStop& stop = {});

// The files of a replace, made by the caller; none when there is nothing to
// write after all.
using TableFilesMaker = std::function<std::optional<std::vector<TableFile>>()>;

// The same, with the files made by `make` on a thread of its own while this
// one waits for the folder's lock and clears what an earlier replace left.
// When `make` gives none, the replace ends there, changing no table, and
// says nothing; `make` has returned when this returns.
TableSetReplace ReplaceTableSet(const std::string& folder, const TableFilesMaker& make,
                                bool mayReplace, const ReplaceStop& stop = {});

// Finishes or undoes a replace in `folder` that was cut short, unless an
// import is at work there now or the folder cannot be written. Cheap when
// there is nothing to do.
void FinishInterruptedReplace(const std::string& folder);

// The file to open for table `name` of `folder`: the table, or while a
// committed replace is not yet finished (and could not be finished), the new
// table's hidden file.
std::string TableToRead(const std::string& folder, std::string_view name);

// FinishInterruptedReplace, then TableToRead: what every load of a table calls.
std::string PrepareTableRead(const std::string& folder, std::string_view name);

}  // namespace qrv
