/*
 * Checks the gage model against tables of expected text: three gage systems, each with its list
 * and the thickness shown for a clicked entry. The tests drive the model in the order a user
 * would: Load first, then SelectSystem to swap the list, then ClickGage with a position in that
 * list. The table-driven test walks kSystems position by position, while others find a position
 * from the gage text through the local ClickGage helper. Thicknesses are compared as strings, so
 * the number of decimals counts.
 */
#include "steel_aids/gages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

namespace qrv {
namespace {

struct GageRow {
  const char* gage;
  const char* thickness;
};

// Every gage of each system, in list order, with the thickness it shows.
const GageRow kSteelWireRows[] = {
    {"7/0", "0.490"}, {"6/0", "0.462"}, {"5/0", "0.430"}, {"4/0", "0.394"}, {"3/0", "0.362"},
    {"2/0", "0.331"}, {"1/0", "0.306"}, {"1", "0.283"},   {"2", "0.262"},   {"3", "0.244"},
    {"4", "0.225"},   {"5", "0.207"},   {"6", "0.192"},   {"7", "0.177"},   {"8", "0.162"},
    {"9", "0.148"},   {"10", "0.135"},  {"11", "0.120"},  {"12", "0.106"},  {"13", "0.092"},
    {"14", "0.080"},  {"15", "0.072"},  {"16", "0.062"},  {"17", "0.054"},  {"18", "0.048"},
    {"19", "0.041"},  {"20", "0.035"},
};
// These rows run from gage 3 to 28 without a gap, so gage g stands at position g - 3. Gage 14 is
// at 11, the position clicked in the test of ignored systems.
const GageRow kUncoatedSheetRows[] = {
    {"3", "0.2391"},  {"4", "0.2242"},  {"5", "0.2092"},  {"6", "0.1943"},  {"7", "0.1793"},
    {"8", "0.1644"},  {"9", "0.1495"},  {"10", "0.1345"}, {"11", "0.1196"}, {"12", "0.1046"},
    {"13", "0.0897"}, {"14", "0.0747"}, {"15", "0.0673"}, {"16", "0.0598"}, {"17", "0.0538"},
    {"18", "0.0478"}, {"19", "0.0418"}, {"20", "0.0359"}, {"21", "0.0329"}, {"22", "0.0299"},
    {"23", "0.0269"}, {"24", "0.0239"}, {"25", "0.0209"}, {"26", "0.0179"}, {"27", "0.0164"},
    {"28", "0.0149"},
};
// Gages 8 to 30 give 23 rows at positions 0 to 22. The test of positions outside the list relies
// on 23 being the first one past the end.
const GageRow kGalvanizedSheetRows[] = {
    {"8", "0.1681"},  {"9", "0.1532"},  {"10", "0.1382"}, {"11", "0.1233"}, {"12", "0.1084"},
    {"13", "0.0934"}, {"14", "0.0785"}, {"15", "0.0710"}, {"16", "0.0635"}, {"17", "0.0575"},
    {"18", "0.0516"}, {"19", "0.0456"}, {"20", "0.0396"}, {"21", "0.0366"}, {"22", "0.0336"},
    {"23", "0.0306"}, {"24", "0.0276"}, {"25", "0.0247"}, {"26", "0.0217"}, {"27", "0.0202"},
    {"28", "0.0187"}, {"29", "0.0172"}, {"30", "0.0157"},
};

// Ties a system constant to its caption and rows. The span does not own the rows; it views the
// arrays above, which live as long as the program.
struct SystemExpectation {
  int system;
  const char* caption;
  std::span<const GageRow> rows;
};

// Captions are compared character for character, so the two blanks in "Rolled  Sheet" are part of
// the expected text.
const SystemExpectation kSystems[] = {
    {kSteelWire, "U.S. Steel Wire Gage", kSteelWireRows},
    {kUncoatedSheet, "Uncoated Rolled  Sheet Gage", kUncoatedSheetRows},
    {kGalvanizedSheet, "Galvanized Sheet Gage", kGalvanizedSheetRows},
};

// Clicks the entry `gage` of the list on display; false when it is not listed.
bool ClickGage(Gages& model, const std::string& gage) {
  const auto& entries = model.gageList().entries;
  // The whole text must match: in the wire list "1" finds position 7, not "1/0" at position 6.
  const auto it = std::find(entries.begin(), entries.end(), gage);
  if (it == entries.end()) return false;
  // The distance from the start is the position the model takes; wire gage "14" gives 20, since
  // "1" stands at 7 after the seven "/0" gages.
  model.ClickGage(static_cast<int>(it - entries.begin()));
  return true;
}

TEST(Gages, LoadListsTheSteelWireGagesWithNothingSelected) {
  Gages model;
  model.Load();
  EXPECT_EQ(model.currentSystem(), kSteelWire);
  EXPECT_EQ(model.gageList().count(), 27);
  // A selection of -1 means no entry is selected, and it goes with an empty thickness.
  EXPECT_EQ(model.gageList().selected, -1);
  EXPECT_EQ(model.thickness(), "");
}

TEST(Gages, EachSystemListsItsGagesAndShowsEveryThickness) {
  Gages model;
  model.Load();
  for (const SystemExpectation& s : kSystems) {
    EXPECT_EQ(Gages::SystemCaption(s.system), s.caption);
    model.SelectSystem(s.system);
    // Fatal, because the loop below indexes the model's entries by the table's size and would run
    // past a shorter list.
    ASSERT_EQ(model.gageList().count(), static_cast<int>(s.rows.size())) << s.caption;
    for (std::size_t p = 0; p < s.rows.size(); ++p) {
      EXPECT_EQ(model.gageList().entries[p], s.rows[p].gage) << s.caption << " position " << p;
      model.ClickGage(static_cast<int>(p));
      EXPECT_EQ(model.gageList().selected, static_cast<int>(p));
      EXPECT_EQ(model.thickness(), s.rows[p].thickness) << s.caption << " gage " << s.rows[p].gage;
    }
  }
}

TEST(Gages, ThicknessesKeepTheirTrailingZerosAndGageTwentyDiffersBySystem) {
  struct Case {
    const char* name;
    int system;
    const char* gage;
    const char* thickness;
  };
  // Gage 14 reads 0.080 as wire but 0.0747 as uncoated sheet, so a lookup in the wrong system
  // shows up. Text such as "0.49" would not equal "0.490".
  const Case cases[] = {
      {"wire 7/0", kSteelWire, "7/0", "0.490"},
      {"wire 14", kSteelWire, "14", "0.080"},
      {"uncoated sheet 14", kUncoatedSheet, "14", "0.0747"},
      {"galvanized sheet 15", kGalvanizedSheet, "15", "0.0710"},
      {"wire 20", kSteelWire, "20", "0.035"},
      {"uncoated sheet 20", kUncoatedSheet, "20", "0.0359"},
      {"galvanized sheet 20", kGalvanizedSheet, "20", "0.0396"},
  };
  Gages model;
  model.Load();
  for (const Case& c : cases) {
    // The system has to be chosen first, since the helper searches the list on display.
    model.SelectSystem(c.system);
    ASSERT_TRUE(ClickGage(model, c.gage)) << c.name;
    EXPECT_EQ(model.thickness(), c.thickness) << c.name;
  }
}

TEST(Gages, ChangingTheSystemEmptiesTheThicknessAndSelectsNothing) {
  struct Case {
    int system;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {kUncoatedSheet, "3", "28"},
      {kGalvanizedSheet, "8", "30"},
      {kSteelWire, "7/0", "20"},
      {kSteelWire, "7/0", "20"},  // the option already current
  };
  Gages model;
  model.Load();
  for (const Case& c : cases) {
    // Selects the first entry so that there is a thickness to lose; the assertion below proves it
    // was shown before the system changes.
    model.ClickGage(0);
    ASSERT_FALSE(model.thickness().empty());
    model.SelectSystem(c.system);
    EXPECT_EQ(model.currentSystem(), c.system);
    EXPECT_EQ(model.thickness(), "") << c.first;
    EXPECT_EQ(model.gageList().selected, -1) << c.first;
    EXPECT_EQ(model.gageList().entries.front(), c.first);
    EXPECT_EQ(model.gageList().entries.back(), c.last);
  }
}

TEST(Gages, APositionOutsideTheListShowsNothing) {
  Gages model;
  model.Load();
  model.SelectSystem(kGalvanizedSheet);
  // The galvanized list ends at position 22, so these are one below the start, one past the end
  // and far beyond it.
  for (int position : {-1, 23, 1000}) {
    // Position 2 is gage 10 with 0.1382. Selecting it again before each bad position shows that
    // the bad click clears an existing selection instead of leaving it.
    model.ClickGage(2);
    model.ClickGage(position);
    EXPECT_EQ(model.thickness(), "") << position;
    EXPECT_EQ(model.gageList().selected, -1) << position;
  }
}

TEST(Gages, SystemsOutsideOneToThreeAreIgnored) {
  Gages model;
  model.Load();
  model.SelectSystem(kUncoatedSheet);
  model.ClickGage(11);
  // An unknown system leaves the thickness in place, whereas choosing a valid one empties it, even
  // the one already current.
  for (int system : {0, 4, -1}) {
    model.SelectSystem(system);
    EXPECT_EQ(model.currentSystem(), kUncoatedSheet) << system;
    EXPECT_EQ(model.thickness(), "0.0747") << system;
    EXPECT_EQ(Gages::SystemCaption(system), "") << system;
  }
}

}  // namespace
}  // namespace qrv
