#pragma once
// File names as the program holds them, in UTF-8, and the paths of the file
// system. On Windows a path made from a plain std::string reads it in the
// local code page; made from UTF-8 code units it reaches the wide-character
// file functions with every character of the name.

#include <filesystem>
#include <string>
#include <string_view>

namespace qrv {

// A name that is not UTF-8 (a typing slip, bytes from a file) is taken as
// the system's own bytes rather than refused: opening it then fails as any
// missing file's does.
inline std::filesystem::path PathFromUtf8(std::string_view name) {
  try {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  } catch (const std::filesystem::filesystem_error&) {
    return std::filesystem::path(std::string(name));
  }
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  try {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
  } catch (const std::filesystem::filesystem_error&) {
    return path.string();
  }
}

// The same, written with "/" between folders on every system.
inline std::string GenericUtf8FromPath(const std::filesystem::path& path) {
  try {
    const std::u8string name = path.generic_u8string();
    return std::string(name.begin(), name.end());
  } catch (const std::filesystem::filesystem_error&) {
    return path.generic_string();
  }
}

}  // namespace qrv
