#include "shapes/shape_browser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/recording_services.h"
#include "support/test_platform.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

const std::string kHeadings = "AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n";
const std::string kW12 =
    "\"W12X26\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n";
const std::string kW18 =
    "\"W18X35\",10.3,17.7,.300,6.00,.425,1.50,510,57.6,7.04,15.3,5.12,1.22,66.5,8.06\n";
const std::string kM10 =
    "\"M10X9\",2.65,10.0,.157,2.69,.206,.645,38.6,7.72,3.82,.609,.453,.480,9.04,.727\n";
const std::string kS8 =
    "\"S8X18.4\",5.40,8.00,.271,4.00,.426,1.06,57.6,14.4,3.27,3.73,1.86,.831,16.5,3.17\n";
const std::string kHP10 =
    "\"HP10X42\",12.4,9.70,.415,10.1,.420,2.73,210,43.4,4.13,71.7,14.2,2.41,48.3,21.8\n";

// Two W shapes and one of each other type.
const std::string kIFile =
    "2," + kHeadings + kW12 + kW18 + "1\n" + kM10 + "1\n" + kS8 + "1\n" + kHP10;

const Lines kW12Lines = {"AREA =  7.65", "D =  12.2",  "Tw =  .23",  "Bf =  6.49", "Tf =  .38",
                         "Rt =  1.73",   "Ix =  204",  "Sx =  33.4", "Rx =  5.17", "Iy =  17.3",
                         "Sy =  5.34",   "Ry =  1.51", "Zx =  37.2", "Zy =  8.17"};

class ShapeBrowserTest : public ::testing::Test {
 protected:
  ShapeBrowserTest() { browser.Load(); }
  // Loads "I.CSV" with these contents from the data folder.
  void LoadI(const std::string& contents) {
    data.Write("I.CSV", contents);
    browser.LoadIShapes();
  }
  std::vector<std::string> Captions() const {
    return {browser.listCaption(1), browser.listCaption(2), browser.listCaption(3),
            browser.listCaption(4)};
  }
  std::vector<int> ListSizes() const {
    return {browser.list(1).count(), browser.list(2).count(), browser.list(3).count(),
            browser.list(4).count()};
  }
  void ExpectNothingLoaded() const {
    EXPECT_EQ(ListSizes(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(browser.propertyList().count(), 0);
    EXPECT_EQ(browser.propertyCaption(), "");
  }

  test::RecordingServices services;
  ProgramState state;
  test::TempFolder data;
  ShapeBrowser browser{services, state, data.folder()};
};

const std::vector<std::string> kICaptions = {"'W' MEMBERS", "'M' MEMBERS", "'S' MEMBERS",
                                             "'HP' MEMBERS"};

TEST_F(ShapeBrowserTest, LoadSetsThePrinterFontSize) {
  ProgramState fresh;
  fresh.printerFont.size = 14;
  fresh.printerFont.name = "Courier";
  ShapeBrowser loaded(services, fresh, "");
  EXPECT_EQ(fresh.printerFont.size, 14) << "made, not loaded yet";
  loaded.Load();
  EXPECT_EQ(fresh.printerFont.size, 10);
  EXPECT_EQ(fresh.printerFont.name, "Courier");
  EXPECT_EQ(loaded.shapeFamily(), "");
}

TEST_F(ShapeBrowserTest, FirstLoadReadsTheFileWithoutAsking) {
  LoadI(kIFile);
  EXPECT_TRUE(services.inputBoxes.empty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(services.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}));
  EXPECT_EQ(browser.shapeFamily(), "W");
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W12X26", "W18X35"}));
  EXPECT_EQ(browser.list(2).entries, (Lines{" ", "M10X9"}));
  EXPECT_EQ(browser.list(3).entries, (Lines{" ", "S8X18.4"}));
  EXPECT_EQ(browser.list(4).entries, (Lines{" ", "HP10X42"}));
  EXPECT_EQ(Captions(), kICaptions);
  EXPECT_EQ(browser.section(1).size(), 3u);
  EXPECT_EQ(browser.section(1)[0].designation, "");
  EXPECT_EQ(browser.section(1)[2].values[0], 10.3f);
}

// Makes `folder` the current folder for as long as it lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(before_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// The first look goes, in order, to the command line's folder, the remembered
// folder, the current folder and the shipped sample; a folder that does not
// hold I.CSV is passed over (except the command line's, which the user chose).
TEST_F(ShapeBrowserTest, FirstLookFollowsTheDataFolderOrder) {
  test::TempFolder current, remembered, sample;
  const CurrentFolder inside(current.folder());
  services.shippedDataFolders = {data.folder(), sample.folder()};  // no I.CSV in the first
  sample.Write("I.CSV", kIFile);
  EXPECT_EQ(FindDataFolder(services, state), sample.folder()) << "the first sample with I.CSV";

  current.Write("I.CSV", kIFile);
  EXPECT_EQ(FindDataFolder(services, state), "") << "I.CSV in the current folder";

  services.settings[kDataFolderSetting] = remembered.folder();
  EXPECT_EQ(FindDataFolder(services, state), "") << "a remembered folder without I.CSV";
  remembered.Write("I.CSV", kIFile);
  EXPECT_EQ(FindDataFolder(services, state), remembered.folder());

  state.dataFolderOption = "/no/such/folder/";
  EXPECT_EQ(FindDataFolder(services, state), "/no/such/folder/") << "the command line comes first";

  state.dataFolderOption.clear();
  ShapeBrowser fresh(services, state, FindDataFolder(services, state));
  fresh.Load();
  fresh.LoadIShapes();
  EXPECT_TRUE(services.inputBoxes.empty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(fresh.list(1).entries, (Lines{" ", "W12X26", "W18X35"}));
}

TEST_F(ShapeBrowserTest, FirstFolderIsTheGivenOneThenTheLastNamedThenTheCurrentThenTheShipped) {
  test::TempFolder current, given, named, emptyShipped, shipped, other;
  given.Write("I.CSV", kIFile);
  named.Write("I.CSV", kIFile);
  shipped.Write("I.CSV", kIFile);
  other.Write("I.CSV", kIFile);
  const CurrentFolder inside(current.folder());
  const struct {
    const char* name;
    bool inCurrent;
    std::string option;
    std::optional<std::string> remembered;
    std::vector<std::string> shippedFolders;
    std::string first;
  } cases[] = {
      {"nothing anywhere", false, "", std::nullopt, {}, ""},
      {"shipped folders without the file", false, "", std::nullopt, {emptyShipped.folder()}, ""},
      {"the first shipped folder holding it",
       false,
       "",
       std::nullopt,
       {emptyShipped.folder(), shipped.folder(), other.folder()},
       shipped.folder()},
      {"the last named folder", false, "", named.folder(), {shipped.folder()}, named.folder()},
      {"a last named folder that lost the file",
       false,
       "",
       emptyShipped.folder(),
       {shipped.folder()},
       shipped.folder()},
      {"an empty last named folder", false, "", "", {shipped.folder()}, shipped.folder()},
      {"the last named folder before the current one",
       true,
       "",
       named.folder(),
       {shipped.folder()},
       named.folder()},
      {"the current folder", true, "", std::nullopt, {shipped.folder()}, ""},
      {"the current folder before a last named folder that lost the file",
       true,
       "",
       emptyShipped.folder(),
       {shipped.folder()},
       ""},
      {"the given folder, even without the file",
       true,
       emptyShipped.folder(),
       named.folder(),
       {shipped.folder()},
       emptyShipped.folder()},
      {"the given folder", false, given.folder(), std::nullopt, {shipped.folder()}, given.folder()},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(current.path("I.CSV"));
    if (c.inCurrent) current.Write("I.CSV", kIFile);
    state.dataFolderOption = c.option;
    services.settings.clear();
    if (c.remembered) services.settings[kDataFolderSetting] = *c.remembered;
    services.shippedDataFolders = c.shippedFolders;
    EXPECT_EQ(FindDataFolder(services, state), c.first) << c.name;
  }
}

TEST_F(ShapeBrowserTest, FolderAnsweredInThePromptIsRemembered) {
  test::TempFolder other;
  other.Write("I.CSV", kIFile);
  services.inputAnswers = {"/no/such/folder/", other.folder()};
  data.Write("C.CSV", "0\n0\n");
  browser.PressFamily(1);  // found in the data folder: nothing remembered
  EXPECT_TRUE(services.settings.empty());
  browser.LoadIShapes();
  EXPECT_EQ(services.inputBoxes.size(), 2u);
  EXPECT_EQ(services.settings[kDataFolderSetting], other.folder())
      << "the answer that held the file";

  // The next start looks there first.
  ShapeBrowser next(services, state, FindDataFolder(services, state));
  next.Load();
  EXPECT_EQ(next.dataFolder(), other.folder());
}

TEST_F(ShapeBrowserTest, CancelledPromptRemembersNothing) {
  browser.LoadIShapes();
  EXPECT_EQ(services.inputBoxes.size(), 1u);
  EXPECT_TRUE(services.settings.empty());
}

TEST_F(ShapeBrowserTest, EmptyFolderAnswerLooksInTheCurrentFolder) {
  test::TempFolder current;
  current.Write("I.CSV", kIFile);
  const CurrentFolder inside(current.folder());
  services.inputAnswers = {""};
  browser.LoadIShapes();  // nothing in the data folder
  EXPECT_EQ(services.inputBoxes.size(), 1u);
  EXPECT_EQ(browser.dataFolder(), "");
  EXPECT_EQ(browser.list(4).entries, (Lines{" ", "HP10X42"}));
}

TEST_F(ShapeBrowserTest, MissingFileAsksForTheFolderAndRetries) {
  test::TempFolder elsewhere;
  elsewhere.Write("I.CSV", kIFile);
  services.inputAnswers = {elsewhere.folder()};
  browser.LoadIShapes();

  ASSERT_EQ(services.inputBoxes.size(), 1u);
  EXPECT_EQ(services.inputBoxes[0].prompt, "ENTER PATH TO KORVA.EXE, i.e. C:\\KELDAN\\");
  EXPECT_EQ(services.inputBoxes[0].title, "RESET PATH");
  EXPECT_EQ(services.inputBoxes[0].defaultText, "");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(browser.dataFolder(), elsewhere.folder());
  // Exactly one blank entry before the records, and the hourglass throughout.
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W12X26", "W18X35"}));
  EXPECT_EQ(Captions(), kICaptions);
  EXPECT_EQ(services.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}));

  // The answer stays the data folder for later loads.
  browser.LoadIShapes();
  EXPECT_EQ(services.inputBoxes.size(), 1u);
}

TEST_F(ShapeBrowserTest, FolderWithoutTrailingSeparatorRunsIntoTheFileName) {
  data.Write("KELDAN/I.CSV", kIFile);
  const std::string noSeparator = data.path("KELDAN");  // looks for ".../KELDANI.CSV"
  services.inputAnswers = {noSeparator, noSeparator + "/"};
  browser.LoadIShapes();
  EXPECT_EQ(services.inputBoxes.size(), 2u);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W12X26", "W18X35"}));

  // A file of that run-together name is what gets read.
  data.Write("KELDANI.CSV", "1," + kHeadings + kW18 + "0\n0\n0\n");
  browser.SetDataFolder(noSeparator);
  browser.LoadIShapes();
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W18X35"}));
}

TEST_F(ShapeBrowserTest, MissingFolderShowsItsMessageThenAsksAgain) {
  services.inputAnswers = {data.path("no/such/folder/"), std::nullopt};
  browser.LoadIShapes();
  EXPECT_EQ(services.messages, (Lines{"Path not found"}));
  EXPECT_EQ(services.inputBoxes.size(), 2u);
  ExpectNothingLoaded();
}

TEST_F(ShapeBrowserTest, UnreadableFileSaysPermissionDeniedBeforeAsking) {
  if (!test::FileModesDenyReading()) GTEST_SKIP() << "file modes here do not deny reading";
  data.Write("I.CSV", kIFile);
  std::filesystem::permissions(data.path("I.CSV"), std::filesystem::perms::none);
  // Root reads every file: the load runs as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (!test::BecomeOrdinaryUser()) std::_Exit(2);
        browser.LoadIShapes();  // then Cancel in the prompt
        const bool told = services.messages == Lines{"Permission denied"};
        const bool asked = services.inputBoxes.size() == 1;
        std::_Exit(told && asked ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ShapeBrowserTest, OverlongDesignationIsRefusedAndTheFileStaysInStep) {
  const std::string huge(1'000'000, 'W');
  LoadI("3," + kHeadings + "\"" + huge +
        "\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,"
        "5.34,1.51,37.2,8.17\n" +
        huge + ",1,2,3,4,5,6,7,8,9,10,11,12,13,14\n" + kW12 + "0\n0\n0\n");
  EXPECT_EQ(services.messages,
            (Lines{"Out of string space\nIn " + data.folder() + "I.CSV: record 1 of 'W' MEMBERS"}));
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "", "", "W12X26"}));
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries, kW12Lines);  // the values are kept in step
  browser.ClickList(1, 3);
  EXPECT_EQ(browser.propertyList().entries, kW12Lines);
}

TEST_F(ShapeBrowserTest, OutOfRangeFieldsOverflowWhateverTheirForm) {
  LoadI("2," + kHeadings +
        "\"A\",.8e989,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,"
        "37.2,8.17\n\"B\",1" +
        std::string(400, '0') + "e-10,0,0,0,0,0,0,0,0,0,0,0,0,0\n" + "0\n0\n0\n");
  EXPECT_EQ(services.messages,
            (Lines{"Overflow\nIn " + data.folder() + "I.CSV: record 1 of 'W' MEMBERS (\"A\")"}));
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "A", "B"}));
}

TEST_F(ShapeBrowserTest, CancelInTheFolderPromptGivesUp) {
  browser.LoadIShapes();  // no answer queued: Cancel
  EXPECT_EQ(services.inputBoxes.size(), 1u);
  EXPECT_TRUE(services.messages.empty());
  ExpectNothingLoaded();
  EXPECT_EQ(services.pointer, Pointer::Normal);
  EXPECT_EQ(services.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}));
  EXPECT_EQ(browser.dataFolder(), data.folder());
}

TEST_F(ShapeBrowserTest, CancelAfterAShapeWasShownLeavesNothingShown) {
  LoadI(kIFile);
  browser.ClickList(1, 1);
  std::filesystem::remove(data.path("I.CSV"));
  browser.LoadIShapes();
  ExpectNothingLoaded();
}

TEST_F(ShapeBrowserTest, EachSectionIsSizedByItsOwnCount) {
  struct CountCase {
    const char* name;
    std::string file;
    std::vector<int> sizes;
    Lines messages;
  };
  const std::string file = data.folder() + "I.CSV";
  const CountCase cases[] = {
      {"M, S and HP longer than W",
       "1," + kHeadings + kW12 + "3\n" + kM10 + kM10 + kM10 + "4\n" + kS8 + kS8 + kS8 + kS8 +
           "2\n" + kHP10 + kHP10,
       {2, 4, 5, 3},
       {}},
      {"every count zero", "0," + kHeadings + "0\n0\n0\n", {1, 1, 1, 1}, {}},
      {"negative counts", "-5," + kHeadings + "-1\n-32768\n0\n", {1, 1, 1, 1}, {}},
      {"count written as a decimal rounds",
       "1.4," + kHeadings + kW12 + "0\n0\n0\n",
       {2, 1, 1, 1},
       {}},
      {"anything after the last record is ignored", kIFile + "\"extra\",1,2,3\n", {3, 2, 2, 2}, {}},
      {"count beyond the integer range",
       "2," + kHeadings + kW12 + kW18 + "99999\n1\n" + kS8 + "0\n",
       {3, 1, 2, 1},
       {"Overflow\nIn " + file + ": the count of 'M' MEMBERS"}},
      {"count that is no number",
       "x," + kHeadings + "0\n0\n0\n",
       {1, 1, 1, 1},
       {"Type mismatch\nIn " + file + ": the count of 'W' MEMBERS"}},
      {"empty file", "", {1, 1, 1, 1}, {"Input past end of file"}},
      {"largest count, file cut short",
       "32767," + kHeadings + kW12,
       {32768, 1, 1, 1},
       {"Input past end of file"}},
  };
  for (const CountCase& c : cases) {
    services.messages.clear();
    LoadI(c.file);
    EXPECT_EQ(ListSizes(), c.sizes) << c.name;
    EXPECT_EQ(Captions(), kICaptions) << c.name;
    EXPECT_EQ(services.messages, c.messages) << c.name;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(browser.section(k).size(), static_cast<std::size_t>(c.sizes[k - 1])) << c.name;
    }
  }
}

TEST_F(ShapeBrowserTest, PressingAgainReloadsTheChangedFile) {
  LoadI(kIFile);
  browser.ClickList(1, 1);
  ASSERT_EQ(browser.propertyCaption(), "W12X26");

  LoadI("1," + kHeadings + kW18 + "0\n0\n0\n");
  EXPECT_EQ(browser.propertyCaption(), "");
  EXPECT_EQ(browser.propertyList().count(), 0);
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W18X35"}));
  EXPECT_EQ(browser.list(1).selected, -1);
  EXPECT_EQ(ListSizes(), (std::vector<int>{2, 1, 1, 1}));
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries[0], "AREA =  10.3");
}

TEST(ShapeBrowserReload, EmptiesTheDisplayBeforeReading) {
  // What is shown at the moment the load first asks or tells the user something.
  struct Watching : test::RecordingServices {
    std::function<void()> watch;
    void ShowMessage(const std::string& text) override {
      watch();
      RecordingServices::ShowMessage(text);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
      watch();
      return RecordingServices::InputBox(prompt, title, defaultText);
    }
  } services;
  ProgramState state;
  test::TempFolder data;
  ShapeBrowser browser(services, state, data.folder());
  browser.Load();
  Lines seen;
  services.watch = [&] {
    seen = browser.propertyList().entries;
    seen.push_back("caption: " + browser.propertyCaption());
    seen.push_back("list 1: " + std::to_string(browser.list(1).count()));
  };
  const struct {
    const char* name;
    std::optional<std::string> file;  // none: the file is gone
  } cases[] = {{"the file has gone", std::nullopt}, {"the file is cut short", "2," + kHeadings}};
  for (const auto& c : cases) {
    data.Write("I.CSV", kIFile);
    browser.LoadIShapes();
    browser.ClickList(1, 1);
    ASSERT_EQ(browser.propertyCaption(), "W12X26") << c.name;
    std::filesystem::remove(data.path("I.CSV"));
    if (c.file) data.Write("I.CSV", *c.file);
    seen.clear();
    browser.LoadIShapes();
    EXPECT_EQ(seen, (Lines{"caption: ", "list 1: " + std::string(c.file ? "1" : "0")})) << c.name;
  }
}

TEST_F(ShapeBrowserTest, ShortFileShowsTheEndOfFileErrorOnce) {
  // 30,000 W shapes promised, two and a half given.
  LoadI("30000," + kHeadings + kW12 + kW18 + "\"W8X10\",2.96,7.89\n");
  EXPECT_EQ(services.messages, (Lines{"Input past end of file"}));
  ASSERT_EQ(browser.list(1).count(), 30001);
  EXPECT_EQ(browser.list(1).entries[2], "W18X35");
  EXPECT_EQ(browser.list(1).entries[3], "W8X10");  // the fields read so far stay
  EXPECT_EQ(browser.list(1).entries[4], "");
  EXPECT_EQ(browser.list(1).entries[30000], "");
  EXPECT_EQ(browser.section(1)[3].values[1], 7.89f);
  EXPECT_EQ(browser.section(1)[3].values[2], 0.0f);
  EXPECT_EQ(ListSizes(), (std::vector<int>{30001, 1, 1, 1}));
  EXPECT_EQ(Captions(), kICaptions);
  EXPECT_EQ(services.pointer, Pointer::Normal);

  // The next load starts counting afresh.
  services.messages.clear();
  LoadI("1," + kHeadings);
  EXPECT_EQ(services.messages, (Lines{"Input past end of file"}));
}

TEST_F(ShapeBrowserTest, FileOutOfStepShowsEachErrorOnce) {
  // The first record lacks its last field: every record after it reads its
  // neighbour's designation as a number, and the last count runs off the end.
  std::string records;
  for (int i = 0; i < 19; ++i) records += kW12;
  LoadI("20," + kHeadings +
        "\"SHORT\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2\n" + records +
        "0\n0\n0\n");
  const Lines expected = {
      "Type mismatch\nIn " + data.folder() + "I.CSV: record 1 of 'W' MEMBERS (\"SHORT\")",
      "Input past end of file"};
  EXPECT_EQ(services.messages, expected);
  EXPECT_EQ(browser.list(1).count(), 21);
  EXPECT_EQ(browser.list(1).entries[2], "7.65");
  EXPECT_EQ(Captions(), kICaptions);

  // Each load shows its errors afresh.
  services.messages.clear();
  browser.LoadIShapes();
  EXPECT_EQ(services.messages, expected);
}

TEST_F(ShapeBrowserTest, BadFieldReadsAsZeroAndKeepsTheRecordsInStep) {
  LoadI("3," + kHeadings +
        "\"BAD\",7.65,12.2,.230,6.49,.380,1.73,abc,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n" +
        "\"HUGE\",7.65,1e39,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,x,8.17\n" + kW12 +
        "0\n0\n0\n");
  const std::string file = data.folder() + "I.CSV";
  EXPECT_EQ(services.messages,
            (Lines{"Type mismatch\nIn " + file + ": record 1 of 'W' MEMBERS (\"BAD\")",
                   "Overflow\nIn " + file + ": record 2 of 'W' MEMBERS (\"HUGE\")"}));
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "BAD", "HUGE", "W12X26"}));
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries[6], "Ix =  0");
  EXPECT_EQ(browser.propertyList().entries[7], "Sx =  33.4");
  browser.ClickList(1, 2);
  EXPECT_EQ(browser.propertyList().entries[1], "D =  0");
  EXPECT_EQ(browser.propertyList().entries[12], "Zx =  0");
  browser.ClickList(1, 3);
  EXPECT_EQ(browser.propertyList().entries, kW12Lines);
}

TEST_F(ShapeBrowserTest, QuotedDesignationsMayHoldCommas) {
  LoadI("1," + kHeadings +
        "\"W 12, SPECIAL\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,"
        "1.51,37.2,8.17\n0\n0\n0\n");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W 12, SPECIAL"}));
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyCaption(), "W 12, SPECIAL");
  EXPECT_EQ(browser.propertyList().entries, kW12Lines);
}

TEST_F(ShapeBrowserTest, ShowShapeListsTheRecordAndHandsItOver) {
  LoadI(kIFile);
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyCaption(), "W12X26");
  EXPECT_EQ(browser.propertyList().entries, kW12Lines);
  EXPECT_EQ(state.selectedShape.ix, 204.0f);
  EXPECT_EQ(state.selectedShape.iy, 17.3f);
  EXPECT_EQ(state.selectedShape.area, 7.65f);
  EXPECT_FALSE(state.shapeReady);

  browser.ClickList(1, 2);
  EXPECT_EQ(browser.propertyList().entries[0], "AREA =  10.3");  // two blanks after "="
  EXPECT_EQ(browser.propertyList().entries[2], "Tw =  .3");
}

TEST_F(ShapeBrowserTest, ClickInAnotherListReplacesTheDisplay) {
  LoadI(kIFile);
  browser.ClickList(1, 1);
  browser.ClickList(3, 1);
  EXPECT_EQ(browser.propertyCaption(), "S8X18.4");
  EXPECT_EQ(browser.propertyList().count(), 14);
  EXPECT_EQ(browser.propertyList().entries[0], "AREA =  5.4");
  EXPECT_EQ(state.selectedShape.ix, 57.6f);
  EXPECT_EQ(state.selectedShape.iy, 3.73f);
  EXPECT_EQ(state.selectedShape.area, 5.4f);
  EXPECT_EQ(browser.list(1).selected, 1);  // each list keeps its own selection
  EXPECT_EQ(browser.list(3).selected, 1);
}

TEST_F(ShapeBrowserTest, BlankFirstEntryShowsZerosAndHandsOverZeros) {
  LoadI(kIFile);
  browser.ClickList(4, 1);
  browser.ClickList(2, 0);
  EXPECT_EQ(browser.propertyCaption(), "");
  const Lines zeros = {"AREA =  0", "D =  0",  "Tw =  0", "Bf =  0", "Tf =  0",
                       "Rt =  0",   "Ix =  0", "Sx =  0", "Rx =  0", "Iy =  0",
                       "Sy =  0",   "Ry =  0", "Zx =  0", "Zy =  0"};
  EXPECT_EQ(browser.propertyList().entries, zeros);
  EXPECT_EQ(state.selectedShape.ix, 0.0f);
  EXPECT_EQ(state.selectedShape.iy, 0.0f);
  EXPECT_EQ(state.selectedShape.area, 0.0f);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ShapeBrowserTest, NegativeValuesShowWithAMinusSign) {
  LoadI("1," + kHeadings +
        "\"ODD\",-7.65,12.2,-.23,6.49,.38,1.73,204,-33.4,5.17,17.3,5.34,1.51,"
        "-1E-8,123456789\n0\n0\n0\n");
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries[0], "AREA = -7.65");
  EXPECT_EQ(browser.propertyList().entries[2], "Tw = -.23");
  EXPECT_EQ(browser.propertyList().entries[7], "Sx = -33.4");
  EXPECT_EQ(browser.propertyList().entries[12], "Zx = -1E-08");
  EXPECT_EQ(browser.propertyList().entries[13], "Zy =  1.234568E+08");
  EXPECT_EQ(state.selectedShape.area, -7.65f);
}

TEST_F(ShapeBrowserTest, ClickThatSelectsNothingChangesNothing) {
  browser.ClickList(1, 0);  // nothing loaded yet
  EXPECT_EQ(browser.propertyList().count(), 0);
  LoadI(kIFile);
  browser.ClickList(1, 1);
  const struct {
    const char* name;
    int list, position;
  } cases[] = {{"no entry", 1, -1},
               {"past the last entry", 1, 3},
               {"empty list", 0, 0},
               {"no such list", 5, 0}};
  for (const auto& c : cases) {
    browser.ClickList(c.list, c.position);
    EXPECT_EQ(browser.propertyCaption(), "W12X26") << c.name;
    EXPECT_EQ(browser.propertyList().entries, kW12Lines) << c.name;
    EXPECT_EQ(browser.list(1).selected, 1) << c.name;
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ShapeBrowserTest, EveryFamilyLoadsItsFileIntoItsLists) {
  // One file per family: a heading row, then per list a record whose
  // properties are 1, 2, 3... so that each line shows its own position.
  const auto families = ShapeFamilies();
  struct FamilyCase {
    std::string code, button, file;
    Lines captions;
    int labels;
    float ix, iy;  // position + 1 of the properties handed over
  };
  const FamilyCase cases[] = {
      {"W", "W,M,S,HP", "I.CSV", kICaptions, 14, 7, 10},
      {"C", "C, MC", "C.CSV", {"'C' MEMBERS", "'MC' MEMBERS"}, 13, 8, 11},
      {"A", "Ang.", "L.CSV", {"'L' MEMBERS"}, 14, 8, 11},
      {"T", "WT,MT,ST", "T.CSV", {"'WT' MEMBERS", "'MT' MEMBERS", "'ST' MEMBERS"}, 12, 7, 10},
      {"P", "Pipe", "PIPE.CSV", {"STANDARD", "EXTRA STRONG", "DBL. EX. STRONG"}, 8, 6, 6},
      {"ST", "Tube", "TUBE.CSV", {"SQUARE TUBING", "RECT. TUBING"}, 14, 7, 10},
  };
  ASSERT_EQ(families.size(), std::size(cases));
  for (std::size_t f = 0; f < families.size(); ++f) {
    const FamilyCase& c = cases[f];
    EXPECT_EQ(families[f].buttonCaption, c.button) << c.code;
    std::string contents;
    for (std::size_t k = 0; k < c.captions.size(); ++k) {
      contents += "1";
      for (int p = 0; p < c.labels && k == 0; ++p) contents += ",H" + std::to_string(p);
      contents += "\n\"" + c.code + std::to_string(k + 1) + "\"";
      for (int p = 1; p <= c.labels; ++p) contents += "," + std::to_string(p);
      contents += "\n";
    }
    data.Write(c.file, contents);

    browser.PressFamily(static_cast<int>(f));
    EXPECT_EQ(browser.shapeFamily(), c.code);
    EXPECT_TRUE(services.messages.empty()) << c.code;
    EXPECT_TRUE(services.inputBoxes.empty()) << c.code;
    for (int k = 1; k <= 4; ++k) {
      const bool filled = k <= static_cast<int>(c.captions.size());
      EXPECT_EQ(browser.list(k).count(), filled ? 2 : 0) << c.code << " list " << k;
      EXPECT_EQ(browser.listCaption(k), filled ? c.captions[k - 1] : "") << c.code << " list " << k;
    }
    const int last = static_cast<int>(c.captions.size());
    browser.ClickList(last, 1);
    EXPECT_EQ(browser.propertyCaption(), c.code + std::to_string(last));
    ASSERT_EQ(browser.propertyList().count(), c.labels) << c.code;
    for (int p = 0; p < c.labels; ++p) {
      EXPECT_EQ(browser.propertyList().entries[p],
                std::string(families[f].labels[p]) + " " + std::to_string(p + 1))
          << c.code;
    }
    EXPECT_EQ(state.selectedShape.ix, c.ix) << c.code;
    EXPECT_EQ(state.selectedShape.iy, c.iy) << c.code;
    EXPECT_EQ(state.selectedShape.area, 1.0f) << c.code;
  }
  // A family's labels, in order.
  EXPECT_EQ(Lines(families[4].labels.begin(), families[4].labels.end()),
            (Lines{"AREA = ", "OD = ", "ID = ", "T = ", "WT(lb/ft) = ", "I = ", "S = ", "R = "}));
}

TEST_F(ShapeBrowserTest, AnotherFamilyClearsTheListsItDoesNotFill) {
  LoadI(kIFile);
  browser.ClickList(4, 1);
  data.Write("L.CSV",
             "1," + std::string("a,b,c,d,e,f,g,h,i,j,k,l,m,n\n") +
                 "\"L4X4X1/2\",3.75,4,4,.5,12.8,1.18,1.18,5.56,1.97,1.22,5.56,1.97,1.22,.782\n");
  browser.PressFamily(2);
  EXPECT_EQ(ListSizes(), (std::vector<int>{2, 0, 0, 0}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"'L' MEMBERS", "", "", ""}));
  EXPECT_EQ(browser.propertyList().count(), 0);
  EXPECT_EQ(browser.propertyCaption(), "");
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries[4], "WT(LB/FT) =  12.8");
  EXPECT_EQ(browser.propertyList().entries[13], "Rz =  .782");
}

TEST_F(ShapeBrowserTest, OtherFamiliesAskForTheFolderToo) {
  test::TempFolder elsewhere;
  elsewhere.Write("PIPE.CSV",
                  "1,a,b,c,d,e,f,g,h\n\"PIPE 4 STD\",3.17,4.5,4.026,.237,10.79,7.23,3.21,"
                  "1.51\n0\n0\n");
  services.inputAnswers = {elsewhere.folder()};
  browser.PressFamily(4);
  EXPECT_EQ(services.inputBoxes.size(), 1u);
  browser.ClickList(1, 1);
  EXPECT_EQ(browser.propertyList().entries[5], "I =  7.23");
  EXPECT_EQ(state.selectedShape.ix, 7.23f);  // a pipe hands over I as Ix and Iy
  EXPECT_EQ(state.selectedShape.iy, 7.23f);
  EXPECT_EQ(state.selectedShape.area, 3.17f);
}

TEST_F(ShapeBrowserTest, DoneSetsShapeReady) {
  LoadI(kIFile);
  browser.ClickList(1, 2);
  EXPECT_FALSE(state.shapeReady);
  browser.Done();
  EXPECT_TRUE(state.shapeReady);
  EXPECT_EQ(state.selectedShape.ix, 510.0f);
}

TEST_F(ShapeBrowserTest, PrintShapePrintsTheShownLinesAtTheSecondZone) {
  LoadI(kIFile);
  browser.ClickList(1, 1);
  browser.PrintShape();
  Lines expected = {"", "", "", "\tW12X26", ""};
  for (const std::string& line : kW12Lines) expected.push_back("\t" + line);
  EXPECT_EQ(services.LastReportLines(), expected);
  EXPECT_EQ(services.reports.back().font().size, 10);
}

TEST_F(ShapeBrowserTest, PrintWithNothingSelectedPrintsOnlyEmptyLines) {
  browser.PrintShape();
  EXPECT_EQ(services.LastReportLines(), (Lines{"", "", "", "", ""}));
}

TEST_F(ShapeBrowserTest, FontsOffersTheEffectsAndSetsThePrinterFont) {
  PrinterFont chosen{"Courier New", 12, true, false, true, true};
  services.fontAnswers = {chosen, std::nullopt};
  browser.ChoosePrinterFont();
  ASSERT_EQ(services.fontDialogs.size(), 1u);
  EXPECT_TRUE(services.fontDialogs[0].withEffects);
  EXPECT_EQ(state.printerFont, chosen);
  browser.ChoosePrinterFont();  // Cancel
  EXPECT_EQ(state.printerFont, chosen);
  EXPECT_TRUE(services.messages.empty());
  browser.PrintShape();
  EXPECT_EQ(services.reports.back().font(), chosen);
}

// The command line reads what refused a load from the model, not from the
// message boxes: the file, then each message the window showed, one a line.
TEST_F(ShapeBrowserTest, LoadFamilyAnswersWhatRefusedTheLoad) {
  data.Write("I.CSV", kIFile);
  EXPECT_FALSE(browser.LoadFamily(0)) << "a whole file is taken";
  EXPECT_FALSE(browser.LoadFamily(9)) << "no such button: nothing to refuse";

  data.Write("I.CSV", "30000," + kHeadings + kW12);
  const Refusal shortFile = browser.LoadFamily(0);
  EXPECT_EQ(services.messages, (Lines{"Input past end of file"})) << "shown as before";
  EXPECT_EQ(shortFile.message(), data.path("I.CSV") + ": Input past end of file");

  services.messages.clear();
  std::string records;
  for (int i = 0; i < 19; ++i) records += kW12;
  data.Write("I.CSV", "20," + kHeadings +
                          "\"SHORT\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,"
                          "37.2\n" +
                          records + "0\n0\n0\n");
  const Refusal outOfStep = browser.LoadFamily(0);
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(outOfStep.message(),
            data.path("I.CSV") + ": " + services.messages[0] + "\n" + services.messages[1]);

  services.messages.clear();
  const Refusal cancelled = browser.LoadFamily(5);  // no TUBE.CSV, no answer: Cancel
  EXPECT_EQ(services.inputBoxes.size(), 1u);
  EXPECT_TRUE(services.messages.empty()) << "Cancel shows nothing";
  EXPECT_EQ(cancelled.message(), data.path("TUBE.CSV") + ": the file cannot be opened");
}

TEST_F(ShapeBrowserTest, ShowNamedRefusesAShapeWithoutAList) {
  LoadI(kIFile);
  EXPECT_FALSE(browser.ShowNamed("W", "W18X35"));
  EXPECT_EQ(browser.propertyCaption(), "W18X35");
  const Refusal refused = browser.ShowNamed("2L", "2L4X4X1/4");
  EXPECT_EQ(refused.message(), "2L4X4X1/4 has no list in this window; All Properties shows it.");
  EXPECT_EQ(services.messages, Lines{refused.message()}) << "and the window shows it";
}

// The window and the command line share the rule; only the window remembers
// a folder, so the command line finds what the rule finds without one.
TEST_F(ShapeBrowserTest, GivenFolderIsSearchedAloneAsTheCommandLineGivesIt) {
  test::TempFolder current, sample;
  const CurrentFolder inside(current.folder());
  services.shippedDataFolders = {sample.folder()};
  sample.Write("I.CSV", kIFile);
  EXPECT_EQ(FindDataFolder(services, std::nullopt), sample.folder());
  EXPECT_EQ(FindDataFolder(services, std::optional<std::string>("")), "")
      << "--data \"\": the current folder, whatever it holds";
  EXPECT_EQ(FindDataFolder(services, std::optional<std::string>("/no/such")), "/no/such/");
  state.dataFolderOption = "/no/such";
  EXPECT_EQ(FindDataFolder(services, state), FindDataFolder(services, state.dataFolderOption));
}

TEST(NumberText, GeneralFormWithSevenDigits) {
  const struct {
    const char* name;
    float value;
    const char* expected;
  } cases[] = {{"area", 10.3f, " 10.3"},
               {"below one", 0.23f, " .23"},
               {"zero", 0.0f, " 0"},
               {"negative zero", -0.0f, " 0"},
               {"negative below one", -0.5f, "-.5"},
               {"seven digits", 1234.567f, " 1234.567"},
               {"rounded to seven", 2.0f / 3.0f, " .6666667"},
               {"whole", 1350.0f, " 1350"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.name;
}

}  // namespace
}  // namespace qrv

namespace qrv {
namespace {

// Typing in a list: an exact designation comes before a longer one that
// starts with it; otherwise the first from the current entry on.
TEST(TypedSearchRow, AnExactDesignationComesBeforeALongerOne) {
  const std::vector<std::string> angles = {" ",        "L8X8X1-1/8", "L8X8X1",
                                           "L8X8X7/8", "L6X6X1",     "L8X6X1"};
  const struct {
    const char* typed;
    int current, row;
  } cases[] = {
      {"L8X8X1", 0, 2}, {"l8x8x1", 0, 2}, {"L8X8X1-", 0, 1}, {"L8X8X", 0, 1},
      {"L8X8X", 3, 3},  {"L8X8X", 4, 1},  {"L6", 5, 4},      {"L9", 0, -1},
      {"", 0, -1},      {"L8X8X1", 9, 2}, {"L8X6", -1, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedSearchRow(angles, c.typed, c.current), c.row)
        << "\"" << c.typed << "\" from " << c.current;
  }
  EXPECT_EQ(TypedSearchRow({}, "L", 0), -1);
}

}  // namespace
}  // namespace qrv
