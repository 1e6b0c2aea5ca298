#pragma once
// A fresh folder for one test's data files, removed afterwards.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace qrv::test {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> serial{0};
    path_ = std::filesystem::temp_directory_path() /
            ("qrv_shapes_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as a data folder: with its trailing separator. Names are
  // written with "/" on every system, as the program writes them.
  std::string folder() const { return path_.generic_string() + "/"; }
  std::string path(const std::string& name) const { return folder() + name; }

  // Writes `contents` to `name` in the folder (sub-folders are created).
  std::string Write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.generic_string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace qrv::test
