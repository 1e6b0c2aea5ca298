// The replace of a data folder's tables as one set: stopped after every step,
// as a crash would stop it, a reader still finds the whole old set or the
// whole new one; two imports at once never mix their tables.

#include "shapes/shape_table_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/platform/file_lock.h"
#include "common/platform/file_replace.h"
#include "temp_folder.h"

namespace qrv {
namespace {

namespace fs = std::filesystem;
using Files = std::vector<TableFile>;

std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A set of three tables, each saying which set it belongs to.
Files Set(const std::string& tag) {
  return {{"I.CSV", tag + " I\n"}, {"C.CSV", tag + " C\n"}, {"PROPERTIES.CSV", tag + " P\n"}};
}

void Put(const test::TempFolder& folder, const Files& files) {
  for (const TableFile& file : files) folder.Write(file.name, file.content);
}

// What a reader finds: each table through TableToRead, or "" when missing.
Files Seen(const std::string& folder, const Files& like) {
  Files seen;
  for (const TableFile& file : like) {
    const std::string path = TableToRead(folder, file.name);
    seen.push_back({file.name, fs::exists(path) ? ReadFile(path) : std::string()});
  }
  return seen;
}

bool Same(const Files& a, const Files& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].content != b[i].content) return false;
  }
  return true;
}

std::vector<std::string> Hidden(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.')) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int StepCount() {
  test::TempFolder folder;
  Put(folder, Set("old"));
  int steps = 0;
  const Files files = Set("new");
  EXPECT_TRUE(ReplaceTableSet(folder.folder(), files, true, [&](int) {
                ++steps;
                return false;
              }).ok());
  return steps;
}

TEST(TableSet, AReplaceStoppedAfterAnyStepLeavesTheOldSetOrTheNew) {
  const int steps = StepCount();
  ASSERT_GE(steps, 8);  // three files, the journal, its commit, three renames, its removal
  const Files old = Set("old"), fresh = Set("new");
  bool sawOld = false, sawNew = false;
  for (int k = 0; k <= steps; ++k) {
    test::TempFolder folder;
    Put(folder, old);
    const TableSetReplace stopped =
        ReplaceTableSet(folder.folder(), fresh, true, [&](int step) { return step == k; });
    EXPECT_TRUE(stopped.ok()) << "step " << k << ": " << stopped.error;

    // Before anyone finishes it: a reader sees one whole set.
    const Files seen = Seen(folder.folder(), old);
    const bool isOld = Same(seen, old), isNew = Same(seen, fresh);
    EXPECT_TRUE(isOld || isNew) << "stopped before step " << k << ": " << seen[0].content
                                << seen[1].content << seen[2].content;
    EXPECT_EQ(isNew, stopped.changed) << "step " << k << ": committed means new";
    sawOld = sawOld || isOld;
    sawNew = sawNew || isNew;

    // The next load finishes or undoes it: the same set, in the tables themselves.
    FinishInterruptedReplace(folder.folder());
    Files plain;
    for (const TableFile& file : old)
      plain.push_back({file.name, ReadFile(folder.path(file.name))});
    EXPECT_TRUE(Same(plain, isNew ? fresh : old)) << "step " << k;
    EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{}) << "step " << k;

    // And the next import runs as if nothing had happened.
    ASSERT_TRUE(ReplaceTableSet(folder.folder(), Set("next"), true).ok()) << "step " << k;
    EXPECT_TRUE(Same(Seen(folder.folder(), old), Set("next"))) << "step " << k;
  }
  EXPECT_TRUE(sawOld && sawNew);
}

// After a replace cut short at any step, an import that may not replace
// tables, and one whose files turn out to be none (the import's file was
// faulty), each finish or undo it first and change nothing else; the files'
// maker has run when the replace returns.
TEST(TableSet, AnImportFindsAReplaceCutShortAndFinishesItFirst) {
  const int steps = StepCount();
  for (const bool noFiles : {false, true}) {
    for (int k = 0; k <= steps; ++k) {
      test::TempFolder folder;
      Put(folder, Set("old"));
      const Files fresh = Set("new");
      const bool committed = ReplaceTableSet(folder.folder(), fresh, true, [&](int step) {
                               return step == k;
                             }).changed;
      bool made = false;
      const TableSetReplace next = noFiles ? ReplaceTableSet(
                                                 folder.folder(),
                                                 [&]() -> std::optional<Files> {
                                                   made = true;
                                                   return std::nullopt;
                                                 },
                                                 true)
                                           : ReplaceTableSet(folder.folder(), Set("other"), false);
      EXPECT_EQ(next.refused, !noFiles) << "step " << k;
      EXPECT_EQ(next.ok(), noFiles) << next.error;
      EXPECT_EQ(made, noFiles);
      EXPECT_FALSE(next.changed);
      EXPECT_TRUE(Same(Seen(folder.folder(), fresh), committed ? fresh : Set("old"))) << k;
      EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{}) << "step " << k;
    }
  }
}

TEST(TableSet, AFileWrittenInPartBeforeACrashIsRemoved) {
  test::TempFolder folder;
  Put(folder, Set("old"));
  folder.Write(".I.CSV.import", "new I, cut sh");
  folder.Write(".quorvane-import.journal.new", "quorvane import journal 1\nI.CSV\n");
  EXPECT_TRUE(Same(Seen(folder.folder(), Set("old")), Set("old")));
  FinishInterruptedReplace(folder.folder());
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{});
  EXPECT_TRUE(Same(Seen(folder.folder(), Set("old")), Set("old")));
}

TEST(TableSet, AWriteThatFailsBesideTheOthersLeavesTheOldSetWhole) {
  // The hidden files are written at once: whichever fails, the ones written
  // beside it are removed and the old set stays, with nothing committed.
  for (const std::string blocked : {".I.CSV.import", ".C.CSV.import", ".PROPERTIES.CSV.import",
                                    ".quorvane-import.journal.new"}) {
    test::TempFolder folder;
    Put(folder, Set("old"));
    folder.Write(blocked + "/kept", "x");  // a folder has the hidden file's name
    const TableSetReplace result = ReplaceTableSet(folder.folder(), Set("new"), true);
    EXPECT_FALSE(result.ok()) << blocked;
    EXPECT_FALSE(result.changed) << blocked;
    EXPECT_NE(result.error.find("The shape tables cannot be written in " + folder.folder()),
              std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find("Nothing was imported."), std::string::npos) << result.error;
    EXPECT_TRUE(Same(Seen(folder.folder(), Set("old")), Set("old"))) << blocked;
    EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{blocked})
        << "only the folder in the way is left";

    fs::remove_all(folder.path(blocked));
    ASSERT_TRUE(ReplaceTableSet(folder.folder(), Set("new"), true).ok()) << blocked;
    EXPECT_TRUE(Same(Seen(folder.folder(), Set("new")), Set("new"))) << blocked;
  }
}

TEST(TableSet, AReplaceThatCannotFinishTheOneBeforeWritesNothing) {
  // A committed replace of I.CSV and X.CSV whose X.CSV cannot be put in
  // place: a folder has taken its name. Hidden files written now could be
  // taken for that replace's after a crash, so none is.
  test::TempFolder folder;
  Put(folder, Set("old"));
  folder.Write(".I.CSV.import", "committed I\n");
  folder.Write(".X.CSV.import", "committed X\n");
  folder.Write("X.CSV/kept", "x");
  folder.Write(".quorvane-import.journal", "quorvane import journal 1\nI.CSV\nX.CSV\nend\n");
  const TableSetReplace result = ReplaceTableSet(folder.folder(), Set("new"), true);
  EXPECT_FALSE(result.changed);
  EXPECT_NE(
      result.error.find("the import before could not be completed (" + folder.folder() + "X.CSV: "),
      std::string::npos)
      << result.error;
  EXPECT_NE(result.error.find("Nothing was imported."), std::string::npos) << result.error;
  EXPECT_EQ(ReadFile(TableToRead(folder.folder(), "I.CSV")), "committed I\n");
  EXPECT_EQ(ReadFile(TableToRead(folder.folder(), "X.CSV")), "committed X\n");
  EXPECT_EQ(ReadFile(folder.path("C.CSV")), "old C\n");
  EXPECT_EQ(Hidden(folder.folder()),
            (std::vector<std::string>{".X.CSV.import", ".quorvane-import.journal"}))
      << "no hidden file of the new replace";

  fs::remove_all(folder.path("X.CSV"));
  ASSERT_TRUE(ReplaceTableSet(folder.folder(), Set("new"), true).ok());
  EXPECT_EQ(ReadFile(folder.path("X.CSV")), "committed X\n");
  EXPECT_TRUE(Same(Seen(folder.folder(), Set("new")), Set("new")));
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{});
}

#ifdef __linux__
// The descriptors of this process that name a file of `folder`, removed or not.
std::vector<std::string> OpenFilesIn(const std::string& folder) {
  std::vector<std::string> open;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (!error && target.starts_with(folder)) open.push_back(target);
  }
  return open;
}

TEST(TableSet, TheOldTablesAreLetGoOnceReplaced) {
  test::TempFolder folder;
  Put(folder, Set("old"));
  ASSERT_TRUE(ReplaceTableSet(folder.folder(), Set("new"), true).ok());
  EXPECT_EQ(OpenFilesIn(folder.folder()), std::vector<std::string>{});
  EXPECT_TRUE(Same(Seen(folder.folder(), Set("new")), Set("new")));
}
#endif

TEST(TableSet, ARenameThatFailsAfterTheCommitSaysTheTablesWereWritten) {
  test::TempFolder folder;
  Put(folder, Set("old"));
  const int steps = StepCount();
  // Just before the renames, C.CSV becomes a folder holding a file: its rename fails.
  const int firstRename = steps - 5;
  const TableSetReplace result = ReplaceTableSet(folder.folder(), Set("new"), true, [&](int step) {
    if (step == firstRename) {
      fs::remove(folder.path("C.CSV"));
      folder.Write("C.CSV/kept", "x");
    }
    return false;
  });
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(result.error.find("Nothing was imported"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("The new shape tables were written in " + folder.folder()),
            std::string::npos)
      << result.error;
  EXPECT_EQ(TableToRead(folder.folder(), "C.CSV"), folder.path(".C.CSV.import"));
  EXPECT_TRUE(Same(Seen(folder.folder(), Set("new")), Set("new")));
  fs::remove_all(folder.path("C.CSV"));
  FinishInterruptedReplace(folder.folder());
  EXPECT_EQ(ReadFile(folder.path("C.CSV")), "new C\n");
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{});
}

TEST(TableSet, TablesThatAreNoFilesAreRefusedBeforeAnythingChanges) {
  test::TempFolder folder;
  Put(folder, Set("old"));
  fs::remove(folder.path("PROPERTIES.CSV"));
  fs::create_directories(folder.path("PROPERTIES.CSV"));
  const TableSetReplace result = ReplaceTableSet(folder.folder(), Set("new"), true);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(result.error, folder.path("PROPERTIES.CSV") +
                              " cannot be replaced: it is not a file. Nothing was imported.");
  EXPECT_EQ(ReadFile(folder.path("I.CSV")), "old I\n");
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{});
}

TEST(TableSet, TwoImportsAtOnceNeverMixTheirTables) {
  test::TempFolder folder;
  const Files a = Set(std::string(4000, 'a')), b = Set(std::string(4000, 'b'));
  for (int pair = 0; pair < 60; ++pair) {
    TableSetReplace first, second;
    std::thread one([&] { first = ReplaceTableSet(folder.folder(), a, true); });
    std::thread two([&] { second = ReplaceTableSet(folder.folder(), b, true); });
    one.join();
    two.join();
    ASSERT_TRUE(first.ok() && first.changed) << first.error;
    ASSERT_TRUE(second.ok() && second.changed) << second.error;
    const Files seen = Seen(folder.folder(), a);
    ASSERT_TRUE(Same(seen, a) || Same(seen, b)) << "pair " << pair;
    ASSERT_EQ(Hidden(folder.folder()), std::vector<std::string>{}) << "pair " << pair;
  }
}

TEST(FileLock, ASecondHolderWaitsOrIsToldItIsBusy) {
  test::TempFolder folder;
  {
    const FileLock first(folder.folder(), FileLock::Wait::UntilFree);
    ASSERT_TRUE(first.held()) << first.error();
    const FileLock second(folder.folder(), FileLock::Wait::No);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.busy());
  }
  const FileLock after(folder.folder(), FileLock::Wait::No);
  EXPECT_TRUE(after.held());
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{})
      << "a folder's lock leaves nothing";
  const FileLock missing(folder.path("no/such/folder"), FileLock::Wait::No);
  EXPECT_FALSE(missing.held());
  EXPECT_FALSE(missing.busy());
  EXPECT_NE(missing.error(), "");
}

TEST(FileReplace, AnAtomicReplaceLeavesTheWholeNewFileAndNothingElse) {
  test::TempFolder folder;
  folder.Write("a.txt", "old");
  EXPECT_EQ(ReplaceFileAtomically(folder.path("a.txt"), "new text"), "");
  EXPECT_EQ(ReadFile(folder.path("a.txt")), "new text");
  EXPECT_EQ(Hidden(folder.folder()), std::vector<std::string>{});
  EXPECT_NE(ReplaceFileAtomically(folder.path("no/a.txt"), "x"), "");
  EXPECT_NE(WriteFileSynced(folder.folder(), "x"), "") << "a folder is no file";
}

}  // namespace
}  // namespace qrv
