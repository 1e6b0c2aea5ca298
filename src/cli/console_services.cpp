#include "cli/console_services.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/report.h"

namespace qrv::cli {

namespace fs = std::filesystem;

std::optional<std::string> ConsoleServices::InputBox(const std::string& prompt, const std::string&,
                                                     const std::string&) {
  inputPrompts.push_back(prompt);
  return std::nullopt;
}

OutputResult ConsoleServices::Print(const Report& report) {
  for (std::string& line : report.Lines()) {
    // A line at the second print zone comes back with a tab in front.
    if (!line.empty() && line.front() == '\t') line.erase(0, 1);
    printedLines.push_back(std::move(line));
  }
  return {};
}

std::optional<std::string> ConsoleServices::ReadSetting(const std::string& key) {
  const auto it = settings_.find(key);
  if (it == settings_.end()) return std::nullopt;
  return it->second;
}

std::string ConsoleServices::DocumentsFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/" : std::string("./");
}

std::vector<std::string> InstalledDataFolders(const std::string& executable) {
  std::vector<fs::path> candidates;
  if (!executable.empty()) {
    candidates.push_back(fs::path(executable).parent_path() / ".." / "share" / "quorvane" / "data");
  }
  candidates.emplace_back("/usr/local/share/quorvane/data");
  candidates.emplace_back("/usr/share/quorvane/data");
  std::vector<std::string> folders;
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    if (!fs::is_directory(candidate, error)) continue;
    fs::path clean = fs::weakly_canonical(candidate, error);
    if (error) clean = candidate.lexically_normal();
    std::string folder = clean.string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(std::move(folder));
    }
  }
  return folders;
}

std::string RunningProgram() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace qrv::cli
