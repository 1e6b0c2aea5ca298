// The Select Steel Shapes model over the published properties, on invented
// shapes: groups, requirements on any published name, U.S. or metric, the
// table it shows, copies, exports and prints.

#include "shapes/published_shape_selection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shapes/all_properties.h"
#include "support/recording_services.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;

std::string Fixture() {
  PublishedTable table;
  table.usNames = {"W", "A", "Zx", "J"};
  table.metricNames = {"W", "A", "Zx", "J"};
  const auto add = [&](std::string type, std::string us, std::string metric, Lines a, Lines b) {
    table.shapes.push_back({std::move(type), std::move(us), std::move(metric), a, b});
  };
  add("W", "WQ12X40", "WQ310X60", {"40.0", "11.7", "57.0", "0.906"},
      {"59.5", "7550", "934", "377"});
  add("W", "WQ10X50", "WQ250X74", {"50.0", "14.7", "70.0", "2.00"},
      {"74.4", "9480", "1150", "832"});
  add("W", "WQ8X40", "WQ200X60", {"40.0", "11.7", "39.8", "1.12"}, {"59.5", "7550", "652", "466"});
  add("C", "CQ9X13", "CQ230X20", {"13.4", "3.94", "13.6", ""}, {"19.9", "2540", "223", ""});
  add("MC", "MCQ9X25", "MCQ230X37", {"25.4", "7.47", "23.2", ""}, {"37.8", "4820", "380", ""});
  return PublishedTableText(table);
}

std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class PublishedShapeSelectionTest : public ::testing::Test {
 protected:
  PublishedShapeSelectionTest() {
    data.Write("PROPERTIES.CSV", Fixture());
    selection.Load(data.folder());
  }
  int Group(const char* name) const {
    return static_cast<int>(FindPublishedGroup(name) - PublishedGroups().data());
  }
  test::TempFolder data;
  test::RecordingServices services;
  ProgramState state;
  PublishedShapeSelection selection{services, state};
};

TEST_F(PublishedShapeSelectionTest, LightestFirstByWeightWithAColumnPerRequiredProperty) {
  EXPECT_EQ(selection.headings(), (Lines{"Shape", "W (lb/ft)"}));
  EXPECT_EQ(selection.rows(), (Table{{"WQ12X40", "40.0"}, {"WQ8X40", "40.0"}, {"WQ10X50", "50.0"}}))
      << "equal weights in the table's order";
  EXPECT_EQ(selection.status(), "3 W shapes, lightest first.");
  EXPECT_EQ(selection.source(), "Published properties from " + data.folder());

  selection.ChooseProperty(0, 2);  // Zx
  selection.SetMinimum(0, "57");   // inclusive
  selection.ChooseProperty(1, 3);  // J
  selection.SetMaximum(1, "1");
  EXPECT_EQ(selection.headings(), (Lines{"Shape", "W (lb/ft)", "Zx (in³)", "J (in⁴)"}));
  EXPECT_EQ(selection.rows(), (Table{{"WQ12X40", "40.0", "57.0", "0.906"}}));
  EXPECT_EQ(selection.status(), "1 W shape meets these requirements.");
  EXPECT_EQ(selection.Pick(0), std::make_pair(std::string("W"), std::string("WQ12X40")));
  EXPECT_EQ(selection.Pick(1), std::nullopt);

  selection.SetMaximum(0, "50");
  EXPECT_EQ(selection.status(),
            "No shape can meet these: Zx at least 57 is more than Zx at most 50.");
  EXPECT_TRUE(selection.rows().empty());
}

TEST_F(PublishedShapeSelectionTest, ATextThatIsNotANumberIsRefusedAndNotUsed) {
  selection.ChooseProperty(0, 2);
  for (const char* text : {"abc", "1OO", "57 in", "1,5"}) {
    selection.SetMinimum(0, text);
    EXPECT_EQ(selection.minimumNote(0), "not a number: not used") << text;
    EXPECT_EQ(selection.rows().size(), 3u) << text << " reads as nothing, never as a number";
  }
  selection.SetMinimum(0, " 60 ");
  EXPECT_EQ(selection.minimumNote(0), "");
  EXPECT_EQ(selection.rows().size(), 1u);
}

TEST_F(PublishedShapeSelectionTest, ChannelsTogetherOrAloneAndTheMetricBlockRemembered) {
  selection.ChooseGroup(Group("C and MC"));
  EXPECT_EQ(selection.rows(), (Table{{"CQ9X13", "13.4"}, {"MCQ9X25", "25.4"}}));
  selection.ChooseGroup(Group("MC"));
  EXPECT_EQ(selection.rows(), (Table{{"MCQ9X25", "25.4"}}));

  selection.ChooseGroup(Group("W"));
  selection.ChooseProperty(0, 2);
  selection.SetMinimum(0, "900");
  selection.ChooseSystem(UnitSystem::Metric);  // Zx stays, now in 10³ mm³
  EXPECT_EQ(selection.headings(), (Lines{"Shape", "W (kg/m)", "Zx (10³ mm³)"}));
  EXPECT_EQ(selection.rows(), (Table{{"WQ310X60", "59.5", "934"}, {"WQ250X74", "74.4", "1150"}}));
  EXPECT_EQ(services.settings[kUnitSystemSetting], "metric");
  PublishedShapeSelection again(services, state);
  again.Load(data.folder());
  EXPECT_EQ(again.system(), UnitSystem::Metric);
}

TEST_F(PublishedShapeSelectionTest, CopiesExportsAndPrintsTheTable) {
  selection.ChooseProperty(0, 2);
  selection.SetMinimum(0, "50");
  selection.Copy();
  EXPECT_EQ(services.clipboard,
            Lines{"Shape\tW (lb/ft)\tZx (in³)\nWQ12X40\t40.0\t57.0\nWQ10X50\t50.0\t70.0\n"});
  services.fileAnswers = {data.path("out.csv")};
  selection.ExportCsv();
  EXPECT_EQ(ReadFile(data.path("out.csv")),
            "Shape,W (lb/ft),Zx (in³)\r\nWQ12X40,40.0,57.0\r\nWQ10X50,50.0,70.0\r\n");
  services.fileAnswers = {data.path("no/such/folder/out.csv")};
  selection.ExportCsv();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find("cannot be written"), std::string::npos);
  selection.Print();
  EXPECT_EQ(
      services.LastReportLines(),
      (Lines{"", "", "", "2 W shapes meet these requirements, lightest first.", "",
             "Shape   W (lb/ft)   Zx (in³)", "WQ12X40   40.0   57.0", "WQ10X50   50.0   70.0"}));
}

// The kinds the import leaves out of the browser's lists, told by the
// published figures: 2L, HSS without Ht (round), pipes other than STD, XS, XXS.
TEST(PublishedShapeSelectionPick, TellsWhichShapesTheBrowsersListsHold) {
  PublishedTable table;
  table.usNames = table.metricNames = {"W", "Ht", "B", "OD"};
  const struct {
    const char* type;
    const char* name;
    Lines values;
    bool listed;
  } cases[] = {
      {"W", "WQ12X40", {"40.0", "", "", ""}, true},
      {"2L", "2LQ4X4X1/4", {"13.2", "", "", ""}, false},
      {"HSS", "HSSQ6X4X1/4", {"15.6", "6", "4", ""}, true},
      {"HSS", "HSSQ5X5X1/4", {"15.6", "5", "5", ""}, true},
      {"HSS", "HSSQ6.000X0.250", {"15.0", "", "", "6.000"}, false},
      {"PIPE", "PipeQ2STD", {"3.66", "", "", "2.38"}, true},
      {"PIPE", "PipeQ2XS", {"5.03", "", "", "2.38"}, true},
      {"PIPE", "PipeQ2XXS", {"9.03", "", "", "2.38"}, true},
      {"PIPE", "PipeQ2SCH40", {"3.66", "", "", "2.38"}, false},
      {"L", "LQ4X4X1/4", {"6.6", "", "", ""}, true},
  };
  for (const auto& c : cases) table.shapes.push_back({c.type, c.name, "", c.values, c.values});
  test::TempFolder data;
  data.Write("PROPERTIES.CSV", PublishedTableText(table));
  test::RecordingServices services;
  ProgramState state;
  PublishedShapeSelection selection(services, state);
  selection.Load(data.folder());
  for (const auto& c : cases) {
    selection.ChooseGroup(static_cast<int>(FindPublishedGroup(c.type) - PublishedGroups().data()));
    bool found = false;
    for (int row = 0; row < static_cast<int>(selection.rows().size()); ++row) {
      if (selection.Pick(row)->second != c.name) continue;
      found = true;
      EXPECT_EQ(selection.BrowserLists(row), c.listed) << c.name;
    }
    EXPECT_TRUE(found) << c.name;
  }
  EXPECT_FALSE(selection.BrowserLists(-1));
  EXPECT_FALSE(selection.BrowserLists(99));
}

TEST_F(PublishedShapeSelectionTest, AFolderWithoutPublishedPropertiesSaysSo) {
  test::TempFolder empty;
  selection.Load(empty.folder());
  EXPECT_EQ(selection.status(), empty.path("PROPERTIES.CSV") +
                                    ": File not found (import the published shapes database to "
                                    "have it).");
  EXPECT_TRUE(selection.rows().empty());
}

}  // namespace
}  // namespace qrv
