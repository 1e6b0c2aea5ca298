#include "common/platform/program_folders.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif

#include "common/platform/utf8_path.h"

namespace qrv {

#ifdef _WIN32

std::string RunningProgram() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return GenericUtf8FromPath(std::filesystem::path(name));
    }
    name.resize(name.size() * 2);  // cut short: try a larger buffer
  }
}

std::string UserDocumentsFolder() {
  PWSTR folder = nullptr;
  std::string documents;
  if (SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
    documents = GenericUtf8FromPath(std::filesystem::path(folder));
  }
  CoTaskMemFree(folder);
  if (documents.empty()) return "./";
  return documents.back() == '/' ? documents : documents + "/";
}

#else

std::string RunningProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : Utf8FromPath(self);
}

std::string UserDocumentsFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/" : std::string("./");
}

#endif

}  // namespace qrv
