#include "common/data_folders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/utf8_path.h"
#include "support/test_platform.h"

namespace qrv {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string>;

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> serial{0};
    path_ = fs::temp_directory_path().generic_string() + "/qrv-data-folders-" +
            std::to_string(test::ProcessNumber()) + "-" + std::to_string(serial++);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // `relative` made as a folder; its path, ending with "/".
  std::string Make(const std::string& relative) const {
    fs::create_directories(fs::path(path_) / relative);
    return path_ + "/" + relative + "/";
  }
  std::string path() const { return path_; }

 private:
  std::string path_;
};

#ifndef _WIN32
// Sets an environment variable (or unsets it, for nullopt) for the scope.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Variable() {
    if (before_) {
      ::setenv(name_, before_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(DataFolderSearchOrder, GivenAloneElseRememberedCurrentThenShipped) {
  const struct {
    const char* name;
    DataFolderSearch search;
    Folders order;
  } cases[] = {
      {"nothing but the current folder", {}, {""}},
      {"the shipped folders after the current one",
       {std::nullopt, "", {"/a/", "/b/"}},
       {"", "/a/", "/b/"}},
      {"the remembered folder first", {std::nullopt, "/kept/", {"/a/"}}, {"/kept/", "", "/a/"}},
      {"the given folder alone", {"/given/", "/kept/", {"/a/"}}, {"/given/"}},
      {"the given folder with its slash", {"/given", "", {}}, {"/given/"}},
      {"an empty given folder is the current one", {"", "/kept/", {"/a/"}}, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFolderSearchOrder(c.search), c.order) << c.name;
}

TEST(FirstDataFolder, TheFirstHoldingTheFileElseTheCurrentOne) {
  const TempFolder temp;
  const std::string empty = temp.Make("empty"), full = temp.Make("full"),
                    other = temp.Make("other"), folderNamedFile = temp.Make("dir");
  std::ofstream(full + "I.CSV") << "0\n";
  std::ofstream(other + "I.CSV") << "0\n";
  fs::create_directory(folderNamedFile + "I.CSV");
  EXPECT_EQ(FirstDataFolder({std::nullopt, empty, {empty, full, other}}, "I.CSV"), full);
  EXPECT_EQ(FirstDataFolder({std::nullopt, other, {full}}, "I.CSV"), other);
  EXPECT_EQ(FirstDataFolder({std::nullopt, "", {folderNamedFile, empty}}, "I.CSV"), "")
      << "a folder named I.CSV is no file";
  EXPECT_EQ(FirstDataFolder({empty, "", {full}}, "I.CSV"), empty) << "the given folder as it is";
}

TEST(ShippedDataFolders, BesideTheProgramThenThePlatformsFoldersThatExist) {
  const TempFolder temp;
  const std::string program = temp.Make("prefix/bin");
  const std::string beside = temp.Make("prefix/share/quorvane/data");
  const std::string user = temp.Make("user/quorvane/data");
  const std::string system = temp.Make("system/quorvane/data");
  temp.Make("nodata");
  const std::string root = temp.path();
  EXPECT_EQ(ShippedDataFolders(program, {root + "/user", root + "/nodata", root + "/missing",
                                         root + "/system", root + "/./user/"}),
            (Folders{beside, user, system}));
  EXPECT_EQ(ShippedDataFolders("", {root + "/system"}), (Folders{system})) << "no program folder";
  EXPECT_EQ(ShippedDataFolders(root + "/nodata", {}), Folders{});
}

TEST(PlatformDataFolders, TheUsersFolderThenTheSystemsFromTheEnvironment) {
  const struct {
    const char* name;
    std::optional<std::string> dataHome, home, dataDirs;
    Folders folders;
  } cases[] = {
      {"the defaults",
       std::nullopt,
       "/home/u",
       std::nullopt,
       {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"XDG_DATA_HOME before HOME",
       "/data/home",
       "/home/u",
       "/s1:/s2",
       {"/data/home", "/s1", "/s2"}},
      {"empty variables take the defaults",
       "",
       "/home/u",
       "",
       {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"relative paths are ignored", "rel/home", "rel", "/s1::rel/s2:/s3", {"/s1", "/s3"}},
      {"no home at all", std::nullopt, std::nullopt, "/s1", {"/s1"}},
  };
  for (const auto& c : cases) {
    const Variable dataHome("XDG_DATA_HOME", c.dataHome), home("HOME", c.home),
        dataDirs("XDG_DATA_DIRS", c.dataDirs);
    EXPECT_EQ(PlatformDataFolders(), c.folders) << c.name;
  }
}

TEST(UserDocumentsFolder, IsTheHomeFolderElseTheCurrentOne) {
  {
    const Variable home("HOME", "/home/u");
    EXPECT_EQ(UserDocumentsFolder(), "/home/u/");
  }
  const Variable home("HOME", std::nullopt);
  EXPECT_EQ(UserDocumentsFolder(), "./");
}
#else
TEST(UserDocumentsFolder, IsTheDocumentsKnownFolder) {
  const std::string documents = UserDocumentsFolder();
  EXPECT_TRUE(PathFromUtf8(documents).is_absolute()) << documents;
  EXPECT_EQ(documents.back(), '/') << documents;
  EXPECT_EQ(documents.find('\\'), std::string::npos) << documents;
}

TEST(PlatformDataFolders, TheUsersThenTheMachinesKnownFolders) {
  const Folders folders = PlatformDataFolders();
  ASSERT_EQ(folders.size(), 2u);  // Local AppData, ProgramData
  for (const std::string& folder : folders) {
    EXPECT_TRUE(PathFromUtf8(folder).is_absolute()) << folder;
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(folder))) << folder;
    EXPECT_EQ(folder.find('\\'), std::string::npos) << folder << ": written with /";
  }
  EXPECT_NE(folders[0], folders[1]);
}
#endif

TEST(RunningProgramFolder, IsTheFolderOfThisTestProgram) {
  const std::string folder = RunningProgramFolder();
  ASSERT_FALSE(folder.empty());
#ifdef _WIN32
  const char* const program = "test_data_folders.exe";
#else
  const char* const program = "test_data_folders";
#endif
  EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(folder) / program)) << folder;
}

}  // namespace
}  // namespace qrv
