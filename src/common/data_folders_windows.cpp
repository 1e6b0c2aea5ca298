// The data folders of Windows (the known folders Local AppData, then
// ProgramData), the user's Documents and the running program's folder from
// its module name.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

#include "common/data_folders.h"
#include "common/platform/utf8_path.h"

namespace qrv {
namespace {

std::string KnownFolder(const KNOWNFOLDERID& id) {
  PWSTR folder = nullptr;
  std::string name;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
    name = GenericUtf8FromPath(std::filesystem::path(folder));
  }
  CoTaskMemFree(folder);
  return name;
}

}  // namespace

std::vector<std::string> PlatformDataFolders() {
  std::vector<std::string> folders;
  for (const KNOWNFOLDERID* id : {&FOLDERID_LocalAppData, &FOLDERID_ProgramData}) {
    if (std::string folder = KnownFolder(*id); !folder.empty())
      folders.push_back(std::move(folder));
  }
  return folders;
}

std::string UserDocumentsFolder() {
  const std::string documents = KnownFolder(FOLDERID_Documents);
  if (documents.empty()) return "./";
  return documents.back() == '/' ? documents : documents + "/";
}

std::string RunningProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return GenericUtf8FromPath(std::filesystem::path(name).parent_path());
    }
    name.resize(name.size() * 2);  // cut short: try a larger buffer
  }
}

}  // namespace qrv
