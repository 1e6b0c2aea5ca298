// Selection of shapes by required properties: the query, the model of the
// selection window, and the lightest W with Zx >= 100 and D <= 16 in the
// published database.

#include "shapes/shape_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/number_entry.h"
#include "shapes/shape_import.h"
#include "support/published_database.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

constexpr int kArea = 0, kD = 1, kTw = 2, kZx = 12;

ShapeRecord Shape(const std::string& name, float area, float d, float tw, float zx) {
  ShapeRecord record;
  record.designation = name;
  record.values[kArea] = area;
  record.values[kD] = d;
  record.values[kTw] = tw;
  record.values[kZx] = zx;
  return record;
}

// In file order, not by weight; two shapes of equal area.
const ShapeSection kSection = {
    ShapeRecord{},
    Shape("W18X50", 14.7f, 18.0f, 0.355f, 101.0f),
    Shape("W12X26", 7.65f, 12.2f, 0.230f, 37.2f),
    Shape("W16X45", 13.3f, 16.1f, 0.345f, 82.3f),
    Shape("W14X48", 14.1f, 13.8f, 0.340f, 78.4f),
    Shape("W10X48", 14.1f, 9.73f, 0.440f, 60.4f),
};

std::vector<std::string> Names(const std::vector<int>& positions) {
  std::vector<std::string> names;
  for (const int i : positions) names.push_back(kSection[i].designation);
  return names;
}

TEST(SelectShapes, KeepsTheShapesWithinTheBoundsLightestFirst) {
  struct Case {
    const char* name;
    std::vector<Requirement> requirements;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"no requirement: all, by area, equal areas in list order",
       {},
       {"W12X26", "W16X45", "W14X48", "W10X48", "W18X50"}},
      {"a minimum", {{kZx, 80.0, std::nullopt}}, {"W16X45", "W18X50"}},
      {"a maximum", {{kD, std::nullopt, 14.0}}, {"W12X26", "W14X48", "W10X48"}},
      {"both on one property", {{kD, 12.2, 16.1}}, {"W12X26", "W16X45", "W14X48"}},
      {"on two properties",
       {{kZx, 60.0, std::nullopt}, {kD, std::nullopt, 16.0}},
       {"W14X48", "W10X48"}},
      // A typed .44 is the tabulated single-precision .44, not below it.
      {"bounds equal to a tabulated value", {{kTw, 0.44, 0.44}}, {"W10X48"}},
      {"none meets", {{kZx, 1000.0, std::nullopt}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(SelectShapes(kSection, c.requirements)), c.expected) << c.name;
  }
}

TEST(SelectShapes, MinimumAboveMaximumIsImpossibleAndSaysWhy) {
  const ShapeFamily& w = ShapeFamilies()[0];
  const Requirement impossible[] = {{kD, std::nullopt, 16.0}, {kZx, 200.0, 100.0}};
  EXPECT_EQ(RequirementProblem(w, impossible),
            "No shape can meet these: Zx at least 200 is more than Zx at most 100.");
  EXPECT_TRUE(SelectShapes(kSection, impossible).empty());
  const Requirement equal[] = {{kZx, 100.0, 100.0}};
  EXPECT_EQ(RequirementProblem(w, equal), "");
  const Requirement beyond[] = {{14, 1.0, std::nullopt}};  // W shapes have 14 properties: 0 to 13
  EXPECT_NE(RequirementProblem(w, beyond), "");
}

const std::string kIFile =
    "3,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
    "\"W18X50\",14.7,18,.355,7.5,.57,1.98,800,88.9,7.38,40.1,10.7,1.65,101,16.6\n"
    "\"W12X26\",7.65,12.2,.23,6.49,.38,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n"
    "\"W16X45\",13.3,16.1,.345,7.04,.565,1.85,586,72.7,6.65,32.8,9.34,1.57,82.3,14.5\n"
    "1\n\"M10X9\",2.65,10,.157,2.69,.206,.645,38.6,7.72,3.82,.609,.453,.48,9.04,.727\n0\n0\n";
const std::string kTubeFile =
    "1,AREA,D,T,Bf,WT(lb/ft),J,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
    "\"HSS6X6X1/4\",5.24,6,.233,6,19.02,54,28.6,9.54,2.34,28.6,9.54,2.34,11.2,11.2\n"
    "1\n\"HSS8X4X1/4\",5.24,8,.233,4,19.02,21,42.5,10.6,2.85,14.4,7.2,1.66,13.1,8.12\n";

// The data folder, written before the selection reads it.
struct SelectionTables {
  SelectionTables() {
    data.Write("I.CSV", kIFile);
    data.Write("TUBE.CSV", kTubeFile);
  }
  test::TempFolder data;
};

class ShapeSelectionTest : public ::testing::Test, protected SelectionTables {
 protected:
  ShapeSelectionTest() { selection.Load(); }
  ShapeSelection selection{data.folder(), false};
};

TEST_F(ShapeSelectionTest, RowsShowTheAreaAndThePropertiesAskedAbout) {
  EXPECT_EQ(selection.listIndex(), 0);
  EXPECT_EQ(selection.PropertyNames().size(), 14u);
  EXPECT_EQ(selection.PropertyNames()[kZx], "Zx");
  EXPECT_EQ(selection.results().entries,
            (Lines{"W12X26   AREA =  7.65", "W16X45   AREA =  13.3", "W18X50   AREA =  14.7"}));
  EXPECT_EQ(selection.status(), "3 W shapes, lightest first.");
  EXPECT_EQ(selection.source(), "Tables from " + data.folder());

  selection.SetMinimum(kZx, "80");
  selection.SetMaximum(kD, " 16.5 ");  // blanks around a number are no part of it
  // Columns padded to their widest entry; W18X50 (Zx 101) is 18 deep.
  EXPECT_EQ(selection.results().entries, Lines{"W16X45   AREA =  13.3   D =  16.1   Zx =  82.3"});
  selection.SetMaximum(kD, "18");
  EXPECT_EQ(selection.results().entries, (Lines{"W16X45   AREA =  13.3   D =  16.1   Zx =  82.3",
                                                "W18X50   AREA =  14.7   D =  18     Zx =  101"}));
}

// Copied as a real table: a header row, one shape a line, tab-separated, so
// that it pastes into a spreadsheet cell by cell.
TEST_F(ShapeSelectionTest, TheResultsCopyAsATableWithAHeader) {
  selection.SetMinimum(kZx, "80");
  EXPECT_EQ(selection.TableText(), "Shape\tAREA\tZx\nW16X45\t13.3\t82.3\nW18X50\t14.7\t101\n");
  selection.SetMinimum(kZx, "999");
  EXPECT_EQ(selection.TableText(), "Shape\tAREA\tZx\n");
}

TEST_F(ShapeSelectionTest, TheFaceShowsTheStatusAndTheSource) {
  selection.SetMinimum(kZx, "80");
  for (const FaceValue<ShapeSelection>& row : ShapeSelection::Face()) {
    EXPECT_FALSE(row.caption.empty()) << row.key;
    EXPECT_EQ(Shown(selection, row.key), row.text(selection)) << row.key;
  }
  EXPECT_EQ(Shown(selection, "status"), "2 W shapes meet these requirements, lightest first.");
  EXPECT_EQ(Shown(selection, "source"), "Tables from " + data.folder());
  EXPECT_EQ(FaceRow(ShapeSelection::Face(), "status").caption, "Selection");
  const FaceList<ShapeSelection>& results = FaceRow(ShapeSelection::ListFace(), "results");
  EXPECT_EQ(results.caption, "Shapes, lightest first");
  EXPECT_EQ(&results.list(selection), &selection.results());
  EXPECT_THROW(Shown(selection, "count"), std::out_of_range);
}

// The window's status and the command line's, for one list or several.
TEST(SelectionStatus, SaysHowManyShapesMeetTheRequirements) {
  const struct {
    std::string lists;
    std::size_t count;
    bool required;
    std::string expected;
  } cases[] = {
      {"W", 0, true, "No W shape meets these requirements."},
      {"W", 0, false, "No W shape meets these requirements."},
      {"W", 1, true, "1 W shape meets these requirements."},
      {"W", 1, false, "1 W shape."},
      {"W, M, S or HP", 12, true,
       "12 W, M, S or HP shapes meet these requirements, lightest first."},
      {"HSS rectangular", 2, false, "2 HSS rectangular shapes, lightest first."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SelectionStatus(c.lists, c.count, c.required), c.expected) << c.expected;
  }
  EXPECT_EQ(EmptyListsStatus("W", false), "The W list holds no shapes.");
  EXPECT_EQ(EmptyListsStatus("W, M, S or HP", true), "The W, M, S or HP lists hold no shapes.");
  EXPECT_EQ(TablesSource("", false), "Tables from the current folder");
  EXPECT_EQ(TablesSource("/s/", true),
            "Tables from /s/: the sample shipped with the program, not a complete table");
}

TEST_F(ShapeSelectionTest, RequirementTextsFollowTheNumberEntryRules) {
  struct Case {
    const char* minimum;
    const char* maximum;
    std::size_t rows;
    std::string status;
  };
  const Case cases[] = {
      {"", "", 3, "3 W shapes, lightest first."},
      {"  ", "\t", 3, "3 W shapes, lightest first."},
      {"abc", "", 3, "3 W shapes, lightest first."},  // not a number: refused, not used
      {"1OO", "", 3, "3 W shapes, lightest first."},  // not read as 1
      {"16.5 in", "", 3, "3 W shapes, lightest first."},
      {"90", "", 1, "1 W shape meets these requirements."},
      {"200", "", 0, "No W shape meets these requirements."},
      {"120", "100", 0, "No shape can meet these: Zx at least 120 is more than Zx at most 100."},
      {"1e400", "", 0, "Zx: Overflow."},
  };
  for (const Case& c : cases) {
    selection.SetMinimum(kZx, c.minimum);
    selection.SetMaximum(kZx, c.maximum);
    EXPECT_EQ(selection.results().count(), static_cast<int>(c.rows))
        << c.minimum << " / " << c.maximum;
    EXPECT_EQ(selection.status(), c.status) << c.minimum << " / " << c.maximum;
    const bool refused = std::string_view(c.minimum).find_first_not_of(" ") != std::string::npos &&
                         !WholeNumber(c.minimum);
    EXPECT_EQ(selection.minimumNote(kZx), !refused ? ""
                                          : std::string_view(c.minimum) == "1e400"
                                              ? "too large: not used"
                                              : "not a number: not used")
        << c.minimum;
    EXPECT_EQ(selection.maximumNote(kZx), "") << c.maximum;
  }
}

TEST_F(ShapeSelectionTest, PickNamesTheBrowsersListAndPosition) {
  selection.SetMinimum(kZx, "80");
  const std::optional<ShapePick> pick = selection.Pick(0);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->where.family, 0);
  EXPECT_EQ(pick->where.list, 1);
  EXPECT_EQ(pick->position, 3);  // the third W shape of the file
  EXPECT_EQ(pick->designation, "W16X45");
  EXPECT_FALSE(selection.Pick(2));
  EXPECT_FALSE(selection.Pick(-1));
}

TEST_F(ShapeSelectionTest, AClickedRowStaysSelectedUntilTheRowsChange) {
  EXPECT_EQ(selection.results().selected, -1);
  selection.ClickResult(2);
  EXPECT_EQ(selection.results().SelectedText(), "W18X50   AREA =  14.7");
  for (const int row : {3, -1}) {  // no such row: the selection stays
    selection.ClickResult(row);
    EXPECT_EQ(selection.results().selected, 2) << row;
  }
  selection.SetMinimum(kZx, "80");
  EXPECT_EQ(selection.results().selected, -1) << "other rows";
}

TEST_F(ShapeSelectionTest, ListChangeKeepsTheRequirementsOfPropertiesItShares) {
  const std::vector<ShapeListRef> lists = SelectableLists();
  ASSERT_EQ(lists.size(), 15u);
  EXPECT_EQ(ListName(lists[1]), "M");
  EXPECT_EQ(ListName(lists[14]), "HSS rectangular");
  selection.SetMinimum(kZx, "12");
  selection.ChooseList(14);  // tubes: Zx is property 12 there too; T is property 2
  EXPECT_EQ(selection.minimumText(12), "12");
  EXPECT_EQ(selection.results().entries, (Lines{"HSS8X4X1/4   AREA =  5.24   Zx =  13.1"}));
  const std::optional<ShapePick> pick = selection.Pick(0);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->where.family, 5);
  EXPECT_EQ(pick->where.list, 2);
  EXPECT_EQ(pick->position, 1);
  selection.ChooseList(4);  // C: no Zx among its properties, the text waits
  EXPECT_EQ(selection.status(), data.path("C.CSV") + ": File not found.");
  selection.ChooseList(0);
  EXPECT_EQ(selection.minimumText(kZx), "12");
  selection.ChooseList(99);
  EXPECT_EQ(selection.listIndex(), 0);
}

TEST_F(ShapeSelectionTest, FaultyFileNamesTheListAndRecord) {
  data.Write("I.CSV",
             "2,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
             "\"W1\",1,2,3,4,5,6,7,8,9,10,11,12,13,14\n\"W2\",1,x,3,4,5,6,7,8,9,10,11,12,13,14\n");
  selection.SetDataFolder(data.folder(), true);
  EXPECT_EQ(selection.status(), data.path("I.CSV") + ": Type mismatch in record 2 of the W list.");
  EXPECT_TRUE(selection.results().entries.empty());
  EXPECT_NE(selection.source().find("the sample shipped with the program, not a complete table"),
            std::string::npos);
  data.Write("I.CSV", "2,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n");
  EXPECT_EQ(ReadFamilyTables(data.folder(), 0).error,
            data.path("I.CSV") + ": Input past end of file in record 1 of the W list.");
}

// Whatever is typed or chosen, in any order, the rows and the status agree:
// every row meets the requirements that the status says were met, lightest
// first, and a status that reports no shapes comes with no rows.
TEST_F(ShapeSelectionTest, RandomTypingKeepsRowsAndStatusInAgreement) {
  const char* texts[] = {
      "",   " ",     "0",    "12",           "-3",  "1e3", "1e400", "abc",
      ".5", "16 in", "7.65", "\xE2\x80\x93", "nan", "inf", "1,5",   "99999999999999999999"};
  std::mt19937 random(12);  // fixed: the same stream every run
  for (int step = 0; step < 3000; ++step) {
    const int what = static_cast<int>(random() % 10);
    const int property = static_cast<int>(random() % 16) - 1;  // -1 and 14 are out of range
    const char* text = texts[random() % std::size(texts)];
    if (what == 0)
      selection.ChooseList(static_cast<int>(random() % 17) - 1);
    else if (what < 6)
      selection.SetMinimum(property, text);
    else
      selection.SetMaximum(property, text);

    const ListState& rows = selection.results();
    ASSERT_FALSE(selection.status().empty()) << "step " << step;
    if (rows.count() == 0) continue;
    EXPECT_NE(selection.status().find(std::to_string(rows.count()) + " "), std::string::npos)
        << "step " << step << ": " << selection.status();
    float previous = -1;
    for (int row = 0; row < rows.count(); ++row) {
      const std::optional<ShapePick> pick = selection.Pick(row);
      ASSERT_TRUE(pick) << "step " << step;
      EXPECT_TRUE(rows.entries[row].starts_with(pick->designation + " ")) << rows.entries[row];
      const FamilyTables tables = ReadFamilyTables(data.folder(), pick->where.family);
      const ShapeRecord& shape = tables.lists[pick->where.list - 1][pick->position];
      EXPECT_EQ(shape.designation, pick->designation);
      EXPECT_GE(shape.values[0], previous) << "lightest first";
      previous = shape.values[0];
      for (int p = 0; p < static_cast<int>(selection.PropertyNames().size()); ++p) {
        const std::string minimum = selection.minimumText(p), maximum = selection.maximumText(p);
        // Only a text that is wholly a number is a requirement.
        if (const std::optional<double> low = WholeNumber(minimum)) {
          EXPECT_GE(shape.values[p], static_cast<float>(*low)) << pick->designation;
        }
        if (const std::optional<double> high = WholeNumber(maximum)) {
          EXPECT_LE(shape.values[p], static_cast<float>(*high)) << pick->designation;
        }
      }
    }
  }
}

TEST(PublishedSelection, LightestWWithZxAtLeast100AndDAtMost16IsW14X61) {
  QRV_REQUIRE_PUBLISHED_DATABASE(database);
  test::TempFolder tables;
  const ImportResult import = ImportShapeDatabase(database, tables.folder(), false);
  ASSERT_TRUE(import.ok()) << import.error;

  ShapeSelection selection(tables.folder(), false);
  selection.Load();
  selection.SetMinimum(kZx, "100");
  selection.SetMaximum(kD, "16");
  // By hand from the database: of the W shapes no deeper than 16 in with
  // Zx >= 100, W14X61 (A 17.9, d 13.9, Zx 102) is the lightest, then W14X68
  // (A 20.0, Zx 115) and W12X72 (A 21.1, Zx 108); W16X57 (Zx 105) is 16.4 deep.
  ASSERT_GE(selection.results().count(), 3);
  EXPECT_EQ(selection.Pick(0)->designation, "W14X61");
  const std::string& row = selection.results().entries[0];
  EXPECT_TRUE(row.starts_with("W14X61 ")) << row;
  EXPECT_TRUE(row.ends_with(" AREA =  17.9   D =  13.9   Zx =  102")) << row;
  EXPECT_EQ(selection.Pick(1)->designation, "W14X68");
  EXPECT_EQ(selection.Pick(2)->designation, "W12X72");
}

}  // namespace
}  // namespace qrv
