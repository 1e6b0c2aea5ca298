// The importer of the published shapes database: a small fixture of our own
// for the layout's rules and the faults, and the published database itself
// (read from the shared data folder beside the project) for its counts and
// its figures as the browser shows them.

#include "shapes/shape_import.h"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "shapes/published_properties.h"
#include "shapes/shape_browser.h"
#include "support/published_database.h"
#include "support/recording_services.h"
#include "temp_folder.h"

namespace qrv {
namespace {

// A published value as the single precision the tables hold, read with the
// point whatever the locale.
float FloatOf(const std::string& text) {
  // from_chars leaves its target untouched when the text does not begin with a number, so an empty
  // field or an en dash comes out as 0 rather than as a fault. It also ignores the locale, where a
  // decimal comma could otherwise turn "14.7" into 14.
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kDash = "\xE2\x80\x93";  // the database's "does not apply"
// The UTF-8 byte order mark, which may stand before the first column's name. A reader that left it
// in place would see a first name other than "Type".
const std::string kBom = "\xEF\xBB\xBF";

// The fixture's columns: the customary block, then a metric block repeating
// its names (with other values, which the browser's tables must not read).
const std::vector<std::string> kUsHeader = {"Type",
                                            "EDI_Std_Nomenclature",
                                            "AISC_Manual_Label",
                                            "W",
                                            "A",
                                            "d",
                                            "Ht",
                                            "OD",
                                            "bf",
                                            "B",
                                            "b",
                                            "ID",
                                            "tw",
                                            "tf",
                                            "t",
                                            "tdes",
                                            "x",
                                            "y",
                                            "eo",
                                            "Ix",
                                            "Zx",
                                            "Sx",
                                            "rx",
                                            "Iy",
                                            "Zy",
                                            "Sy",
                                            "ry",
                                            "rz",
                                            "J",
                                            "kdet"};
// The 30 customary names are followed by the same names without Type, so a full row has 30 + 29 =
// 59 fields and the metric block begins at index 30. Row, MetricRenamed and the "header has 59"
// messages below rest on these numbers. The namespace-scope constants are built in the order they
// are written, so kDash, kUsHeader and kHeader must stay above the rows made from them.
const std::vector<std::string> kHeader = [] {
  std::vector<std::string> header = kUsHeader;
  header.insert(header.end(), kUsHeader.begin() + 1, kUsHeader.end());
  return header;
}();

// Fields are joined as they stand, with no quoting, so a value holding a comma or a quote would
// shift the columns after it. Tests that need quoted fields splice them into the finished row
// instead.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line + "\r\n";
}

// A row: the given columns, an en dash in every other customary column,
// 9999 in the metric block.
std::string Row(const std::string& type, const std::string& label,
                const std::map<std::string, std::string>& values) {
  // The walk follows kHeader, not the map, so the order of `values` does not matter. A key that is
  // no customary column name is silently dropped, and its intended column shows an en dash.
  std::vector<std::string> fields;
  for (std::size_t c = 0; c < kHeader.size(); ++c) {
    // Index 30 is the first metric column. The metric designations get "-SI" and the figures 9999,
    // so a table that took its value from the wrong block would show a number no customary column
    // of the fixture holds.
    if (c >= 30) {
      fields.push_back(kHeader[c] == "AISC_Manual_Label" || kHeader[c] == "EDI_Std_Nomenclature"
                           ? label + "-SI"
                           : "9999");
    } else if (kHeader[c] == "Type") {
      fields.push_back(type);
    } else if (kHeader[c] == "AISC_Manual_Label" || kHeader[c] == "EDI_Std_Nomenclature") {
      fields.push_back(label);
    } else {
      const auto it = values.find(kHeader[c]);
      fields.push_back(it == values.end() ? kDash : it->second);
    }
  }
  return Join(fields);
}

// The values are typed as a database prints them, with trailing zeros such as "10.0" and a
// fraction such as "1  1/4". The tests below expect the trimmed forms, "D =  10" for instance, so
// this text and those expectations change together. Several tests also search this row for ",300,"
// or ",14.7,", which must keep occurring in the column they mean.
const std::string kW10 = Row("W", "W10X50",
                             {{"W", "50"},
                              {"A", "14.7"},
                              {"d", "10.0"},
                              {"bf", "10.0"},
                              {"tw", "0.500"},
                              {"tf", "0.750"},
                              {"Ix", "300"},
                              {"Zx", "70.0"},
                              {"Sx", "60.0"},
                              {"rx", "4.52"},
                              {"Iy", "125"},
                              {"Zy", "38.0"},
                              {"Sy", "25.0"},
                              {"ry", "2.92"},
                              {"J", "2.00"},
                              {"kdet", "1  1/4"}});
const std::string kM8 = Row("M", "M8X6.5",
                            {{"W", "6.5"},
                             {"A", "1.92"},
                             {"d", "8.00"},
                             {"bf", "2.28"},
                             {"tw", "0.135"},
                             {"tf", "0.189"},
                             {"Ix", "18.5"},
                             {"Zx", "5.42"},
                             {"Sx", "4.62"},
                             {"rx", "3.10"},
                             {"Iy", "0.356"},
                             {"Zy", "0.520"},
                             {"Sy", "0.312"},
                             {"ry", "0.431"}});
const std::string kC10 = Row("C", "C10X20",
                             {{"W", "20"},
                              {"A", "5.88"},
                              {"d", "10.0"},
                              {"bf", "2.74"},
                              {"tw", "0.379"},
                              {"tf", "0.436"},
                              {"x", "0.606"},
                              {"eo", "0.796"},
                              {"Ix", "78.9"},
                              {"Zx", "19.8"},
                              {"Sx", "15.8"},
                              {"rx", "3.66"},
                              {"Iy", "2.81"},
                              {"Zy", "2.50"},
                              {"Sy", "1.32"},
                              {"ry", "0.692"}});
// The longer leg is in b (5.00) and the shorter in d (3.00). With the two unequal, a table that
// took its depth straight from d would show 3 where 5 is expected.
const std::string kL5 = Row("L", "L5X3X1/2",
                            {{"W", "12.8"},
                             {"A", "3.75"},
                             {"d", "3.00"},
                             {"b", "5.00"},
                             {"t", "0.500"},
                             {"x", "0.750"},
                             {"y", "1.75"},
                             {"Ix", "9.45"},
                             {"Zx", "5.20"},
                             {"Sx", "2.91"},
                             {"rx", "1.59"},
                             {"Iy", "2.58"},
                             {"Zy", "2.10"},
                             {"Sy", "1.15"},
                             {"ry", "0.830"},
                             {"rz", "0.650"}});
// No Zx or Zy is given, so those columns hold an en dash. The importer must still accept the row,
// since the table for tees has no place for either value.
const std::string kWT5 = Row("WT", "WT5X25",
                             {{"W", "25"},
                              {"A", "7.35"},
                              {"d", "5.00"},
                              {"bf", "10.0"},
                              {"tw", "0.500"},
                              {"tf", "0.750"},
                              {"y", "1.00"},
                              {"Ix", "15.0"},
                              {"Sx", "3.75"},
                              {"rx", "1.43"},
                              {"Iy", "62.0"},
                              {"Sy", "12.5"},
                              {"ry", "2.90"}});
// Pipes differ only in label and area: the ending of the label, STD, XS or XXS, decides the list,
// and the area tells the three rows apart in the written table.
std::string Pipe(const std::string& label, const std::string& area) {
  return Row("PIPE", label,
             {{"W", "10.8"},
              {"A", area},
              {"OD", "4.50"},
              {"ID", "4.00"},
              {"tdes", "0.220"},
              {"Ix", "7.00"},
              {"Sx", "3.10"},
              {"rx", "1.50"}});
}
// Height goes to Ht and width to B. Equal sides (6.00 and 6.00) belong in the square list, unequal
// ones (8.00 and 4.00) in the rectangular one; everything else is the same, so only the sides can
// make the difference.
std::string Tube(const std::string& label, const std::string& height, const std::string& width) {
  return Row("HSS", label,
             {{"W", "19.02"},
              {"A", "5.24"},
              {"Ht", height},
              {"B", width},
              {"tdes", "0.233"},
              {"J", "54.0"},
              {"Ix", "28.6"},
              {"Zx", "11.2"},
              {"Sx", "9.54"},
              {"rx", "2.34"},
              {"Iy", "20.1"},
              {"Zy", "9.80"},
              {"Sy", "8.11"},
              {"ry", "1.96"}});
}
// An HSS row with OD but neither Ht nor B. It counts under the type HSS, yet goes into neither
// list for tubes and is reported as "round HSS".
const std::string kRoundHss = Row("HSS", "HSS5.000X0.250", {{"A", "3.50"}, {"OD", "5.00"}});
const std::string kDoubleAngle = Row("2L", "2L5X3X1/2", {{"A", "7.50"}});
const std::string kDoubleAngleSlbb = Row("2L", "2L5X3X1/2SLBB", {{"A", "7.50"}});

// Thirteen shapes, of which ten have a list in the browser and three (one round HSS, two 2L) do
// not. The byte order mark in front and the row of bare commas at the end must both be passed
// over: the last row has five fields, not 59, and is still no fault.
const std::string kFixture =
    kBom + Join(kHeader) + kW10 + kM8 + kC10 + kL5 + kWT5 + Pipe("Pipe4STD", "3.00") +
    Pipe("Pipe4XS", "4.00") + Pipe("Pipe4XXS", "8.00") + Tube("HSS6X6X1/4", "6.00", "6.00") +
    Tube("HSS8X4X1/4", "8.00", "4.00") + kRoundHss + kDoubleAngle + kDoubleAngleSlbb + ",,,,\r\n";

// Binary mode keeps line ends as they are on disk, which the exact comparisons need. A file that
// is missing gives an empty string, so a comparison with "old" or "1," then fails instead of
// stopping the test.
std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The property lines the browser shows for `designation` in list k of family f.
Lines Shown(const std::string& folder, int f, int k, const std::string& designation) {
  // Services, state and browser are made anew for each call, so no message or selection carries
  // over from an earlier one. The order matters: Load first, then the family, then the click in a
  // list of that family.
  test::RecordingServices services;
  ProgramState state;
  ShapeBrowser browser(services, state, folder);
  browser.Load();
  browser.PressFamily(f);
  EXPECT_EQ(services.messages, Lines{}) << "loading " << ShapeFamilies()[f].fileName;
  const auto& entries = browser.list(k).entries;
  // Families count from 0 but lists from 1, and entry 0 of a list is a blank line. The position
  // found here counts that blank, so it can be passed to ClickList unchanged.
  const auto it = std::find(entries.begin(), entries.end(), designation);
  if (it == entries.end()) {
    // An ASSERT macro returns without a value and so cannot be used in a function that returns
    // lines; the failure is recorded and the return written out.
    ADD_FAILURE() << designation << " is not in list " << k << " of "
                  << ShapeFamilies()[f].fileName;
    return {};
  }
  browser.ClickList(k, static_cast<int>(it - entries.begin()));
  return browser.propertyList().entries;
}

// Two imports into a folder that neither finds: one makes it, and the other
// must take the folder it finds made rather than report it "cannot be made".
TEST(ShapeImport, TwoImportsIntoAFolderNotYetMadeBothSucceed) {
  test::TempFolder folder;
  const ShapeDatabaseRead read = ReadShapeDatabase(folder.Write("shapes.csv", kFixture));
  ASSERT_TRUE(read.ok()) << read.error;
  // The clash depends on timing, so one round proves little. Each round uses a new path two
  // folders deep, neither of which exists yet, so both threads have folders to make.
  for (int round = 0; round < 40; ++round) {
    const std::string tables = folder.folder() + "round" + std::to_string(round) + "/tables/";
    std::atomic<int> ready{0};
    TableSetReplace first, second;
    // The count holds each thread back until the other has started, so that both calls begin as
    // near together as possible. Each writes to its own result and they share only the constant
    // database, so no lock is needed.
    const auto import = [&](TableSetReplace& result) {
      ++ready;
      while (ready < 2) std::this_thread::yield();
      // Replacing is allowed, because whichever import comes second finds the tables of the first
      // already there.
      result = ReplaceShapeTables(read.database, tables, true);
    };
    std::thread one(import, std::ref(first));
    std::thread two(import, std::ref(second));
    // Both threads are joined before the first ASSERT, which may leave the function: destroying a
    // thread that is still joinable ends the whole program.
    one.join();
    two.join();
    ASSERT_TRUE(first.ok()) << "round " << round << ": " << first.error;
    ASSERT_TRUE(second.ok()) << "round " << round << ": " << second.error;
  }
}

TEST(ShapeImport, FixtureGoesIntoTheBrowsersListsByTypeLabelAndSize) {
  test::TempFolder folder;
  const std::string csv = folder.Write("shapes.csv", kFixture);
  // Replacing is not allowed here, which is no obstacle since the folder does not exist yet; the
  // import has to make it.
  const ImportResult result = ImportShapeDatabase(csv, folder.folder() + "tables/", false);
  ASSERT_TRUE(result.ok()) << result.error;
  const ShapeDatabase& db = result.database;
  // Types are counted before anything is left out: the eight counts add up to the fixture's 13
  // rows, and 13 less the 3 left out gives the 10 written.
  EXPECT_EQ(
      db.typeCounts,
      (std::map<std::string, int>{
          {"2L", 2}, {"C", 1}, {"HSS", 3}, {"L", 1}, {"M", 1}, {"PIPE", 3}, {"W", 1}, {"WT", 1}}));
  EXPECT_EQ(db.leftOut, (std::map<std::string, int>{{"2L", 2}, {"round HSS", 1}}));
  EXPECT_EQ(db.written(), 10);

  const std::string tables = folder.folder() + "tables/";
  // Each list begins with its count: the first stands in front of the column names, the later ones
  // on lines of their own. Here every list has one pipe, hence the three 1s. Numbers lose their
  // trailing zeros on the way, "4.50" becoming 4.5.
  EXPECT_EQ(ReadFile(tables + "PIPE.CSV"),
            "1,AREA,OD,ID,T,WT(lb/ft),I,S,R\n\"Pipe4STD\",3,4.5,4,0.22,10.8,7,3.1,1.5\n"
            "1\n\"Pipe4XS\",4,4.5,4,0.22,10.8,7,3.1,1.5\n"
            "1\n\"Pipe4XXS\",8,4.5,4,0.22,10.8,7,3.1,1.5\n");
  // Rt = sqrt((tf bf^3/12 + h tw^3/12) / (bf tf + h tw)), h = (d/2 - tf)/3 = 1.41667:
  // sqrt(62.5148 / 8.20833) = 2.7597, to three digits.
  EXPECT_EQ(Shown(tables, 0, 1, "W10X50"),
            (Lines{"AREA =  14.7", "D =  10", "Tw =  .5", "Bf =  10", "Tf =  .75", "Rt =  2.76",
                   "Ix =  300", "Sx =  60", "Rx =  4.52", "Iy =  125", "Sy =  25", "Ry =  2.92",
                   "Zx =  70", "Zy =  38"}));
  EXPECT_EQ(Shown(tables, 0, 2, "M8X6.5")[0], "AREA =  1.92");
  EXPECT_EQ(Shown(tables, 1, 1, "C10X20"),
            (Lines{"AREA =  5.88", "D =  10", "Tw =  .379", "Bf =  2.74", "Tf =  .436",
                   "Xb =  .606", "E0 =  .796", "Ix =  78.9", "Sx =  15.8", "Rx =  3.66",
                   "Iy =  2.81", "Sy =  1.32", "Ry =  .692"}));
  // The angle's depth is its longer leg (b), along the axis its y is measured on.
  EXPECT_EQ(Shown(tables, 2, 1, "L5X3X1/2"),
            (Lines{"AREA =  3.75", "D =  5", "Bf =  3", "T =  .5", "WT(LB/FT) =  12.8", "X =  .75",
                   "Y =  1.75", "Ix =  9.45", "Sx =  2.91", "Rx =  1.59", "Iy =  2.58",
                   "Sy =  1.15", "Ry =  .83", "Rz =  .65"}));
  EXPECT_EQ(Shown(tables, 3, 1, "WT5X25")[5], "Y =  1");
  EXPECT_EQ(Shown(tables, 5, 1, "HSS6X6X1/4")[1], "D =  6");
  EXPECT_EQ(Shown(tables, 5, 2, "HSS8X4X1/4"),
            (Lines{"AREA =  5.24", "D =  8", "T =  .233", "Bf =  4", "WT(lb/ft) =  19.02",
                   "J =  54", "Ix =  28.6", "Sx =  9.54", "Rx =  2.34", "Iy =  20.1", "Sy =  8.11",
                   "Ry =  1.96", "Zx =  11.2", "Zy =  9.8"}));
  // The first 45 characters are the count of W shapes, the fifteen-part heading line's names and
  // its line feed. A longer heading would need a longer piece to compare.
  EXPECT_EQ(ReadFile(tables + "I.CSV").substr(0, 45),
            "1,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n");
  // A list without shapes still writes its count. Without the two zeros a reader that goes by
  // position could not tell which lists the counts belong to.
  EXPECT_NE(ReadFile(tables + "I.CSV").find("\n0\n0\n"), std::string::npos) << "S and HP are empty";

  const std::string summary = ImportSummary(db, csv, tables);
  // The summary gives 10 shapes for the browser's tables but 13 for PROPERTIES.CSV, because the
  // latter also keeps the three shapes that have no list.
  EXPECT_NE(summary.find("Imported 10 shapes from " + csv + " into " + tables), std::string::npos);
  EXPECT_NE(summary.find("I.CSV: W 1, M 1, S 0, HP 0\n"), std::string::npos) << summary;
  EXPECT_NE(
      summary.find("TUBE.CSV: HSS square 1, HSS rectangular 1\n"
                   "PROPERTIES.CSV: every published property of 13 shapes, U.S. and metric\n"),
      std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Left out, having no list in the browser: 2 2L, 1 round HSS."),
            std::string::npos)
      << summary;
}

TEST(ShapeImport, ColumnsAreFoundByNameInAnyOrderAndOtherSeparators) {
  // The same W row with its columns reversed, separated by semicolons, quoted.
  std::vector<std::string> header(kHeader.begin(), kHeader.begin() + 30);
  // The last two characters are the row's CR and LF, which would otherwise end up inside the last
  // quoted field.
  std::string row = kW10.substr(0, kW10.size() - 2);
  std::vector<std::string> fields;
  // When no comma is left, find gives npos and min turns it into the end of the row. The next
  // start is then one past the end, which stops the loop after the last field, even if that field
  // is empty.
  for (std::size_t start = 0, comma; start <= row.size(); start = comma + 1) {
    comma = std::min(row.find(',', start), row.size());
    fields.push_back("\"" + row.substr(start, comma - start) + "\"");
  }
  // Only the 30 customary fields are kept, to match the header above. A database without any
  // metric block is thus accepted, whereas one whose metric block lacks a single needed column is
  // refused in the bad-input test.
  fields.resize(30);
  std::reverse(header.begin(), header.end());
  std::reverse(fields.begin(), fields.end());
  std::string text;
  for (std::size_t i = 0; i < 30; ++i) text += (i ? ";" : "") + header[i];
  text += "\n";
  for (std::size_t i = 0; i < 30; ++i) text += (i ? ";" : "") + fields[i];
  text += "\n";
  test::TempFolder folder;
  const ShapeDatabaseRead read = ReadShapeDatabase(folder.Write("reversed.csv", text));
  ASSERT_TRUE(read.ok()) << read.error;
  // The record lists count from 0 where the browser's count from 1, so [0][0] is the W list of
  // family 0. Values follow the table's columns, not the file's: 0 is the area and 6 is Ix, after
  // D, Tw, Bf, Tf and Rt.
  const ShapeRecord& w = read.database.lists[0][0].at(0);
  EXPECT_EQ(w.designation, "W10X50");
  EXPECT_EQ(w.values[0], 14.7f);
  EXPECT_EQ(w.values[6], 300.0f);
}

TEST(ShapeImport, QuotedFieldsMayHoldSeparatorsLineBreaksAndQuotes) {
  // The nomenclature column, which is not read, holds a comma, a line break
  // and a doubled quote; the label is quoted with text after its closing
  // quote; rows are counted as records, so the fault is in row 3.
  std::string w10 = kW10;
  // The 15 characters replaced are both designations with their three commas. The label becomes a
  // quoted W10 followed by X50, which must read as W10X50; the comma and line break in the field
  // before it must not start a new field or row.
  w10.replace(w10.find(",W10X50,W10X50,"), 15, ",\"W10, \"\"wide\"\"\r\nflange\",\"W10\"X50,");
  std::string bad = kM8;
  bad.replace(bad.find(",1.92,"), 6, ",x,");
  test::TempFolder folder;
  const ShapeDatabaseRead read = ReadShapeDatabase(folder.Write("quoted.csv", Join(kHeader) + w10));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.database.lists[0][0].size(), 1u);
  EXPECT_EQ(read.database.lists[0][0][0].designation, "W10X50");
  EXPECT_EQ(read.database.lists[0][0][0].values[6], 300.0f);
  // The header is row 1 and the W shape row 2, although it runs over two lines. Counting lines
  // instead of records would put the fault in row 4.
  const ShapeDatabaseRead faulty =
      ReadShapeDatabase(folder.Write("faulty.csv", Join(kHeader) + w10 + bad));
  EXPECT_NE(faulty.error.find(", row 3, column A: \"x\" is not a number"), std::string::npos)
      << faulty.error;
}

// Arguments are depth, flange width, flange thickness and web thickness. In the first case h =
// (2/2 - 1)/3 = 0, so the inertia is 1 * 6^3 / 12 = 18 over an area of 6, and the root of 3 is 6 /
// sqrt(12).
TEST(ShapeImport, RtFollowsItsDefinition) {
  // No web below the flange: a rectangle bf wide, Rt = bf / sqrt(12).
  EXPECT_NEAR(ComputeRt(2.0, 6.0, 1.0, 0.5), 6.0 / std::sqrt(12.0), 1e-12);
  // Flange 8 x 0.5, a third of the 4.5 compression web: h = 1.5, tw = 0.3.
  const double inertia = 0.5 * 512 / 12 + 1.5 * 0.027 / 12;
  // 512 is 8^3 and 0.027 is 0.3^3. The inertia is 21.3333 + 0.0034 and the area 4.0 + 0.45, which
  // makes Rt about 2.190.
  EXPECT_NEAR(ComputeRt(10.0, 8.0, 0.5, 0.3), std::sqrt(inertia / (4.0 + 0.45)), 1e-12);
  // With no dimensions both inertia and area are 0, and 0 / 0 is NaN in floating point. The
  // function passes that on to its caller instead of giving a 0 that could be taken for a value.
  EXPECT_TRUE(std::isnan(ComputeRt(0.0, 0.0, 0.0, 0.0)));
}

struct BadInput {
  // Names the case in a failure, as all of them run through one loop.
  const char* name;
  // The whole content of the file to import, header included where the case has one.
  std::string text;
  std::vector<std::string> expected;  // parts of the message
};

// Both columns of that name are renamed, the customary and the metric one, so the importer cannot
// find it in either block. The header keeps its 59 names, so the rows below it still have the
// right number of fields.
std::string Without(const std::string& column) {
  std::vector<std::string> header = kHeader;
  std::replace(header.begin(), header.end(), column, std::string("other"));
  return Join(header);
}

// The header with the first (U.S.) or the second (metric) `column` renamed.
std::string UsRenamed(const std::string& column, const std::string& name) {
  // find stops at the first match, which is in the customary block, and leaves the metric column
  // of the same name in place. The importer must not fall back on that one. The column has to
  // exist, since the result is written through at once.
  std::vector<std::string> header = kHeader;
  *std::find(header.begin(), header.end(), column) = name;
  return Join(header);
}
std::string MetricRenamed(const std::string& column, const std::string& name) {
  // The search starts at index 30, past the customary block, so only the metric column can match.
  // Type has no metric column and must not be passed.
  std::vector<std::string> header = kHeader;
  *std::find(header.begin() + 30, header.end(), column) = name;
  return Join(header);
}

TEST(ShapeImport, BadInputGivesOneMessageAndWritesNothing) {
  // Each spliced piece includes the commas on both sides, so a match is a whole field: ",300," is
  // Ix and cannot hit part of a longer number.
  std::string badIx = kW10;
  badIx.replace(badIx.find(",300,"), 5, ",abc,");
  std::string noArea = kW10;
  noArea.replace(noArea.find(",14.7,"), 6, "," + kDash + ",");
  std::string huge = kW10;
  // 1e39 is a well-formed number and fits a double, but lies above the largest float, about
  // 3.4e38. It must be told as too large, not as no number.
  huge.replace(huge.find(",300,"), 5, ",1e39,");
  const std::string header = Join(kHeader);
  // Rows in the messages count the header as row 1. Some cases turn on order: without rz the W
  // shape in row 2 passes and the angle in row 3 does not, and rows of four fields with an empty
  // or quoted designation are told for the designation, not for their length. The "Ix" followed by
  // a no-break space must not match, nor be replaced by the metric Ix.
  const std::vector<BadInput> cases = {
      {"empty file", "", {"is empty"}},
      {"byte order mark and blank lines", kBom + "\r\n\r\n", {"is empty"}},
      {"no Type column", Without("Type") + kW10, {"has no column Type", "not a shapes database"}},
      {"no label column", Without("AISC_Manual_Label") + kW10, {"has no column AISC_Manual_Label"}},
      {"a column a family needs",
       Without("rz") + kW10 + kL5,
       {"row 3, column rz", "L shapes need"}},
      {"no number", header + kM8 + badIx, {"row 3, column Ix", "\"abc\" is not a number"}},
      {"no value", header + noArea, {"row 2, column A", "no value, which W shapes need"}},
      {"too large", header + huge, {"row 2, column Ix", "\"1e39\" is too large"}},
      {"short row",
       header + "W,W8X10,W8X10,10,2.96\n",
       {"row 2: 5 fields where the header has 59", "cut short"}},
      {"a file cut in a row",
       header + kM8 + kW10.substr(0, kW10.size() / 2),
       {"row 3: ", "fields where the header has 59"}},
      {"a U.S. column whose name differs",
       UsRenamed("Ix", "Ix\xC2\xA0") + kW10,
       {"has no column Ix in its U.S. block"}},
      {"no U.S. designation column",
       UsRenamed("AISC_Manual_Label", "Label") + kW10,
       {"has no column AISC_Manual_Label"}},
      {"a metric column missing",
       MetricRenamed("Zx", "") + kW10,
       {"has no column Zx in its metric block"}},
      {"a designation twice in a type",
       header + kW10 + kM8 + kW10,
       {"row 4, column AISC_Manual_Label", "W10X50 is listed twice as a W shape (also in row 2)"}},
      {"a control character in a designation",
       header + Row("W", "W10\x01X50", {{"A", "1"}}),
       {"row 2, column AISC_Manual_Label", "control character"}},
      {"no designation",
       header + "W,,,10\n",
       {"row 2, column AISC_Manual_Label", "no designation"}},
      {"quote in a designation",
       header + "W,x,\"W8\"\"X10\",10\n",
       {"row 2, column AISC_Manual_Label", "quote"}},
      {"open quote", header + kW10 + "W,x,\"W8X10,10\n", {"row 3", "never closed"}},
      {"header alone", header, {"holds no shapes"}},
      {"only left-out shapes", header + kDoubleAngle + kRoundHss, {"holds no shapes"}},
  };
  for (const BadInput& bad : cases) {
    // A new folder for each case, so nothing written by one can hide what another does.
    test::TempFolder folder;
    const std::string csv = folder.Write("bad.csv", bad.text);
    // An old table is put in place and replacing is allowed below, so only the fault in the file
    // stands between the import and that table.
    folder.Write("tables/I.CSV", "old");
    const ImportResult result = ImportShapeDatabase(csv, folder.folder() + "tables/", true);
    EXPECT_FALSE(result.ok()) << bad.name;
    for (const std::string& part : bad.expected) {
      EXPECT_NE(result.error.find(part), std::string::npos) << bad.name << ": " << result.error;
    }
    // Position 0 means that the message opens with the path; merely finding the path somewhere
    // would let it drift into the middle of a sentence.
    EXPECT_EQ(result.error.find(csv), 0u) << bad.name << " names the file: " << result.error;
    EXPECT_EQ(ReadFile(folder.path("tables/I.CSV")), "old") << bad.name;
    EXPECT_EQ(ExistingShapeTables(folder.folder() + "tables/"), Lines{"I.CSV"}) << bad.name;
  }
}

// The rows may be read in pieces side by side: whatever the count, and
// wherever the pieces fall (inside a quoted line break too), the tables, the
// counts and the first fault are those of one piece.
TEST(ShapeImport, ReadingInPiecesGivesWhatOnePieceGives) {
  // The field gets a CR LF, a lone LF and doubled quotes, so a cut made at any of its line breaks
  // falls inside a quoted field and must be recognised as no row end.
  std::string quoted = kW10;
  quoted.replace(quoted.find(",W10X50,W10X50,"), 15, ",\"W10\r\n\"\"wide\"\"\nx\",W10X50,");
  // A quote inside an unquoted field, which the cutting into pieces counts
  // as opening one: a piece is then cut inside the quoted field after it.
  std::string loneQuote = kC10;
  // Quote counting goes wrong from here on: the single quote is plain text in an unquoted field,
  // but makes the count of quotes odd. Placed before the row with quoted line breaks, it makes the
  // guess about where rows begin come out the wrong way round.
  loneQuote.replace(loneQuote.find(",C10X20,C10X20,"), 15, ",C10\"X20,C10X20,");
  std::string badIx = kC10;
  badIx.replace(badIx.find(",20,"), 4, ",abc,");
  std::string crOnly = Join(kHeader) + kM8 + kL5;
  // The CR LF of each row turns into two CRs, so the text has no line feed at all and an empty
  // line after each row, which must be skipped.
  std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
  const std::string header = Join(kHeader);
  // The checks at the end of the test pick entries 1, 2 and 6 by position, so new cases belong at
  // the end of the list.
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"the fixture", kFixture},
      {"a line break in a quoted field", header + kM8 + quoted + kL5 + kC10 + kWT5},
      {"a piece cut inside a quoted field", header + kM8 + loneQuote + quoted + kL5 + kWT5},
      {"rows ended by CR alone", crOnly},
      {"blank rows between", header + kM8 + "\r\n,,\r\n" + kL5 + "\n\n" + kWT5},
      {"a designation twice, far apart", header + kW10 + kM8 + kL5 + kC10 + kWT5 + kW10},
      {"a late fault after a duplicate", header + kW10 + kM8 + kW10 + kL5 + kC10 + badIx},
      {"a fault in the last row", header + kW10 + kM8 + kL5 + kC10 + kWT5 + badIx},
      {"an open quote late", header + kW10 + kM8 + kL5 + kC10 + "W,x,\"W8X10,10\n" + kWT5},
      {"a row cut short late", header + kW10 + kM8 + kL5 + kC10 + kWT5.substr(0, 40)},
  };
  test::TempFolder folder;
  for (const auto& [name, text] : texts) {
    const std::string csv = folder.Write("pieces.csv", text);
    // One piece is the yardstick: its error, counts and tables are what the other readings are
    // held against, so the test needs no expected text for each case.
    const ShapeDatabaseRead whole = ReadShapeDatabase(csv, 1);
    // Forty is more than the number of rows in the longest text, the fixture with its 15, so some
    // pieces hold no start of a row and must add nothing.
    for (const unsigned pieces : {2u, 3u, 5u, 9u, 40u}) {
      const ShapeDatabaseRead read = ReadShapeDatabase(csv, pieces);
      EXPECT_EQ(read.error, whole.error) << name << ", " << pieces << " pieces";
      EXPECT_EQ(read.database.typeCounts, whole.database.typeCounts) << name << ", " << pieces;
      EXPECT_EQ(read.database.leftOut, whole.database.leftOut) << name << ", " << pieces;
      // After a fault only the message and the counts are compared. They must agree as well, so
      // pieces beyond the first fault may not leave their rows in the counts.
      if (!whole.ok()) continue;
      // The tables are compared as the text that would be written, without touching the disk,
      // which covers order and number format as well as the values.
      const std::vector<TableFile> expected = ShapeTableFiles(whole.database);
      const std::vector<TableFile> files = ShapeTableFiles(read.database);
      // A fatal check, because the loop below indexes both lists by the same number.
      ASSERT_EQ(files.size(), expected.size());
      for (std::size_t f = 0; f < files.size(); ++f) {
        EXPECT_EQ(files[f].content, expected[f].content)
            << name << ", " << pieces << " pieces: " << files[f].name;
      }
    }
  }
  // The cases show what they are meant to.
  EXPECT_TRUE(ReadShapeDatabase(folder.Write("a.csv", texts[1].second), 1).ok());
  EXPECT_TRUE(ReadShapeDatabase(folder.Write("a.csv", texts[2].second), 1).ok());
  // The second W10X50 is in row 4, after the header, the first W10X50 and the M shape. That is the
  // fault to be told, whatever a piece further down may find.
  EXPECT_NE(ReadShapeDatabase(folder.Write("b.csv", texts[6].second), 1).error.find("row 4"),
            std::string::npos);
}

TEST(ShapeImport, MissingAndHugeFilesAreRefusedBeforeReading) {
  test::TempFolder folder;
  const ShapeDatabaseRead missing = ReadShapeDatabase(folder.path("none.csv"));
  EXPECT_EQ(missing.error, folder.path("none.csv") + " was not found.");
  // The file begins with a proper header and is then stretched to one byte over the limit, so its
  // size is the only ground for the first message expected of it.
  const std::string huge = folder.Write("huge.csv", Join(kHeader));
  fs::resize_file(huge, kMaxDatabaseBytes + 1);  // sparse: nothing is written
  EXPECT_NE(ReadShapeDatabase(huge).error.find(huge + " is too large for a shapes database"),
            std::string::npos);
  // A folder exists, so "was not found" would be the wrong message; it has one of its own.
  EXPECT_NE(ReadShapeDatabase(folder.folder()).error.find("is no file"), std::string::npos);
}

TEST(ShapeImport, ExistingTablesAreReplacedOnlyWhenAllowed) {
  test::TempFolder folder;
  const std::string csv = folder.Write("shapes.csv", kFixture);
  // One table is enough to hold the import back, although the other five are absent and could be
  // written without replacing anything. The source, shapes.csv, lies in the same folder and does
  // not count as a table.
  folder.Write("C.CSV", "old");
  const ImportResult refused = ImportShapeDatabase(csv, folder.folder(), false);
  EXPECT_TRUE(refused.replaceRefused);
  EXPECT_EQ(ReadFile(folder.path("C.CSV")), "old");
  // After the refusal the folder holds the one old table and no new ones, so the check comes
  // before the first write, not table by table.
  EXPECT_EQ(ExistingShapeTables(folder.folder()), Lines{"C.CSV"});

  const ImportResult replaced = ImportShapeDatabase(csv, folder.folder(), true);
  ASSERT_TRUE(replaced.ok()) << replaced.error;
  // One table for each of the six families. PROPERTIES.CSV, which the import writes too, is not
  // among the names counted.
  EXPECT_EQ(ExistingShapeTables(folder.folder()).size(), 6u);
  EXPECT_EQ(ReadFile(folder.path("C.CSV")).substr(0, 2), "1,");
}

// The file is read while the folder is locked; its fault is still the one
// told, before anything about the folder, and no folder is made for it.
TEST(ShapeImport, AFaultOfTheFileComesBeforeAnyOfTheFolder) {
  test::TempFolder folder;
  std::string bad = kM8;
  bad.replace(bad.find(",1.92,"), 6, ",x,");
  const std::string csv = folder.Write("bad.csv", Join(kHeader) + bad);
  folder.Write("tables/C.CSV", "old");
  folder.Write("a file", "");
  // Three kinds of target: a folder with an old table, one that would need two new levels, and a
  // path below a plain file that can never be a folder. Each would give a different outcome if the
  // folder were judged first.
  for (const std::string& target : {folder.folder() + "tables/", folder.folder() + "new/deeper/",
                                    folder.path("a file") + "/"}) {
    for (const bool replace : {false, true}) {
      const ImportResult result = ImportShapeDatabase(csv, target, replace);
      EXPECT_EQ(result.error.find(csv + ", row 2, column A: \"x\" is not a number"), 0u)
          << target << ": " << result.error;
      // Even with replacing forbidden and C.CSV present, the result must not read as a refusal, or
      // a caller would ask whether to replace tables for a file that cannot be imported.
      EXPECT_FALSE(result.replaceRefused) << target;
    }
  }
  EXPECT_EQ(ReadFile(folder.path("tables/C.CSV")), "old");
  EXPECT_EQ(ExistingShapeTables(folder.folder() + "tables/"), Lines{"C.CSV"});
  // Checking the upper level covers the deeper one as well, since neither can exist without it.
  EXPECT_FALSE(fs::exists(folder.path("new")));
}

TEST(ShapeImport, AFileThatCannotBeWrittenLeavesTheOldTables) {
  test::TempFolder folder;
  const ShapeDatabaseRead read = ReadShapeDatabase(folder.Write("shapes.csv", kFixture));
  ASSERT_TRUE(read.ok()) << read.error;
  folder.Write("I.CSV", "old I");
  folder.Write("T.CSV", "old T");
  // The temporary file of T.CSV cannot be made: a folder has its name.
  fs::create_directories(folder.path(".T.CSV.import"));
  // The writer returns its error as text, empty on success. It must replace all of the tables or
  // none, as a mix of old and new ones would show the browser two databases at once.
  const std::string error = WriteShapeTables(read.database, folder.folder());
  EXPECT_NE(error.find("cannot be written in " + folder.folder()), std::string::npos) << error;
  EXPECT_EQ(ReadFile(folder.path("I.CSV")), "old I");
  EXPECT_EQ(ReadFile(folder.path("T.CSV")), "old T");
  EXPECT_EQ(ExistingShapeTables(folder.folder()), (Lines{"I.CSV", "T.CSV"}));
  // The file for I.CSV could be prepared before T.CSV failed, so it is the one that would be left
  // lying about without a clean-up.
  EXPECT_FALSE(fs::exists(folder.path(".I.CSV.import"))) << "temporary files are removed";
}

TEST(ShapeImport, ATableThatCannotBeReplacedLeavesEveryOldTable) {
  test::TempFolder folder;
  const ShapeDatabaseRead read = ReadShapeDatabase(folder.Write("shapes.csv", kFixture));
  ASSERT_TRUE(read.ok()) << read.error;
  folder.Write("I.CSV", "old I");
  folder.Write("PIPE.CSV", "old PIPE");
  // The last file's name is taken by a folder: the five before it were
  // already written when its rename fails.
  fs::create_directories(folder.path("TUBE.CSV/kept"));
  // The message is compared in full, because its last sentence is a promise that the checks below
  // then test: the old tables are back and the folder in the way is untouched.
  const std::string error = WriteShapeTables(read.database, folder.folder());
  EXPECT_EQ(error, folder.folder() +
                       "TUBE.CSV cannot be replaced: it is not a file. Nothing was imported.");
  EXPECT_EQ(ReadFile(folder.path("I.CSV")), "old I");
  EXPECT_EQ(ReadFile(folder.path("PIPE.CSV")), "old PIPE");
  EXPECT_TRUE(fs::exists(folder.path("TUBE.CSV/kept")));
  // The folder named TUBE.CSV is listed too: the listing goes by name. The tables that did not
  // exist before the attempt, such as C.CSV, must be gone again.
  EXPECT_EQ(ExistingShapeTables(folder.folder()), (Lines{"I.CSV", "PIPE.CSV", "TUBE.CSV"}));
  // Names of working files begin with a dot, as .T.CSV.import does above. Looking for the dot
  // alone finds any such file, whichever table it belongs to.
  for (const auto& entry : fs::directory_iterator(folder.folder())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("."))
        << entry.path() << " is left over";
  }

  // With the folder out of the way the same write goes through, which shows that the failed
  // attempt left nothing behind that would block the next one.
  fs::remove_all(folder.path("TUBE.CSV"));
  ASSERT_EQ(WriteShapeTables(read.database, folder.folder()), "");
  EXPECT_EQ(ReadFile(folder.path("I.CSV")).substr(0, 2), "1,");
  EXPECT_EQ(ExistingShapeTables(folder.folder()).size(), 6u);
}

// The browser's "Import shapes database...": the database's file, then the
// folder, asking before replacing; the tables shown at once and remembered.
class BrowserImportTest : public ::testing::Test {
 protected:
  // The browser member is already built when this body runs, with a sample folder that is still
  // empty. Load therefore comes last, once I.CSV is written and the services know the folders.
  BrowserImportTest() {
    services.documentsFolder = home.folder();
    // Naming the sample as shipped data is what makes UsesSample true and has the importer refuse
    // that folder as a target.
    services.shippedDataFolders = {sample.folder()};
    // One W shape and three empty lists: just enough to see the browser change over from W12X26 to
    // the fixture's W10X50.
    sample.Write("I.CSV",
                 "1,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
                 "\"W12X26\",7.65,12.2,.23,6.49,.38,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n"
                 "0\n0\n0\n");
    csv = home.Write("shapes.csv", kFixture);
    browser.Load();
  }
  // Ends in a separator, the form in which the browser keeps and stores a folder even when the
  // dialog's answer lacks it.
  std::string ImportedFolder() const { return home.folder() + "tables/"; }

  // Members are built in the order declared, and the browser's initializer uses services, state
  // and sample, so it has to stay last.
  test::TempFolder home, sample;
  std::string csv;
  test::RecordingServices services;
  ProgramState state;
  ShapeBrowser browser{services, state, sample.folder()};
};

TEST_F(BrowserImportTest, WritesTheTablesShowsThemAndRemembersTheFolder) {
  EXPECT_TRUE(browser.UsesSample());
  browser.PressFamily(0);
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W12X26"}));
  // Answers are handed out in the order of the dialogs: the database first, then the folder.
  services.fileAnswers = {csv, home.folder() + "tables"};  // no trailing separator
  EXPECT_TRUE(browser.ImportDatabase());

  ASSERT_EQ(services.fileDialogs.size(), 2u);
  EXPECT_EQ(services.fileDialogs[0].kind, test::RecordingServices::FileDialogCall::Kind::Open);
  EXPECT_EQ(services.fileDialogs[0].folder, home.folder());
  EXPECT_EQ(services.fileDialogs[1].kind, test::RecordingServices::FileDialogCall::Kind::Folder);
  // With the sample in use the dialog does not offer the sample's own folder but one of this name
  // in the documents.
  EXPECT_EQ(services.fileDialogs[1].folder, home.folder() + "Quorvane shapes/");
  EXPECT_TRUE(services.questions.empty()) << "nothing to replace";
  EXPECT_EQ(ExistingShapeTables(ImportedFolder()).size(), 6u);
  EXPECT_EQ(browser.dataFolder(), ImportedFolder());
  EXPECT_FALSE(browser.UsesSample());
  EXPECT_EQ(services.settings[kDataFolderSetting], ImportedFolder());
  // Looked up through the stored setting, not through the browser, so this shows that a new start
  // would find the same tables.
  EXPECT_EQ(FindDataFolder(services, state), ImportedFolder()) << "the next start reads it";
  // The family on show is read again from the new folder.
  EXPECT_EQ(browser.list(1).entries, (Lines{" ", "W10X50"}));
  // The sample had no M shapes, so this entry can only come from the new tables; all lists are
  // refreshed, not just the first.
  EXPECT_EQ(browser.list(2).entries, (Lines{" ", "M8X6.5"}));
  ASSERT_EQ(services.messages.size(), 1u);
  // The expected text is made from a second reading of the same file, which keeps the wording in
  // one place; the line about shapes left out is then checked by itself.
  EXPECT_EQ(services.messages[0],
            ImportSummary(ReadShapeDatabase(csv).database, csv, ImportedFolder()));
  EXPECT_NE(
      services.messages[0].find("Left out, having no list in the browser: 2 2L, 1 round HSS."),
      std::string::npos);
}

TEST_F(BrowserImportTest, CancelOrABadFileChangesNothing) {
  struct Case {
    const char* name;
    // The replies for the dialogs in turn; no value stands for Cancel. They are copied into the
    // services for each case, as the replies are used up.
    std::deque<std::optional<std::string>> answers;
    Lines messages;
    // How many dialogs may open. A file that is no shapes database is told after the first, so the
    // folder given as its second answer is never asked for.
    std::size_t dialogs;
  };
  const std::string bad = home.Write("bad.csv", "Name,Weight\nW8X10,10\n");
  const std::vector<Case> cases = {
      {"cancel in the file dialog", {std::nullopt}, {}, 1},
      {"cancel in the folder dialog", {csv, std::nullopt}, {}, 2},
      {"not a shapes database",
       {bad, ImportedFolder()},
       {bad + " has no column Type: it is not a shapes database. Nothing was imported."},
       1},
      {"the sample's folder",
       {csv, sample.folder()},
       {sample.folder() + " holds the sample shipped with the program. "
                          "Choose another folder for the complete tables."},
       2},
  };
  for (const Case& c : cases) {
    // The fixture's services serve all cases, so what they recorded is cleared each time.
    // Assigning the answers also drops any that the case before left unused.
    services.messages.clear();
    services.fileDialogs.clear();
    services.fileAnswers = c.answers;
    EXPECT_FALSE(browser.ImportDatabase()) << c.name;
    EXPECT_EQ(services.messages, c.messages) << c.name;
    EXPECT_EQ(services.fileDialogs.size(), c.dialogs) << c.name;
    // The browser must stay on the sample with nothing remembered, even in the cases that got as
    // far as the folder dialog.
    EXPECT_EQ(browser.dataFolder(), sample.folder()) << c.name;
    EXPECT_TRUE(services.settings.empty()) << c.name;
    EXPECT_FALSE(fs::exists(ImportedFolder())) << c.name;
    EXPECT_EQ(ReadFile(sample.path("I.CSV")).substr(0, 2), "1,") << c.name;
    EXPECT_FALSE(fs::exists(home.folder() + "Quorvane shapes"))
        << c.name << ": the unused suggestion";
  }
}

TEST_F(BrowserImportTest, SuggestsTheFolderInUseElseOneInTheDocumentsMadeReadyToChoose) {
  const std::string documents = home.folder() + "Quorvane shapes/";
  services.fileAnswers = {csv, ImportedFolder()};
  ASSERT_TRUE(browser.ImportDatabase());
  EXPECT_EQ(services.fileDialogs.back().folder, documents) << "the sample is in use";
  // The suggested folder is made so that the dialog can open in it, and must be taken away again
  // when it ends up unused.
  EXPECT_FALSE(fs::exists(documents)) << "another folder was chosen";

  services.fileAnswers = {csv, std::nullopt};
  EXPECT_FALSE(browser.ImportDatabase());
  // After the first import the browser has tables of its own, so their folder is suggested
  // instead, and no folder in the documents is made.
  EXPECT_EQ(services.fileDialogs.back().folder, ImportedFolder()) << "the tables in use";
  EXPECT_FALSE(fs::exists(documents));

  // Chosen as suggested, the folder made for the dialog keeps the tables.
  ShapeBrowser onSample(services, state, sample.folder());
  onSample.Load();
  services.fileAnswers = {csv, documents};
  ASSERT_TRUE(onSample.ImportDatabase());
  EXPECT_EQ(services.fileDialogs.back().folder, documents);
  EXPECT_EQ(ExistingShapeTables(documents).size(), 6u);
  EXPECT_EQ(services.settings[kDataFolderSetting], documents);

  // A folder of that name that was there before is never removed.
  test::TempFolder other;
  services.documentsFolder = other.folder();
  // This time the folder is there before the dialog. It is just as empty as one made for the
  // dialog, so emptiness alone cannot be the ground for removing it.
  fs::create_directories(other.folder() + "Quorvane shapes");
  ShapeBrowser again(services, state, sample.folder());
  again.Load();
  services.fileAnswers = {csv, std::nullopt};
  EXPECT_FALSE(again.ImportDatabase());
  EXPECT_TRUE(fs::is_directory(other.folder() + "Quorvane shapes"));
}

TEST_F(BrowserImportTest, ReplacingTablesAsksFirst) {
  home.Write("tables/I.CSV", "old I");
  home.Write("tables/PIPE.CSV", "old PIPE");
  services.fileAnswers = {csv, ImportedFolder()};
  // The answer No must end the import without a message, as the user has just decided it; the
  // question itself names the tables at stake.
  services.yesNoAnswers = {false};
  EXPECT_FALSE(browser.ImportDatabase());
  EXPECT_EQ(services.questions,
            Lines{ImportedFolder() + " already holds I.CSV, PIPE.CSV. Replace them?"});
  EXPECT_EQ(ReadFile(ImportedFolder() + "I.CSV"), "old I");
  EXPECT_EQ(ExistingShapeTables(ImportedFolder()), (Lines{"I.CSV", "PIPE.CSV"}));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(services.settings.empty());

  // The answers of the first attempt are used up, so both queues are filled again.
  services.fileAnswers = {csv, ImportedFolder()};
  services.yesNoAnswers = {true};
  EXPECT_TRUE(browser.ImportDatabase());
  EXPECT_EQ(ExistingShapeTables(ImportedFolder()).size(), 6u);
  // A real table begins with the count of its first list, here one STD pipe, so "1," shows that
  // the old text was replaced.
  EXPECT_EQ(ReadFile(ImportedFolder() + "PIPE.CSV").substr(0, 2), "1,");
  EXPECT_EQ(services.settings[kDataFolderSetting], ImportedFolder());
}

TEST_F(BrowserImportTest, APickFromTheSelectionShowsAsAClickInItsList) {
  services.fileAnswers = {csv, ImportedFolder()};
  ASSERT_TRUE(browser.ImportDatabase());
  browser.PressFamily(1);  // channels on show: the pick loads the tubes first
  // The arguments are family, list, place in the list and designation: the first entry among the
  // rectangular tubes. The browser has to change family before the place means anything.
  browser.ShowPick(5, 2, 1, "HSS8X4X1/4");
  EXPECT_EQ(browser.shapeFamily(), "ST");
  EXPECT_EQ(browser.list(2).selected, 1);
  EXPECT_EQ(browser.propertyCaption(), "HSS8X4X1/4");
  EXPECT_EQ(browser.propertyList().entries[6], "Ix =  28.6");
  // What the rest of the program reads is the state, not the lines on show, so the picked shape
  // must arrive there as numbers too. The comparison is exact because both sides are the same
  // decimal text in single precision.
  EXPECT_EQ(state.selectedShape.ix, 28.6f);
  EXPECT_EQ(state.selectedShape.iy, 20.1f);
  EXPECT_EQ(state.selectedShape.area, 5.24f);
  browser.Done();
  EXPECT_TRUE(state.shapeReady);

  // A pick the file no longer holds says so and shows nothing else.
  services.messages.clear();
  // Place 1 of that list does hold a shape, W10X50. The pick is judged by its designation, so a
  // table that changed since the pick cannot put another shape in its place.
  browser.ShowPick(0, 1, 1, "W99X999");
  EXPECT_EQ(services.messages, Lines{"W99X999 is no longer in " + ImportedFolder() + "I.CSV."});
  EXPECT_EQ(browser.list(1).selected, -1);
  // Family 7 is beyond the six, and list 5 beyond the four of family 0. Neither may add to the one
  // message already there.
  browser.ShowPick(7, 1, 1, "W10X50");  // no such family: ignored
  browser.ShowPick(0, 5, 1, "W10X50");
  EXPECT_EQ(services.messages.size(), 1u);
}

// The published database (tests/support/published_database.h): every test
// skips, saying where it looked, when it is absent.
class PublishedDatabase : public ::testing::Test {
 protected:
  // Imported once, by the first test.
  void SetUp() override {
    // Has to stand in SetUp itself, since skipping means leaving the function that runs the check.
    // It also provides the path used in the next line.
    QRV_REQUIRE_PUBLISHED_DATABASE(database);
    database_ = database;
    // The test object is new for each test while these two pointers belong to the whole suite, so
    // the import runs once and the tests only read its results. A test that wrote into this folder
    // would change what the later ones see.
    if (!result_) {
      folder_ = new test::TempFolder;
      result_ = new ImportResult(ImportShapeDatabase(database, folder_->folder(), false));
    }
    // A fatal failure in SetUp keeps the test's body from running, so the tests can use the result
    // without checking it again.
    ASSERT_TRUE(result_->ok()) << result_->error;
  }
  static void TearDownTestSuite() {
    // If the tests were skipped, both pointers are still null and deleting them does nothing.
    delete result_;
    delete folder_;
    result_ = nullptr;
    folder_ = nullptr;
  }
  static inline test::TempFolder* folder_ = nullptr;
  static inline ImportResult* result_ = nullptr;
  std::string database_;
};

TEST_F(PublishedDatabase, FamilyCountsAreThePublishedOnes) {
  const ShapeDatabase& db = result_->database;
  // The thirteen counts add up to 2091, the number of rows the later tests rely on.
  EXPECT_EQ(db.typeCounts, (std::map<std::string, int>{{"W", 283},
                                                       {"M", 18},
                                                       {"S", 28},
                                                       {"HP", 22},
                                                       {"C", 32},
                                                       {"MC", 40},
                                                       {"L", 137},
                                                       {"WT", 283},
                                                       {"MT", 14},
                                                       {"ST", 28},
                                                       {"PIPE", 51},
                                                       {"HSS", 516},
                                                       {"2L", 639}}));
  EXPECT_EQ(db.leftOut, (std::map<std::string, int>{{"2L", 639}, {"round HSS", 128}}));
  // The number of lists comes from the captions of the family, so a list added to a family shows
  // up here as a size too many.
  const auto sizes = [&](int f) {
    std::vector<std::size_t> n;
    for (std::size_t k = 0; k < ShapeFamilies()[f].captions.size(); ++k)
      n.push_back(db.lists[f][k].size());
    return n;
  };
  EXPECT_EQ(sizes(0), (std::vector<std::size_t>{283, 18, 28, 22}));
  EXPECT_EQ(sizes(1), (std::vector<std::size_t>{32, 40}));
  EXPECT_EQ(sizes(2), (std::vector<std::size_t>{137}));
  EXPECT_EQ(sizes(3), (std::vector<std::size_t>{283, 14, 28}));
  EXPECT_EQ(sizes(4), (std::vector<std::size_t>{21, 21, 9}));
  EXPECT_EQ(sizes(5), (std::vector<std::size_t>{107, 281}));  // 128 round of the 516 left out
  // 1324 written and 639 + 128 = 767 left out: no row is lost between the two.
  EXPECT_EQ(db.written() + db.leftOutCount(), 2091);
}

TEST_F(PublishedDatabase, BrowserShowsThePublishedFigures) {
  const std::string tables = folder_->folder();
  const Lines w14 = Shown(tables, 0, 1, "W14X90");
  // The number of lines is checked fatally first, as the lines after it are picked by position.
  ASSERT_EQ(w14.size(), 14u);
  EXPECT_EQ(w14[0], "AREA =  26.5");
  EXPECT_EQ(w14[1], "D =  14");
  EXPECT_EQ(w14[6], "Ix =  999");
  EXPECT_EQ(w14[7], "Sx =  143");
  EXPECT_EQ(w14[12], "Zx =  157");
  const Lines pipe = Shown(tables, 4, 1, "Pipe6STD");
  ASSERT_EQ(pipe.size(), 8u);
  EXPECT_EQ(pipe[1], "OD =  6.625");
  EXPECT_EQ(pipe[5], "I =  26.5");
  const Lines hss = Shown(tables, 5, 2, "HSS10X6X3/8");
  ASSERT_EQ(hss.size(), 14u);
  EXPECT_EQ(hss[6], "Ix =  137");
  EXPECT_EQ(hss[9], "Iy =  61.8");
  EXPECT_EQ(Shown(tables, 5, 1, "HSS8X8X1/2")[1], "D =  8");
  EXPECT_EQ(Shown(tables, 4, 3, "Pipe8XXS")[0], "AREA =  20");
}

// The database read by a plain splitter of our own (quotes, no line breaks
// in fields), not by the importer: designation -> column -> text.
std::map<std::string, std::map<std::string, std::string>> PublishedRows(
    const std::string& database) {
  // Kept apart from the importer's own parser on purpose of the comparison: a mistake shared by
  // both sides would otherwise go unseen.
  std::string text = ReadFile(database);
  if (text.starts_with(kBom)) text.erase(0, kBom.size());
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> header;
  std::map<std::string, std::map<std::string, std::string>> rows;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
      // Quotes only switch the state and are dropped, so a doubled quote vanishes instead of
      // leaving one. That is enough for designations and figures.
      if (c == '"')
        quoted = !quoted;
      else if (c == ',' && !quoted)
        fields.emplace_back();
      else
        fields.back() += c;
    }
    if (header.empty()) {
      header = fields;
      continue;
    }
    std::map<std::string, std::string> row;
    // try_emplace keeps the first value stored under a name. The customary block comes first, so
    // its "Ix" wins and the metric one of the same name is ignored.
    for (std::size_t c = 0; c < header.size() && c < fields.size(); ++c)
      row.try_emplace(header[c], fields[c]);
    rows[row["AISC_Manual_Label"]] = row;
  }
  return rows;
}

// Every shape the browser lists shows, line by line, the value of the
// database column of the same meaning, as the database prints it.
TEST_F(PublishedDatabase, EveryShapeShowsItsPublishedValues) {
  const auto rows = PublishedRows(database_);
  // One row for each family, in the order of the browser's lines. The third pairs D with b and Bf
  // with d, as the longer leg counts as depth; the last takes D from Ht and Bf from B. An empty
  // name marks Rt, for which the database has no column.
  const std::vector<std::vector<std::string>> columns = {
      {"A", "d", "tw", "bf", "tf", "", "Ix", "Sx", "rx", "Iy", "Sy", "ry", "Zx", "Zy"},
      {"A", "d", "tw", "bf", "tf", "x", "eo", "Ix", "Sx", "rx", "Iy", "Sy", "ry"},
      {"A", "b", "d", "t", "W", "x", "y", "Ix", "Sx", "rx", "Iy", "Sy", "ry", "rz"},
      {"A", "d", "tw", "bf", "tf", "y", "Ix", "Sx", "rx", "Iy", "Sy", "ry"},
      {"A", "OD", "ID", "tdes", "W", "Ix", "Sx", "rx"},
      {"A", "Ht", "tdes", "B", "W", "J", "Ix", "Sx", "rx", "Iy", "Sy", "ry", "Zx", "Zy"}};
  test::RecordingServices services;
  ProgramState state;
  ShapeBrowser browser(services, state, folder_->folder());
  browser.Load();
  int compared = 0;
  for (int f = 0; f < kFamilyCount; ++f) {
    const ShapeFamily& family = ShapeFamilies()[f];
    browser.PressFamily(f);
    // Messages are never cleared in this test, so a fault in reading any family stops it here,
    // with the table's name.
    ASSERT_EQ(services.messages, Lines{}) << family.fileName;
    for (int k = 1; k <= static_cast<int>(family.captions.size()); ++k) {
      // Entry 0 is the blank line, which has no row in the database, and count() includes it.
      for (int i = 1; i < browser.list(k).count(); ++i) {
        browser.ClickList(k, i);
        const std::string& name = browser.list(k).entries[i];
        const auto row = rows.find(name);
        ASSERT_NE(row, rows.end()) << name << " is not in the database";
        const Lines& shown = browser.propertyList().entries;
        ASSERT_EQ(shown.size(), columns[f].size()) << name;
        for (std::size_t p = 0; p < shown.size(); ++p) {
          if (columns[f][p].empty()) continue;  // Rt: computed, checked above
          const std::string& published = row->second.at(columns[f][p]);
          // The published text goes through single precision and the browser's own number format
          // before it is compared, so "0.500" is expected as ".5". The test is thus about the
          // right value in the right line, not about the format.
          EXPECT_EQ(shown[p], std::string(family.labels[p]) + NumberText(FloatOf(published)))
              << name << ", column " << columns[f][p] << " = " << published;
        }
        ++compared;
      }
    }
  }
  // 2091 rows less the 767 left out. Without this count, empty lists would let the loops pass
  // without comparing anything.
  EXPECT_EQ(compared, 1324);
}

// Rt of W14X90 by hand from d 14.0, bf 14.5, tf 0.710, tw 0.440:
// h = (7 - 0.71)/3 = 2.0967, A = 10.295 + 0.9225 = 11.2175,
// I = 0.71 * 14.5^3 / 12 + 2.0967 * 0.44^3 / 12 = 180.392, Rt = sqrt(I/A) = 4.010.
TEST_F(PublishedDatabase, RtOfTheIShapesIsComputedFromTheirDimensions) {
  EXPECT_EQ(Shown(folder_->folder(), 0, 1, "W14X90")[5], "Rt =  4.01");
}

// PROPERTIES.CSV holds every shape of every type with every value of both
// blocks as the database prints it (blanks around it aside; an en dash, for
// "does not apply", as nothing), read back by the table the commands use.
TEST_F(PublishedDatabase, EveryPublishedValueOfEveryShapeIsKeptInBothBlocks) {
  const PublishedTableRead read = ReadPublishedTable(folder_->folder());
  ASSERT_TRUE(read.ok()) << read.error;
  const PublishedTable& table = read.table;
  ASSERT_EQ(table.shapes.size(), 2091u);
  std::map<std::string, int> types;
  for (const PublishedShape& shape : table.shapes) ++types[shape.type];
  // The import's counts include the types without a list, so equal maps mean that the double
  // angles and round tubes are in PROPERTIES.CSV as well.
  EXPECT_EQ(types, result_->database.typeCounts);
  EXPECT_EQ(table.usNames.size(), 82u);      // 84 columns less Type and AISC_Manual_Label
  EXPECT_EQ(table.metricNames.size(), 81u);  // 82 less AISC_Manual_Label
  // The help and the windows know the meaning and the units of each.
  for (const auto* names : {&table.usNames, &table.metricNames}) {
    for (const std::string& name : *names) EXPECT_NE(FindPropertyInfo(name), nullptr) << name;
  }

  std::string text = ReadFile(database_);
  if (text.starts_with(kBom)) text.erase(0, kBom.size());
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> header;
  // A metricStart of 0 means not found yet; column 0 is Type and can never begin the metric block.
  std::size_t metricStart = 0, row = 0, compared = 0;
  const auto trimmed = [](std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    // The blanks go first, so a dash with blanks around it is still recognised and becomes an
    // empty text.
    return t == kDash ? std::string() : t;
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Checked once the CR is gone, as a CR would count as a character other than a comma. A line
    // with nothing in it is skipped here too.
    if (line.find_first_not_of(',') == std::string::npos) continue;  // an empty row
    // Quotes are not handled in this splitter. A quoted comma would give a field too many, and the
    // check of the field count below would stop the test.
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    if (header.empty()) {
      header = fields;
      // The metric block starts at the first name that has already occurred to its left. With 84
      // customary columns that is index 84, and the metric designation follows at 85, just as the
      // customary one follows its nomenclature at 2.
      for (std::size_t c = 1; c < header.size() && metricStart == 0; ++c) {
        if (std::find(header.begin(), header.begin() + static_cast<long>(c), header[c]) !=
            header.begin() + static_cast<long>(c))
          metricStart = c;
      }
      continue;
    }
    // Shapes must be in the order of the database's rows, as they are paired by counting. A fatal
    // check comes first, because the next line indexes the table.
    ASSERT_LT(row, table.shapes.size());
    const PublishedShape& shape = table.shapes[row++];
    ASSERT_EQ(fields.size(), header.size()) << line;
    EXPECT_EQ(shape.type, fields[0]);
    EXPECT_EQ(shape.usName, fields[2]);
    EXPECT_EQ(shape.metricName, fields[metricStart + 1]);
    // By its metric name, unless that is another shape's U.S. name (metric
    // Pipe20STD is the U.S. Pipe3/4STD; the U.S. name comes first).
    const PublishedShape* byMetric = table.Find(fields[metricStart + 1]);
    ASSERT_NE(byMetric, nullptr) << fields[metricStart + 1];
    // Another shape may only be found here if the text is that shape's U.S. name; anything else
    // would mean that the lookup by metric name went astray.
    if (byMetric != &shape) {
      EXPECT_EQ(byMetric->usName, fields[metricStart + 1]);
    }
    for (std::size_t c = 1; c < header.size(); ++c) {
      if (header[c] == "AISC_Manual_Label") continue;
      // The same name stands in both blocks, so the side of metricStart on which the column lies
      // decides the system to ask for.
      const UnitSystem system = c < metricStart ? UnitSystem::US : UnitSystem::Metric;
      EXPECT_EQ(table.Text(shape, system, header[c]), trimmed(fields[c]))
          << shape.usName << ", " << header[c]
          << (system == UnitSystem::US ? " (US)" : " (metric)");
      ++compared;
    }
  }
  // The table could hold more shapes than the database has rows; equal numbers at the end show
  // that the two ran out together.
  EXPECT_EQ(row, 2091u);
  // Of the 166 columns, Type and the two designations are compared on their own above, which
  // leaves 163 for each shape: 82 customary and 81 metric.
  EXPECT_EQ(compared, 2091u * 163);  // 166 columns less the two designations
  // Worked by hand from the database's W14X90 row (W360X134 in its metric block).
  const PublishedShape* w = table.Find("W14X90");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(table.Text(*w, UnitSystem::US, "Ix"), "999");
  EXPECT_EQ(table.Text(*w, UnitSystem::Metric, "Ix"), "416");
  // The mixed number is 1 + 7/16 = 1.4375, which binary floating point holds exactly, so plain
  // equality will do. Read as a simple decimal the text would have given 1.
  EXPECT_EQ(table.Number(*w, UnitSystem::US, "k1"), 1.4375);  // "1  7/16"
}

}  // namespace
}  // namespace qrv
