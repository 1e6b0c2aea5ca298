#include "rebar/bar_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/report.h"
#include "common/run_time_error.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using test::RecordingServices;
using O = BarOption;

// The list position of a bar name ("#8"), or of the blank entry (" ").
int Position(const BarData& model, const std::string& name) {
  const auto& entries = model.barList().entries;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i] == name) return i;
  }
  ADD_FAILURE() << "no list entry " << name;
  return -1;
}

// Types the strengths, clicks the options and then the bar, as a user would.
void Enter(BarData& model, const std::string& bar, const std::string& fy, const std::string& fc,
           std::initializer_list<BarOption> options = {}) {
  for (BarOption option : options) model.ClickOption(option);
  model.SetFcText(fc);
  model.SetFyText(fy);
  model.ClickBar(Position(model, bar));
}

struct Lengths {
  std::string developmentInches, developmentFeet, lapInches, lapFeet;
  bool operator==(const Lengths&) const = default;
};

Lengths LengthsOf(const BarData& model) {
  return {model.developmentInchesText(), model.developmentFeetText(), model.lapInchesText(),
          model.lapFeetText()};
}

std::ostream& operator<<(std::ostream& out, const Lengths& l) {
  return out << l.developmentInches << " / " << l.developmentFeet << ", lap " << l.lapInches
             << " / " << l.lapFeet;
}

class BarDataTest : public ::testing::Test {
 protected:
  RecordingServices services;
  ProgramState state;
};

// Load step.

TEST_F(BarDataTest, LoadFillsTheListSelectsNumberThreeAndShowsTheDefaults) {
  state.printerFont.bold = true;
  const PrinterFont before = state.printerFont;
  BarData model(services, state);
  // Making the model loads nothing: its window loads it once its controls exist.
  EXPECT_EQ(state.printerFont, before);
  EXPECT_EQ(model.barList().count(), 0);
  model.Load();
  EXPECT_EQ(model.barList().entries,
            (std::vector<std::string>{" ", "#3", "#4", "#5", "#6", "#7", "#8", "#9", "#10", "#11",
                                      "#14", "#18"}));
  EXPECT_EQ(model.barList().selected, 1);
  EXPECT_EQ(model.title(), " FOR BAR SIZE #3");
  EXPECT_EQ(model.weightText(), "0.376");
  EXPECT_EQ(model.diameterText(), "0.375");
  EXPECT_EQ(model.areaText(), "0.110");
  EXPECT_EQ(model.perimeterText(), "1.178");
  EXPECT_EQ(model.fyText(), "50000");
  EXPECT_EQ(model.fcText(), "3500");
  // 0.04 x 0.11 x 50000 / 3500^0.5 = 3.72, x 1.4 = 5.21: raised to 12 in.
  EXPECT_EQ(LengthsOf(model), (Lengths{"12.00", "1.00", "15.60", "1.30"}));
  EXPECT_EQ(model.fractionLessCaption(),
            "Less than 3/4 of the bars, within lap length are lapped.");
  EXPECT_EQ(model.fractionMoreCaption(),
            "More than 3/4 of the bars, within lap length are lapped.");
  EXPECT_FALSE(model.pickerVisible());
  EXPECT_TRUE(services.messages.empty());

  const std::vector<BarOption> selected{O::StraightBar,   O::TopBars,     O::CoverUnder3,
                                        O::SpacingUnder6, O::NotBundled,  O::NotTieBars,
                                        O::LowStress,     O::FractionMore};
  for (int i = 0; i < kBarOptionCount; ++i) {
    const auto option = static_cast<BarOption>(i);
    const bool expected = std::find(selected.begin(), selected.end(), option) != selected.end();
    EXPECT_EQ(model.IsSelected(option), expected) << "option " << i;
  }

  // The printer font ends the load as ARIAL 9; the other attributes stay.
  EXPECT_EQ(state.printerFont.name, "ARIAL");
  EXPECT_EQ(state.printerFont.size, 9);
  EXPECT_TRUE(state.printerFont.bold);
}

// Bar table.

struct DetailCase {
  const char* entry;
  const char* title;
  const char* weight;
  const char* diameter;
  const char* area;
  const char* perimeter;
};

TEST_F(BarDataTest, EachListEntryShowsItsTableRow) {
  const DetailCase cases[] = {
      {" ", " FOR BAR SIZE  ", "0.000", "0.000", "0.000", "0.000"},
      {"#3", " FOR BAR SIZE #3", "0.376", "0.375", "0.110", "1.178"},
      {"#4", " FOR BAR SIZE #4", "0.668", "0.500", "0.200", "1.571"},
      {"#5", " FOR BAR SIZE #5", "1.043", "0.625", "0.310", "1.963"},
      {"#6", " FOR BAR SIZE #6", "1.502", "0.750", "0.440", "2.356"},
      {"#7", " FOR BAR SIZE #7", "2.044", "0.875", "0.600", "2.749"},
      {"#8", " FOR BAR SIZE #8", "2.670", "1.000", "0.790", "3.142"},
      {"#9", " FOR BAR SIZE #9", "3.400", "1.128", "1.000", "3.544"},
      {"#10", " FOR BAR SIZE #10", "4.303", "1.270", "1.270", "3.990"},
      {"#11", " FOR BAR SIZE #11", "5.313", "1.410", "1.560", "4.430"},
      {"#14", " FOR BAR SIZE #14", "7.650", "1.693", "2.250", "5.320"},
      {"#18", " FOR BAR SIZE #18", "13.600", "2.257", "4.000", "7.090"},
  };
  BarData model(services, state);
  model.Load();
  for (const DetailCase& c : cases) {
    model.ClickBar(Position(model, c.entry));
    EXPECT_EQ(model.title(), c.title) << c.entry;
    EXPECT_EQ(model.weightText(), c.weight) << c.entry;
    EXPECT_EQ(model.diameterText(), c.diameter) << c.entry;
    EXPECT_EQ(model.areaText(), c.area) << c.entry;
    EXPECT_EQ(model.perimeterText(), c.perimeter) << c.entry;
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST(BarTableTest, RowZeroIsBlankAndRowsOutsideTheTableRaise) {
  EXPECT_EQ(BarTable(0).name, "");
  EXPECT_EQ(BarTable(0).area, 0.0);
  EXPECT_EQ(BarTable(11).name, "#18");
  for (int index : {-1, 12}) {
    try {
      BarTable(index);
      ADD_FAILURE() << "row " << index << " did not raise";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::SubscriptOutOfRange) << index;
    }
  }
}

TEST_F(BarDataTest, BlankEntryShowsZerosAndTheTwelveInchMinimum) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::OtherBars});
  model.ClickBar(0);
  EXPECT_EQ(model.title(), " FOR BAR SIZE  ");
  EXPECT_EQ(model.areaText(), "0.000");
  EXPECT_EQ(LengthsOf(model), (Lengths{"12.00", "1.00", "15.60", "1.30"}));
  EXPECT_TRUE(services.messages.empty());
}

// Development length.

struct DevelopmentCase {
  const char* name;
  const char* bar;
  const char* fy;
  const char* fc;
  std::vector<BarOption> options;
  const char* inches;
  const char* feet;
};

TEST_F(BarDataTest, DevelopmentLengthAppliesEveryFactor) {
  const DevelopmentCase cases[] = {
      {"defaults: 5.21 raised to 12", "#3", "50000", "3500", {}, "12.00", "1.00"},
      {"#8 Fy 60000 Fc' 4000 other", "#8", "60000", "4000", {O::OtherBars}, "29.98", "2.50"},
      {"#8 top bars x 1.4", "#8", "60000", "4000", {O::TopBars}, "41.97", "3.50"},
      {"#8 top bars hooked: xi 360",
       "#8",
       "60000",
       "4000",
       {O::TopBars, O::HookedBar},
       "15.93",
       "1.33"},
      {"#8 Fy 70000 x (2 - 60000/Fy)", "#8", "70000", "4000", {O::OtherBars}, "39.97", "3.33"},
      {"#14 uses 0.085 Fy / root Fc'", "#14", "60000", "4000", {O::OtherBars}, "80.64", "6.72"},
      {"#14 top bars", "#14", "60000", "4000", {O::TopBars}, "112.89", "9.41"},
      {"#18 spacing and cover x 0.8",
       "#18",
       "75000",
       "5000",
       {O::OtherBars, O::SpacingOver6, O::CoverOver3},
       "112.01",
       "9.33"},
      {"#18 spacing > 6 with cover < 3: no reduction",
       "#18",
       "75000",
       "5000",
       {O::OtherBars, O::SpacingOver6, O::CoverUnder3},
       "140.01",
       "11.67"},
      {"#18 cover > 3 with spacing < 6: no reduction",
       "#18",
       "75000",
       "5000",
       {O::OtherBars, O::CoverOver3, O::SpacingUnder6},
       "140.01",
       "11.67"},
      {"#8 3 bundle group x 1.2",
       "#8",
       "60000",
       "4000",
       {O::OtherBars, O::Bundle3},
       "35.97",
       "3.00"},
      {"#8 4 bundle group x 1.33",
       "#8",
       "60000",
       "4000",
       {O::OtherBars, O::Bundle4},
       "39.87",
       "3.32"},
      {"back to not bundled",
       "#8",
       "60000",
       "4000",
       {O::OtherBars, O::Bundle4, O::NotBundled},
       "29.98",
       "2.50"},
      {"hooked then straight again",
       "#8",
       "60000",
       "4000",
       {O::OtherBars, O::HookedBar, O::StraightBar},
       "29.98",
       "2.50"},
      {"number at the start of the text",
       "#8",
       "60000 psi",
       " 4e3",
       {O::OtherBars},
       "29.98",
       "2.50"},
      // Hook stress 540 x 126.491 = 68305.4: the floor 0.0004 x 1.0 x 68305.4 = 27.32 over
      // 0.04 x 0.79 x 540 = 17.06, x (2 - 60000 / 68305.4).
      {"hook stress above 60000 takes the Fy factor",
       "#8",
       "60000",
       "16000",
       {O::OtherBars, O::HookedBar},
       "30.64",
       "2.55"},
      // The floor of #3 to #11: 0.04 x 0.31 x 60000 / 77.46 = 9.60 is raised to
      // 0.0004 x 0.625 x 60000 = 15.00.
      {"#5 Fy 60000 Fc' 6000: the 0.0004 db Fy floor",
       "#5",
       "60000",
       "6000",
       {O::OtherBars},
       "15.00",
       "1.25"},
      {"the floor before the factors: x 1.4", "#5", "60000", "6000", {O::TopBars}, "21.00", "1.75"},
      // #11: 0.04 x 1.56 x 60000 / 77.46 = 48.33 over the floor 0.0004 x 1.41 x 60000 = 33.84.
      {"#11 clear of the floor", "#11", "60000", "6000", {O::OtherBars}, "48.33", "4.03"},
      // #14 has no floor: at Fc' 40000, 0.085 x 60000 / 200 = 25.50, under the
      // 0.0004 x 1.693 x 60000 = 40.63 a floor would give.
      {"#14 has no floor", "#14", "60000", "40000", {O::OtherBars}, "25.50", "2.13"},
  };
  for (const DevelopmentCase& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    for (BarOption option : c.options) model.ClickOption(option);
    Enter(model, c.bar, c.fy, c.fc);
    EXPECT_EQ(model.developmentInchesText(), c.inches) << c.name;
    EXPECT_EQ(model.developmentFeetText(), c.feet) << c.name;
    EXPECT_TRUE(recorder.messages.empty()) << c.name;
  }
}

struct HookCase {
  const char* name;
  const char* bar;
  const char* fy;
  BarOption position;
  const char* inches;
};

// Hooked bars in 4 bar bundles (x 1.33, clear of the 12 in minimum):
// ld = 0.04 Ab xi (x 1.4 for top bars) x 1.33; #14 and #18 use 0.085 and 0.11. For #3 to #6
// the floor 0.0004 db (xi root Fc') governs, xi root 4000 = 63.2456 xi being the Fy it uses.
TEST_F(BarDataTest, HookTableByBarSizeFyAndTopBars) {
  const HookCase cases[] = {
      {"#5 Fy 60000 top: xi 540, floor", "#5", "60000", O::TopBars, "15.90"},
      {"#5 Fy 50000 top: xi 360", "#5", "50000", O::TopBars, "12.00"},
      {"#6 Fy 60000 top: xi 450, floor", "#6", "60000", O::TopBars, "15.90"},
      {"#6 Fy 60000 other: xi 540, floor", "#6", "60000", O::OtherBars, "13.63"},
      {"#6 Fy 50000 top: xi 360, floor", "#6", "50000", O::TopBars, "12.72"},
      {"#7 Fy 60000 top: xi 360", "#7", "60000", O::TopBars, "16.09"},
      {"#7 Fy 60000 other: xi 540", "#7", "60000", O::OtherBars, "17.24"},
      {"#9 Fy 60000 other: xi 540", "#9", "60000", O::OtherBars, "28.73"},
      {"#10 Fy 60000 top: xi 360", "#10", "60000", O::TopBars, "34.05"},
      {"#10 Fy 60000 other: xi 480", "#10", "60000", O::OtherBars, "32.43"},
      {"#10 Fy 50000 other: xi 360", "#10", "50000", O::OtherBars, "24.32"},
      {"#10 Fy just under 60000 other: xi 360", "#10", "59999.99", O::OtherBars, "24.32"},
      {"#11 Fy 60000 top: xi 360", "#11", "60000", O::TopBars, "41.83"},
      {"#11 Fy 60000 other: xi 420", "#11", "60000", O::OtherBars, "34.86"},
      {"#11 Fy 50000 other: xi 360", "#11", "50000", O::OtherBars, "29.88"},
      {"#14 Fy 60000 top: xi 330", "#14", "60000", O::TopBars, "52.23"},
      {"#14 Fy 50000 other: xi 330", "#14", "50000", O::OtherBars, "37.31"},
      {"#18 Fy 60000 top: xi 220", "#18", "60000", O::TopBars, "45.06"},
      {"#18 Fy 60000 other: xi 220", "#18", "60000", O::OtherBars, "32.19"},
  };
  for (const HookCase& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    Enter(model, c.bar, c.fy, "4000", {O::HookedBar, O::Bundle4, c.position});
    EXPECT_EQ(model.developmentInchesText(), c.inches) << c.name;
  }
}

// Lap splice length.

struct LapCase {
  const char* name;
  std::vector<BarOption> options;
  const char* inches;
  const char* feet;
};

TEST_F(BarDataTest, LapMultipliersForNumberEight) {
  // #8, Fy 60000, Fc' 4000, other, straight: ld = 29.98 in.
  const LapCase cases[] = {
      {"low stress, less than", {O::LowStress, O::FractionLess}, "29.98", "2.50"},
      {"low stress, more than", {O::LowStress, O::FractionMore}, "38.97", "3.25"},
      {"high stress, less than", {O::HighStress, O::FractionLess}, "38.97", "3.25"},
      {"high stress, more than", {O::HighStress, O::FractionMore}, "50.96", "4.25"},
      {"tie bars, high stress", {O::HighStress, O::FractionMore, O::TieBars}, "59.96", "5.00"},
      {"tie bars, low stress", {O::LowStress, O::FractionLess, O::TieBars}, "59.96", "5.00"},
      {"tie bars then not", {O::TieBars, O::NotTieBars, O::HighStress}, "50.96", "4.25"},
  };
  for (const LapCase& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    Enter(model, "#8", "60000", "4000", {O::OtherBars});
    for (BarOption option : c.options) model.ClickOption(option);
    EXPECT_EQ(model.lapInchesText(), c.inches) << c.name;
    EXPECT_EQ(model.lapFeetText(), c.feet) << c.name;
    EXPECT_EQ(model.developmentInchesText(), "29.98") << c.name;
  }
}

TEST_F(BarDataTest, TieBarsDoubleTheDefaultLength) {
  BarData model(services, state);
  model.Load();
  model.ClickOption(O::TieBars);
  EXPECT_EQ(LengthsOf(model), (Lengths{"12.00", "1.00", "24.00", "2.00"}));
}

TEST_F(BarDataTest, StressOptionRelabelsTheFractionOptionsWithoutMovingTheSelection) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::OtherBars});
  EXPECT_EQ(model.lapInchesText(), "38.97");  // low stress, more than: 1.3

  model.ClickOption(O::HighStress);
  EXPECT_EQ(model.fractionLessCaption(),
            "Less than 1/2 of the bars, within lap length are lapped.");
  EXPECT_EQ(model.fractionMoreCaption(),
            "More than 1/2 of the bars, within lap length are lapped.");
  EXPECT_TRUE(model.IsSelected(O::FractionMore));
  EXPECT_FALSE(model.IsSelected(O::FractionLess));
  EXPECT_EQ(model.lapInchesText(), "50.96");  // now 1.7

  model.ClickOption(O::LowStress);
  EXPECT_EQ(model.fractionMoreCaption(),
            "More than 3/4 of the bars, within lap length are lapped.");
  EXPECT_TRUE(model.IsSelected(O::FractionMore));
}

TEST_F(BarDataTest, HookedLapRestsOnTheStraightLength) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::TopBars, O::HookedBar});
  // Hooked: 15.93 in shown; the lap is 1.3 x the straight 41.97 in.
  EXPECT_EQ(LengthsOf(model), (Lengths{"15.93", "1.33", "54.56", "4.55"}));
}

// Strength messages.

struct MessageCase {
  const char* name;
  const char* fy;
  const char* fc;
  const char* message;
};

TEST_F(BarDataTest, MissingStrengthShowsItsMessageAndKeepsTheLengths) {
  const MessageCase cases[] = {
      {"empty Fc'", "60000", "", "ENTER A VALUE FOR Fc'"},
      {"empty Fy", "", "4000", "ENTER A VALUE FOR Fy"},
      {"both zero: Fc' tested first", "0", "0", "ENTER A VALUE FOR Fc'"},
      {"both empty: Fc' tested first", "", "", "ENTER A VALUE FOR Fc'"},
      {"letters read as zero", "abc", "4000", "ENTER A VALUE FOR Fy"},
      {"negative Fc'", "60000", "-4000", "ENTER A VALUE FOR Fc'"},
      {"negative Fy", "-60000", "4000", "ENTER A VALUE FOR Fy"},
      {"a lone point", "60000", ".", "ENTER A VALUE FOR Fc'"},
      {"blanks only", "   ", "4000", "ENTER A VALUE FOR Fy"},
      {"minus zero", "-0", "4000", "ENTER A VALUE FOR Fy"},
      {"too small for a double reads as zero", "60000", "1e-400", "ENTER A VALUE FOR Fc'"},
      {"a sign alone", "+", "4000", "ENTER A VALUE FOR Fy"},
  };
  for (const MessageCase& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    Enter(model, "#8", "60000", "4000", {O::OtherBars});
    const Lengths before = LengthsOf(model);
    recorder.messages.clear();

    model.SetFcText(c.fc);
    model.SetFyText(c.fy);
    ASSERT_FALSE(recorder.messages.empty()) << c.name;
    EXPECT_EQ(recorder.messages.back(), c.message) << c.name;
    EXPECT_EQ(LengthsOf(model), before) << c.name;

    // Changing the bar still updates its details; the lengths wait for a strength.
    recorder.messages.clear();
    model.ClickBar(Position(model, "#14"));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(model.title(), " FOR BAR SIZE #14") << c.name;
    EXPECT_EQ(model.areaText(), "2.250") << c.name;
    EXPECT_EQ(LengthsOf(model), before) << c.name;
  }
}

TEST_F(BarDataTest, StoppedUpdateLeavesTheFractionCaptionsAsTheyWere) {
  BarData model(services, state);
  model.Load();
  model.SetFyText("");
  model.ClickOption(O::HighStress);
  EXPECT_EQ(services.messages.back(), "ENTER A VALUE FOR Fy");
  EXPECT_EQ(model.fractionMoreCaption(),
            "More than 3/4 of the bars, within lap length are lapped.");
  model.SetFyText("60000");
  EXPECT_EQ(model.fractionMoreCaption(),
            "More than 1/2 of the bars, within lap length are lapped.");
}

struct OverflowCase {
  const char* name;
  const char* bar;
  std::vector<BarOption> options;
  const char* fc;  // typed first
  const char* fy;  // typed last
};

TEST_F(BarDataTest, OverflowShowsOneMessageAndKeepsEveryLength) {
  const std::string thousandDigits(1000, '9');
  const OverflowCase cases[] = {
      {"Fy too large for a double", "#8", {}, "4000", "1e400"},
      {"both too large: the read stops at Fy", "#8", {}, "1e400", "1e400"},
      {"a thousand digits", "#8", {}, "4000", thousandDigits.c_str()},
      {"base length beyond a double", "#8", {}, "1e-300", "1e308"},
      {"#14 base length beyond a double", "#14", {}, "1e-300", "1e308"},
      {"#18 base length beyond a double", "#18", {}, "1e-300", "1e308"},
      {"tie bar lap beyond a double", "#8", {O::TieBars}, "0.004", "1e308"},
      {"hooked length fits, the straight lap does not", "#8", {O::HookedBar}, "1e-10", "1e308"},
  };
  for (const OverflowCase& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    Enter(model, c.bar, "60000", "4000", {O::OtherBars});
    for (BarOption option : c.options) model.ClickOption(option);
    model.SetFcText(c.fc);
    const Lengths before = LengthsOf(model);
    recorder.messages.clear();

    model.SetFyText(c.fy);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Overflow"}) << c.name;
    EXPECT_EQ(LengthsOf(model), before) << c.name;
  }
}

TEST_F(BarDataTest, FcTooLargeForADoubleKeepsTheEarlierResults) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::OtherBars});
  model.SetFcText("1e400");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Overflow"});
  EXPECT_EQ(LengthsOf(model), (Lengths{"29.98", "2.50", "38.97", "3.25"}));
  model.SetFcText("4000");
  EXPECT_EQ(services.messages.size(), 1u);
}

// Strength picker.

TEST_F(BarDataTest, PickersListTheirStrengthsWithTheThirdEntrySelected) {
  BarData model(services, state);
  model.Load();
  model.OpenFyPicker();
  EXPECT_TRUE(model.pickerVisible());
  EXPECT_EQ(model.pickerCaption(), "Bar Yield Strength Fy");
  EXPECT_EQ(model.pickerList().entries,
            (std::vector<std::string>{"", "40000", "50000", "60000", "70000", "80000"}));
  EXPECT_EQ(model.pickerList().SelectedText(), "60000");

  model.OpenFcPicker();
  EXPECT_EQ(model.pickerCaption(), "Conc. Compressive Strength Fc'");
  EXPECT_EQ(model.pickerList().entries,
            (std::vector<std::string>{"", "2000", "2500", "3000", "3500", "4000", "4500", "5000",
                                      "5500", "6000"}));
  EXPECT_EQ(model.pickerList().SelectedText(), "3000");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BarDataTest, AcceptWritesTheEntryIntoItsBoxAndRecomputes) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "50000", "3000", {O::OtherBars});
  model.OpenFyPicker();
  model.Accept();  // 60000
  model.OpenFcPicker();
  model.ClickPickerEntry(5);  // 4000
  model.Accept();
  EXPECT_EQ(model.fyText(), "60000");
  EXPECT_EQ(model.fcText(), "4000");
  EXPECT_EQ(LengthsOf(model), (Lengths{"29.98", "2.50", "38.97", "3.25"}));
  EXPECT_FALSE(model.pickerVisible());
  EXPECT_EQ(model.pickerList().count(), 10);  // Accept keeps the list
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BarDataTest, CancelEmptiesThePickerAndLeavesTheBoxes) {
  BarData model(services, state);
  model.Load();
  model.OpenFcPicker();
  model.ClickPickerEntry(9);
  model.Cancel();
  EXPECT_FALSE(model.pickerVisible());
  EXPECT_EQ(model.pickerList().count(), 0);
  EXPECT_EQ(model.fcText(), "3500");
  EXPECT_EQ(LengthsOf(model), (Lengths{"12.00", "1.00", "15.60", "1.30"}));
}

TEST_F(BarDataTest, AcceptingTheEmptyEntryEmptiesTheBoxAndShowsItsMessage) {
  const struct {
    bool fy;
    const char* message;
  } cases[] = {{true, "ENTER A VALUE FOR Fy"}, {false, "ENTER A VALUE FOR Fc'"}};
  for (const auto& c : cases) {
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    c.fy ? model.OpenFyPicker() : model.OpenFcPicker();
    model.ClickPickerEntry(0);
    model.Accept();
    EXPECT_EQ(c.fy ? model.fyText() : model.fcText(), "") << c.message;
    EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(LengthsOf(model), (Lengths{"12.00", "1.00", "15.60", "1.30"})) << c.message;
  }
}

TEST_F(BarDataTest, PickerIgnoresClicksOutsideItsListAndAcceptWhenHidden) {
  BarData model(services, state);
  model.Load();
  model.SetFyText("65000");
  model.OpenFyPicker();
  model.ClickPickerEntry(-1);  // out of the list: ignored
  model.ClickPickerEntry(6);   // out of the list: ignored
  EXPECT_EQ(model.pickerList().SelectedText(), "60000");

  model.Cancel();
  model.Accept();  // hidden picker: nothing to accept
  EXPECT_EQ(model.fyText(), "65000");
  EXPECT_TRUE(services.messages.empty());
}

// Report.

struct ReportLine {
  bool indent;
  bool bold;
  std::string text;
  bool operator==(const ReportLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReportLine& line) {
  return out << (line.indent ? "[indent]" : "") << (line.bold ? "[bold]" : "") << line.text;
}

// The printed lines with the bold attribute each was printed in.
std::vector<ReportLine> PrintedLines(const Report& report) {
  std::vector<ReportLine> lines;
  bool bold = report.font().bold;
  for (const ReportStep& step : report.steps()) {
    if (step.kind == ReportStep::Kind::Bold) bold = step.on;
    if (step.kind == ReportStep::Kind::EmptyLine) lines.push_back({false, bold, ""});
    if (step.kind == ReportStep::Kind::Text) lines.push_back({step.zone == 1, bold, step.text});
  }
  return lines;
}

TEST_F(BarDataTest, ReportForNumberEightLineByLine) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::OtherBars});
  model.PrintBarReport();
  ASSERT_EQ(services.reports.size(), 1u);
  const Report& report = services.reports.front();
  EXPECT_EQ(report.font().name, "ARIAL");
  EXPECT_EQ(report.font().size, 9);

  const std::vector<ReportLine> expected{
      {false, false, ""},
      {false, false, ""},
      {false, false, "Quorvane, 1.0"},
      {false, false, ""},
      {true, false, "BAR DATA"},
      {false, false, ""},
      {true, true, "BAR SIZE IS #8"},
      {false, false, ""},
      {true, false, "BASE BAR DATA"},
      {false, false, ""},
      {true, false, "Bar weight = 2.67 lbs/ft"},
      {true, false, "Bar diameter = 1.00 in"},
      {true, false, "Bar area = 0.79 in^2"},
      {true, false, "Bar perimeter = 3.14 in"},
      {false, false, ""},
      {true, false, "PLACEMENT CONDITION"},
      {false, false, ""},
      {true, false, "Bar yield strength = 60000 psi"},
      {true, false, "Concrete compressive strength = 4000 psi"},
      {true, false, "For the development length shown, bars are considered straight!"},
      {true, false, "Bars are not considered Top Bars."},
      {true, false, "Concrete cover is less than 3 in"},
      {true, false, "Bar Spacing is less than 6 in"},
      {true, false, "Bars are not bundled."},
      {false, false, ""},
      {true, true, "Minimum Bar development length (Ld) = 2.50 ft"},
      {false, false, ""},
      {true, false, "BAR LAP LENGTH DATA"},
      {false, false, ""},
      {true, false, "Bars are not considered Tie Bars!"},
      {true, false, "Bars are located in low stress area, i.e. less than 50% of bar yield."},
      {true, false, "More than 3/4 of the bars, within 3.25 ft are lapped."},
      {false, false, ""},
      {true, true, "Minimum bar lap length = 3.25 ft"},
  };
  const std::vector<ReportLine> printed = PrintedLines(report);
  ASSERT_EQ(printed.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(printed[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_FALSE(report.steps().back().kind == ReportStep::Kind::Bold && report.steps().back().on);
}

TEST_F(BarDataTest, ReportFollowsTheOptionsAndPrintsTheBoxesAsShown) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#18", "75000 psi", "5e3",
        {O::HookedBar, O::TopBars, O::CoverOver3, O::SpacingOver6, O::Bundle3, O::HighStress,
         O::FractionLess});
  model.PrintBarReport();
  model.ClickOption(O::Bundle4);
  model.ClickOption(O::TieBars);
  model.ClickOption(O::LowStress);
  model.PrintBarReport();
  ASSERT_EQ(services.reports.size(), 2u);

  const std::vector<std::string> first = services.reports[0].Lines();
  ASSERT_EQ(first.size(), 34u);
  EXPECT_EQ(first[6], "\tBAR SIZE IS #18");
  EXPECT_EQ(first[17], "\tBar yield strength = 75000 psi psi");
  EXPECT_EQ(first[18], "\tConcrete compressive strength = 5e3 psi");
  EXPECT_EQ(first[19], "\t For the development length shown, bars are considered Hooked!");
  EXPECT_EQ(first[20], "\tBars are considered Top Bars.");
  EXPECT_EQ(first[21], "\tConcrete cover is greater than 3 in");
  EXPECT_EQ(first[22], "\tBar spacing is greater than 6 in");
  EXPECT_EQ(first[23], "\tBars are bundled in 3 bar groups.");
  // Line 26 gives the hooked length on screen: 0.11 x 220 x 1.4 x 0.8 x 1.2 = 32.52 in;
  // lines 32 and 34 the lap on the straight bar:
  // 0.11 x 75000 / 5000^0.5 x 1.4 x (2 - 60000/75000) x 0.8 x 1.2 x 1.3 = 244.62 in.
  EXPECT_EQ(first[25], "\tMinimum Bar development length (Ld) = 2.71 ft");
  EXPECT_EQ(first[29], "\tBars are not considered Tie Bars!");
  EXPECT_EQ(first[30],
            "\tBars are located in high stress area, i.e. greater than 50% of bar yield.");
  EXPECT_EQ(first[31], "\tLess than 1/2 of the bars, within 20.39 ft are lapped.");
  EXPECT_EQ(first[33], "\tMinimum bar lap length = 20.39 ft");

  const std::vector<std::string> second = services.reports[1].Lines();
  EXPECT_EQ(second[23], "\tBars are bundled in 4 bar groups.");
  EXPECT_EQ(second[29], "\tBars are considered Tie Bars!");
  EXPECT_EQ(second[30], "\tBars are located in low stress area, i.e. less than 50% of bar yield.");
  // Tie bars: 2 x 0.11 x 75000 / 5000^0.5 x 1.4 x 1.2 x 0.8 x 1.33 = 417.11 in.
  EXPECT_EQ(second[31], "\tLess than 3/4 of the bars, within 34.76 ft are lapped.");
  EXPECT_EQ(second[33], "\tMinimum bar lap length = 34.76 ft");
}

TEST_F(BarDataTest, ReportPrintsTheLengthsOnScreenAfterAStop) {
  BarData model(services, state);
  model.Load();
  Enter(model, "#8", "60000", "4000", {O::OtherBars});
  model.SetFyText("");
  model.PrintBarReport();
  const std::vector<std::string> lines = services.LastReportLines();
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[17], "\tBar yield strength =  psi");
  EXPECT_EQ(lines[25], "\tMinimum Bar development length (Ld) = 2.50 ft");
  EXPECT_EQ(lines[33], "\tMinimum bar lap length = 3.25 ft");
}

TEST_F(BarDataTest, ReportWithABoldPrinterFontLeavesBoldOff) {
  BarData model(services, state);
  model.Load();
  state.printerFont.bold = true;
  model.PrintBarReport();
  const std::vector<ReportLine> printed = PrintedLines(services.reports.back());
  EXPECT_TRUE(printed[2].bold);    // "Quorvane, 1.0" in the chosen bold font
  EXPECT_FALSE(printed[10].bold);  // after the first bold line, bold is off
  EXPECT_FALSE(state.printerFont.bold);
  EXPECT_EQ(state.printerFont.name, "ARIAL");
}

TEST_F(BarDataTest, FontsMakesTheChosenFontThePrinterFont) {
  BarData model(services, state);
  model.Load();
  PrinterFont chosen{"Courier New", 12, true, true, true, true};
  services.fontAnswers = {std::nullopt, chosen};
  model.ChoosePrinterFont();  // Cancel
  EXPECT_EQ(state.printerFont.name, "ARIAL");
  model.ChoosePrinterFont();
  ASSERT_EQ(services.fontDialogs.size(), 2u);
  EXPECT_FALSE(services.fontDialogs[1].withEffects);
  EXPECT_EQ(state.printerFont.name, "Courier New");
  EXPECT_EQ(state.printerFont.size, 12);
  EXPECT_FALSE(state.printerFont.underline);
  model.PrintBarReport();
  EXPECT_EQ(services.reports.back().font().name, "Courier New");
}

}  // namespace
}  // namespace qrv
