#include "cli/console_services.h"

#include "common/data_folders.h"
#include "common/report.h"

namespace qrv::cli {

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

std::string ConsoleServices::DocumentsFolder() { return UserDocumentsFolder(); }

}  // namespace qrv::cli
