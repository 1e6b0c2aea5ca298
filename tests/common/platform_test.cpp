/*
 * Checks file access by UTF-8 names: whether two spellings lead to the same folder, how files
 * open, and which of them count as plain. The fixture builds a small folder tree for each of its
 * tests and removes it afterwards; the last test needs no tree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/platform/file_open.h"
#include "common/platform/same_file.h"
#include "common/platform/utf8_path.h"
#include "support/test_platform.h"

namespace qrv {
namespace {

namespace fs = std::filesystem;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path().generic_string() + "/qrv_platform_" +
            std::to_string(test::ProcessNumber());
    // Clears what an earlier run with the same process number may have left.
    fs::remove_all(PathFromUtf8(root_));
    fs::create_directories(PathFromUtf8(root_ + "/a/b"));
    fs::create_directories(PathFromUtf8(root_ + "/a/c"));
  }
  void TearDown() override {
    // Given an error code, remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(PathFromUtf8(root_), ignored);
  }
  std::string root_;
};

TEST_F(PlatformTest, SameFileFollowsEverySpellingOfAFolder) {
  // Dots and a trailing slash make no difference, but a path that does not exist is not the same
  // file even as itself.
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"/a/b", "/a/b/", true},
      {"/a/b/", "/a/./b/", true},
      {"/a/b", "/a/c/../b", true},
      {"/a", "/a/b", false},
      {"/a/b", "/a/c", false},
      {"/a/b", "/a/missing", false},
      {"/a/missing", "/a/missing", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameFile(root_ + c.a, root_ + c.b), c.same) << c.a << " and " << c.b;
  }
}

TEST_F(PlatformTest, FilesOpenByUtf8NamesAndOnlyPlainFilesArePlain) {
  const std::string name = root_ + "/a/b/Maße \xE2\x80\x94 \xE6\xBC\xA2.txt";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is opened again.
  std::ofstream(PathFromUtf8(name), std::ios::binary) << "12";
  std::FILE* file = OpenFile(name, "rb");
  ASSERT_NE(file, nullptr) << name;
  EXPECT_TRUE(IsPlainFile(file));
  char text[3] = {};
  EXPECT_EQ(std::fread(text, 1, 2, file), 2u);
  EXPECT_EQ(std::string(text), "12");
  std::fclose(file);
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(name)), name);

  std::FILE* device = OpenFile(test::NullDevice(), "rb");
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(IsPlainFile(device)) << test::NullDevice();
  std::fclose(device);
  EXPECT_EQ(OpenFile(root_ + "/a/missing.txt", "rb"), nullptr);
}

TEST(Platform, ANameThatIsNotUtf8IsNoFault) {
  // The byte FF never occurs in UTF-8.
  const std::string bad = "\x01\xff;;";
  std::error_code error;
  EXPECT_FALSE(fs::exists(PathFromUtf8(bad), error));
  EXPECT_EQ(OpenFile(bad, "rb"), nullptr);
}

}  // namespace
}  // namespace qrv
