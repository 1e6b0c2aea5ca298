#pragma once
// The program's command line: --help, --version, --tool NAME, --data FOLDER,
// --list-data-folders.

#include <QStringList>
#include <optional>
#include <string>

#include "common/tool_catalog.h"

namespace qrv {

struct CommandLine {
  // Set when the program is to end without opening a window: what to print
  // on stdout and stderr, and the exit status (0, or 2 for a usage error).
  std::optional<int> exitCode;
  std::string out;
  std::string err;

  std::optional<ToolId> tool;    // --tool NAME: open this window instead of the main menu
  std::string dataFolder;        // --data FOLDER, absolute and ending with "/"; else empty
  bool listDataFolders = false;  // --list-data-folders
};

// `arguments` as QCoreApplication::arguments(), the program's name first.
// Qt's own options (-platform, -style, ...) are accepted and left to Qt.
// Needs a QCoreApplication.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace qrv
