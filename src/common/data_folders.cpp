#include "common/data_folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/platform/utf8_path.h"

namespace qrv {
namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathFromUtf8(path), ignored);
}

std::string AsFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::vector<std::string> DataFolderSearchOrder(const DataFolderSearch& search) {
  if (search.given) return {AsFolder(*search.given)};
  std::vector<std::string> folders;
  if (!search.remembered.empty()) folders.push_back(search.remembered);
  folders.emplace_back();  // the current folder
  folders.insert(folders.end(), search.shipped.begin(), search.shipped.end());
  return folders;
}

std::string FirstDataFolder(const DataFolderSearch& search, std::string_view file) {
  const std::vector<std::string> folders = DataFolderSearchOrder(search);
  if (search.given) return folders.front();
  const auto found = std::find_if(folders.begin(), folders.end(), [&](const std::string& folder) {
    return IsFile(folder + std::string(file));
  });
  return found == folders.end() ? std::string() : *found;
}

std::vector<std::string> ShippedDataFolders(const std::string& programFolder,
                                            const std::vector<std::string>& platformFolders) {
  std::vector<fs::path> candidates;
  if (!programFolder.empty()) {
    candidates.push_back(PathFromUtf8(programFolder) / ".." / "share" / "quorvane" / "data");
  }
  for (const std::string& folder : platformFolders) {
    candidates.push_back(PathFromUtf8(folder) / "quorvane" / "data");
  }
  std::vector<std::string> folders;
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    if (!fs::is_directory(candidate, error)) continue;
    const fs::path absolute = fs::absolute(candidate, error);
    if (error) continue;
    const std::string folder = AsFolder(GenericUtf8FromPath(absolute.lexically_normal()));
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  return folders;
}

}  // namespace qrv
