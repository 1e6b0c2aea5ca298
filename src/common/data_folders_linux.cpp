// The data folders of Linux and other systems that follow the XDG base
// directory layout, the home folder, and the running program's folder from
// /proc.

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/data_folders.h"

namespace qrv {
namespace {

// The variable's value when it is set and not empty.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

}  // namespace

std::vector<std::string> PlatformDataFolders() {
  std::vector<std::string> folders;
  if (const std::string_view home = Environment("XDG_DATA_HOME"); IsAbsolute(home)) {
    folders.emplace_back(home);
  } else if (const std::string_view user = Environment("HOME"); IsAbsolute(user)) {
    folders.push_back(std::string(user) + "/.local/share");
  }
  std::string_view system = Environment("XDG_DATA_DIRS");
  if (system.empty()) system = "/usr/local/share:/usr/share";
  while (!system.empty()) {
    const std::size_t colon = system.find(':');
    const std::string_view folder = system.substr(0, colon);
    if (IsAbsolute(folder)) folders.emplace_back(folder);
    system = colon == std::string_view::npos ? std::string_view() : system.substr(colon + 1);
  }
  return folders;
}

std::string UserDocumentsFolder() {
  const std::string_view home = Environment("HOME");
  return home.empty() ? std::string("./") : std::string(home) + "/";
}

std::string RunningProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

}  // namespace qrv
