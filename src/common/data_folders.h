#pragma once
// Where the program finds its data: the folders shipped with it, and the one
// order in which the steel shape tables are searched for, by the window and
// by the command line alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

// --- Platform (data_folders_<platform>.cpp) ---

// The platform's data folders, best first: the user's, then the system's
// (on Linux $XDG_DATA_HOME, else ~/.local/share, then each of $XDG_DATA_DIRS,
// else /usr/local/share and /usr/share; relative paths are ignored).
std::vector<std::string> PlatformDataFolders();

// The folder of the running program; empty when unknown.
std::string RunningProgramFolder();

// The user's documents folder, ending with "/": the home folder on Linux, the
// Documents known folder on Windows; "./" when unknown.
std::string UserDocumentsFolder();

// --- The rule ---

// What a search for the data may look at.
struct DataFolderSearch {
  std::optional<std::string> given;  // --data FOLDER: searched alone
  std::string remembered;  // the window's remembered folder (its prompt's answer or the last
                           // import), a prefix of the file name; empty for none
  std::vector<std::string> shipped;  // ShippedDataFolders(), best first
};

// The folders searched, in order: the given folder alone when there is one;
// else the remembered folder, the current folder (""), then the shipped
// folders. The given folder ends with "/" (unless empty: the current folder).
std::vector<std::string> DataFolderSearchOrder(const DataFolderSearch& search);

// The first folder of DataFolderSearchOrder() that holds `file`, a regular
// file: a prefix to put in front of the file's name. A given folder is used
// whatever it holds (a missing file is then reported there); when no folder
// holds the file, the current folder ("").
std::string FirstDataFolder(const DataFolderSearch& search, std::string_view file);

// The folders that hold the data shipped with the program, best first:
// share/quorvane/data beside `programFolder` (the folder of the program, as
// the installed and build layouts put it), then quorvane/data in each of
// `platformFolders`. Only folders that exist, each once, absolute, without
// "." or "..", ending with "/".
std::vector<std::string> ShippedDataFolders(
    const std::string& programFolder,
    const std::vector<std::string>& platformFolders = PlatformDataFolders());

}  // namespace qrv
