#include "concrete_mix/concrete_mix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_time_error.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

const std::string kHyphens35(35, '-');
const std::string kHyphens25(25, '-');

// The lines every full report ends with, whatever was chosen.
const Lines kDeleteriousBlocks{
    "",
    "MAXIMUM % OF DELETERIOUS MAT. IN AGGREGATE",
    std::string(55, '-'),
    "Deleterious Rock 6 %",
    "Shale 1 %",
    "Chert in limestone 4 %",
    "Other foreign material .5 %",
    "Coarse fraction limestone passing # 200 sieve (For Gradation A) 1.5 %",
    "Fine fraction limestone passing #200 sieve (For Gradation A) 2.5 %",
    "Limestone passing # 200 sieve (For Gradation B, D or E) 2 %",
    "Other aggregates passing #200 sieve 1 %",
    "Thin or elongated pieces 5 %",
    "",
    "MAXIMUM % OF DELETERIOUS MAT. IN FINES",
    std::string(51, '-'),
    "Clay lumps .25 %",
    "Coal, lignight .25 %",
    "Natural sand passing #200 sieve 2 %",
    "Manufactured sand passing #200 sieve 4 %",
    "Other deleterious material .1 %",
};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class ConcreteMixTest : public ::testing::Test {
 protected:
  void SetUp() override { mix.Load(); }

  // The report line that starts with `prefix`; empty when there is none.
  std::string ReportLine(const std::string& prefix) const {
    for (const std::string& line : mix.reportList().entries) {
      if (line.rfind(prefix, 0) == 0) return line;
    }
    return {};
  }
  // The report lines after the twelve lines of the short report.
  Lines ReportTail() const {
    const Lines& entries = mix.reportList().entries;
    return entries.size() > 12 ? Lines(entries.begin() + 12, entries.end()) : Lines{};
  }

  test::RecordingServices services;
  ProgramState state;
  ConcreteMix mix{services, state};
};

// --- Load ---

TEST_F(ConcreteMixTest, LoadFillsTheListsAndChoosesNothing) {
  EXPECT_EQ(mix.sizeList().entries, (Lines{"", "1/2", "3/4", "1", "1 1/2", "2"}));
  EXPECT_EQ(mix.strengthList().entries,
            (Lines{"", "5400", "4900", "4300", "3800", "3400", "3000", "2700"}));
  EXPECT_EQ(mix.aggregateGradationList().entries,
            (Lines{"", "Pavements, Batched in 2 sizes (under and over 3/4 sieve)",
                   "Pavements, If pavement is less than 6 in thk., or hand finishing is allowed",
                   "Structures, For Grade B or C concrete (Medium Strength)",
                   "Structures, For Grade A concrete (High Strength)"}));
  EXPECT_EQ(
      mix.finesGradationList().entries,
      (Lines{"", "All types except angular chert sand and manufactured sand", "Angular chert sand",
             "Manufactured Sand (Grinding of lint chat, igneous rock or chert gravel)"}));
  for (const ListState* list : {&mix.sizeList(), &mix.strengthList(), &mix.aggregateGradationList(),
                                &mix.finesGradationList(), &mix.reportList()}) {
    EXPECT_EQ(list->selected, -1);
  }
  EXPECT_TRUE(mix.reportList().entries.empty());
  for (const std::string* label : {&mix.sizeLabel(), &mix.strengthLabel(),
                                   &mix.aggregateGradationLabel(), &mix.finesGradationLabel()}) {
    EXPECT_EQ(*label, "");
  }
  EXPECT_EQ(mix.exposure(), Exposure::None);
  EXPECT_FALSE(mix.sizeHelpVisible());
  EXPECT_FALSE(mix.strengthHelpVisible());
  EXPECT_EQ(mix.aggregateSizeIndex(), 0);
  EXPECT_EQ(mix.strengthIndex(), 0);
  EXPECT_EQ(mix.mixClass(), 0);
  EXPECT_EQ(mix.strength28(), 0.0);
  EXPECT_TRUE(services.messages.empty());
}

TEST(ConcreteMixLoad, SetsThePrinterFontSizeToTenAndKeepsTheRest) {
  test::RecordingServices services;
  ProgramState state;
  state.printerFont = {"Courier New", 14, true, true, false, false};
  ConcreteMix mix(services, state);
  // Making the model loads nothing: its window loads it once its controls exist.
  EXPECT_EQ(state.printerFont.size, 14);
  EXPECT_EQ(mix.sizeList().count(), 0);
  mix.Load();
  EXPECT_EQ(state.printerFont, (PrinterFont{"Courier New", 10, true, true, false, false}));
}

// --- Tables ---

TEST(ConcreteMixTables, MixTablesHoldTheirRowsByAggregateSize) {
  struct Row {
    const char* size;
    float bags[3], sandAir[3], sandPlain[3], coarse[3], air[2];
  };
  const Row rows[] = {
      {"1/2", {7.0f, 6.9f, 6.8f}, {235, 225, 225}, {245, 235, 235}, {170, 190, 205}, {7.0f, 5.5f}},
      {"3/4", {6.6f, 6.4f, 6.3f}, {225, 225, 215}, {235, 235, 225}, {225, 245, 265}, {6.0f, 5.0f}},
      {"1", {6.4f, 6.2f, 6.1f}, {225, 215, 205}, {235, 225, 215}, {245, 275, 290}, {6.0f, 4.5f}},
      {"1 1/2",
       {6.0f, 5.8f, 5.7f},
       {225, 215, 205},
       {235, 225, 215},
       {290, 320, 345},
       {5.5f, 4.5f}},
      {"2", {5.7f, 5.6f, 5.4f}, {225, 215, 205}, {235, 225, 215}, {330, 360, 380}, {5.0f, 4.0f}},
  };
  for (int s = 1; s <= 5; ++s) {
    const Row& row = rows[s - 1];
    EXPECT_EQ(AggregateSizes(s), row.size);
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE(std::string(row.size) + " class " + "ABC"[c - 1]);
      EXPECT_EQ(CementBags(s, c), row.bags[c - 1]);
      EXPECT_EQ(SandAirEntrained(s, c), row.sandAir[c - 1]);
      EXPECT_EQ(SandPlain(s, c), row.sandPlain[c - 1]);
      EXPECT_EQ(CoarseAggregate(s, c), row.coarse[c - 1]);
    }
    EXPECT_EQ(AirContent(s, 1), row.air[0]) << row.size << " Severe";
    EXPECT_EQ(AirContent(s, 2), row.air[1]) << row.size << " Moderate";
  }
}

TEST(ConcreteMixTables, StrengthTablesHoldTheirRowsByPosition) {
  const float ratio[] = {0.40f, 0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f};
  const float airEntrained[] = {4300, 3900, 3500, 3100, 2700, 2400, 2200};
  const float plain[] = {5400, 4900, 4300, 3800, 3400, 3000, 2700};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(WaterCementRatio(k), ratio[k - 1]) << "k " << k;
    EXPECT_EQ(StrengthTable(k, 1), airEntrained[k - 1]) << "k " << k;
    EXPECT_EQ(StrengthTable(k, 2), plain[k - 1]) << "k " << k;
  }
}

TEST(ConcreteMixTables, RowZeroAndColumnZeroHoldZero) {
  EXPECT_EQ(AggregateSizes(0), "");
  EXPECT_EQ(WaterCementRatio(0), 0.0f);
  for (int col = 0; col <= 2; ++col) EXPECT_EQ(StrengthTable(0, col), 0.0f) << "column " << col;
  for (int k = 0; k <= 7; ++k) EXPECT_EQ(StrengthTable(k, 0), 0.0f) << "k " << k;
  for (int s = 0; s <= 5; ++s) {
    for (int c = 0; c <= 3; ++c) {
      if (s != 0 && c != 0) continue;
      SCOPED_TRACE("s " + std::to_string(s) + " c " + std::to_string(c));
      EXPECT_EQ(CementBags(s, c), 0.0f);
      EXPECT_EQ(SandAirEntrained(s, c), 0.0f);
      EXPECT_EQ(SandPlain(s, c), 0.0f);
      EXPECT_EQ(CoarseAggregate(s, c), 0.0f);
      if (c <= 2) {
        EXPECT_EQ(AirContent(s, c), 0.0f);
      }
    }
  }
}

TEST(ConcreteMixTables, IndexesOutsideATableAreSubscriptErrors) {
  struct Case {
    const char* name;
    float (*lookup)();
  };
  const Case cases[] = {
      {"size 6", [] { return CementBags(6, 1); }},
      {"size -1", [] { return SandPlain(-1, 1); }},
      {"class 4", [] { return SandAirEntrained(1, 4); }},
      {"class -1", [] { return CoarseAggregate(1, -1); }},
      {"exposure column 3", [] { return AirContent(1, 3); }},
      {"strength 8", [] { return WaterCementRatio(8); }},
      {"strength column 3", [] { return StrengthTable(1, 3); }},
      {"strength -1", [] { return StrengthTable(-1, 1); }},
  };
  for (const Case& c : cases) {
    try {
      c.lookup();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RunTimeError& error) {
      EXPECT_STREQ(error.what(), "Subscript out of range") << c.name;
    }
  }
  EXPECT_THROW(AggregateSizes(6), RunTimeError);
}

// --- The report ---

TEST_F(ConcreteMixTest, ReportStraightAfterLoadReadsZerosAndStops) {
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(
      mix.reportList().entries,
      (Lines{"CONCRETE MIX DESIGN SPECIFICATION", kHyphens35, "Mix Class = ",
             "Bags of cement per cy of concrete = 0.00", "Pounds of sand per bag of cement = 0 lbs",
             "Pounds of Aggregate per bag of cement = 0 lbs",
             "Gallons of water per bag of cement = 0.00", "(Water/Cement) ratio, by weight = 0.00",
             "Recommended Maximum Slump = 0.00 in", "Estimated 7 day compressive strength = 0 psi",
             "Estimated 28 day compressive strength = 0 psi",
             "Recommended Air content, percent by volume = 0.00"}));
  EXPECT_EQ(mix.reportList().selected, -1);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ConcreteMixTest, ThreeQuarterInch4300PsiNoExposure) {
  mix.ClickSizeList(2);
  mix.ClickStrengthList(3);
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(mix.sizeLabel(), "3/4");
  EXPECT_EQ(mix.strengthLabel(), "4300");
  EXPECT_EQ(
      mix.reportList().entries,
      (Lines{
          "CONCRETE MIX DESIGN SPECIFICATION", kHyphens35, "Mix Class = A",
          "Bags of cement per cy of concrete = 6.60", "Pounds of sand per bag of cement = 235 lbs",
          "Pounds of Aggregate per bag of cement = 225 lbs",
          "Gallons of water per bag of cement = 5.39", "(Water/Cement) ratio, by weight = 0.50",
          "Recommended Maximum Slump = 2.81 in", "Estimated 7 day compressive strength = 2732 psi",
          "Estimated 28 day compressive strength = 4300 psi",
          "Recommended Air content, percent by volume = 0.00"}));
}

TEST_F(ConcreteMixTest, SevereExposureWithOneAndAHalfInch) {
  mix.ClickSizeList(4);
  mix.SelectExposure(Exposure::Severe);
  EXPECT_EQ(mix.strengthList().entries,
            (Lines{"", "4300", "3900", "3500", "3100", "2700", "2400", "2200"}));
  EXPECT_EQ(mix.strengthList().selected, 1);
  EXPECT_EQ(mix.strengthLabel(), "4300");
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(
      mix.reportList().entries,
      (Lines{
          "CONCRETE MIX DESIGN SPECIFICATION", kHyphens35, "Mix Class = A",
          "Bags of cement per cy of concrete = 6.00", "Pounds of sand per bag of cement = 225 lbs",
          "Pounds of Aggregate per bag of cement = 290 lbs",
          "Gallons of water per bag of cement = 4.32", "(Water/Cement) ratio, by weight = 0.40",
          "Recommended Maximum Slump = 2.47 in", "Estimated 7 day compressive strength = 2732 psi",
          "Estimated 28 day compressive strength = 4300 psi",
          "Recommended Air content, percent by volume = 5.50"}));
}

TEST_F(ConcreteMixTest, ExposureReadsItsSandTableAndAirColumn) {
  struct Case {
    const char* name;
    Exposure exposure;
    const char* sand;  // size "1/2", class A
    const char* air;
  };
  const Case cases[] = {
      {"Severe", Exposure::Severe, "235", "7.00"},
      {"Moderate", Exposure::Moderate, "235", "5.50"},
      {"None", Exposure::None, "245", "0.00"},
  };
  mix.ClickSizeList(1);
  for (const Case& c : cases) {
    mix.SelectExposure(c.exposure);
    static_cast<void>(mix.BuildMixReport());
    EXPECT_EQ(ReportLine("Pounds of sand"),
              std::string("Pounds of sand per bag of cement = ") + c.sand + " lbs")
        << c.name;
    EXPECT_EQ(ReportLine("Recommended Air"),
              std::string("Recommended Air content, percent by volume = ") + c.air)
        << c.name;
  }
}

TEST_F(ConcreteMixTest, WaterPerBagAndSlumpForTheSevenRatios) {
  struct Case {
    int k;
    const char* ratio;
    const char* water;
    const char* slumpAirEntrained;
    const char* slumpPlain;
  };
  const Case cases[] = {
      {1, "0.40", "4.32", "2.47", "2.25"}, {2, "0.45", "4.85", "2.77", "2.53"},
      {3, "0.50", "5.39", "3.29", "2.81"}, {4, "0.55", "5.93", "4.15", "3.37"},
      {5, "0.60", "6.47", "4.58", "4.18"}, {6, "0.65", "7.01", "5.51", "4.61"},
      {7, "0.70", "7.55", "5.93", "5.54"},
  };
  for (const bool airEntrained : {true, false}) {
    mix.SelectExposure(airEntrained ? Exposure::Moderate : Exposure::None);
    for (const Case& c : cases) {
      SCOPED_TRACE("ratio " + std::string(c.ratio) + (airEntrained ? " air-entrained" : " plain"));
      mix.ClickStrengthList(c.k);
      static_cast<void>(mix.BuildMixReport());
      EXPECT_EQ(ReportLine("Gallons"),
                std::string("Gallons of water per bag of cement = ") + c.water);
      EXPECT_EQ(ReportLine("(Water"), std::string("(Water/Cement) ratio, by weight = ") + c.ratio);
      EXPECT_EQ(ReportLine("Recommended Maximum"),
                std::string("Recommended Maximum Slump = ") +
                    (airEntrained ? c.slumpAirEntrained : c.slumpPlain) + " in");
    }
  }
}

TEST(ConcreteMixSlump, LimitsBelongToTheLowerPieceAndTheLastPieceStepsUp) {
  struct Case {
    const char* name;
    double w;
    bool airEntrained;
    double expected;
  };
  const double justAbove = 1e-9;
  const Case cases[] = {
      {"zero", 0.0, true, 0.0},
      {"air, first limit", 5.25, true, 3.0},
      {"air, second limit", 5.75, true, 4.0},
      {"air, third limit", 7.0, true, 5.0},
      {"air, just above the third limit", 7.0 + justAbove, true, 5.5},
      {"air, 8 gallons", 8.0, true, 5.5 * 8.0 / 7.0},
      {"plain, first limit", 5.75, false, 3.0},
      {"plain, second limit", 6.25, false, 4.0},
      {"plain, third limit", 7.5, false, 5.0},
      {"plain, just above the third limit", 7.5 + justAbove, false, 5.5},
      {"plain, between the second and third", 6.875, false, 4.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RecommendedSlump(c.w, c.airEntrained), c.expected, 1e-6) << c.name;
  }
}

TEST_F(ConcreteMixTest, SevenDayStrengthForEveryListedStrength) {
  struct Case {
    Exposure exposure;
    int k;
    const char* strength28;
    const char* strength7;  // ((225 + f28)^0.5 - 15)^2
  };
  const Case cases[] = {
      {Exposure::None, 1, "5400", "3600"},   {Exposure::None, 2, "4900", "3202"},
      {Exposure::None, 3, "4300", "2732"},   {Exposure::None, 4, "3800", "2347"},
      {Exposure::None, 5, "3400", "2044"},   {Exposure::None, 6, "3000", "1746"},
      {Exposure::None, 7, "2700", "1528"},   {Exposure::Severe, 1, "4300", "2732"},
      {Exposure::Severe, 2, "3900", "2423"}, {Exposure::Severe, 3, "3500", "2119"},
      {Exposure::Severe, 4, "3100", "1820"}, {Exposure::Severe, 5, "2700", "1528"},
      {Exposure::Severe, 6, "2400", "1313"}, {Exposure::Severe, 7, "2200", "1173"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength28);
    mix.SelectExposure(c.exposure);
    mix.ClickStrengthList(c.k);
    static_cast<void>(mix.BuildMixReport());
    EXPECT_EQ(ReportLine("Estimated 7"),
              std::string("Estimated 7 day compressive strength = ") + c.strength7 + " psi");
    EXPECT_EQ(ReportLine("Estimated 28"),
              std::string("Estimated 28 day compressive strength = ") + c.strength28 + " psi");
  }
  EXPECT_EQ(EstimatedStrength7(0.0), 0.0);
}

TEST_F(ConcreteMixTest, ClassFollowsTheStrengthPosition) {
  struct Case {
    int k;
    const char* klass;
    const char* bags;  // size "2"
  };
  const Case cases[] = {{1, "A", "5.70"}, {2, "A", "5.70"}, {3, "A", "5.70"}, {4, "B", "5.60"},
                        {5, "B", "5.60"}, {6, "C", "5.40"}, {7, "C", "5.40"}};
  mix.ClickSizeList(5);
  for (const Case& c : cases) {
    mix.ClickStrengthList(c.k);
    static_cast<void>(mix.BuildMixReport());
    EXPECT_EQ(ReportLine("Mix Class"), std::string("Mix Class = ") + c.klass) << "k " << c.k;
    EXPECT_EQ(ReportLine("Bags"), std::string("Bags of cement per cy of concrete = ") + c.bags)
        << "k " << c.k;
  }
}

TEST_F(ConcreteMixTest, SizeWithoutStrengthReadsClassColumnZero) {
  mix.ClickSizeList(3);
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(ReportLine("Mix Class"), "Mix Class = ");
  EXPECT_EQ(ReportLine("Bags"), "Bags of cement per cy of concrete = 0.00");
  EXPECT_EQ(ReportLine("Pounds of Aggregate"), "Pounds of Aggregate per bag of cement = 0 lbs");
}

// --- Choices ---

TEST_F(ConcreteMixTest, ExposureChangeRefillsStrengthsAndSelectsTheFirst) {
  struct Case {
    const char* name;
    Exposure exposure;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"Moderate", Exposure::Moderate, "4300", "2200"},
      {"None", Exposure::None, "5400", "2700"},
      {"Severe", Exposure::Severe, "4300", "2200"},
  };
  for (const Case& c : cases) {
    mix.ClickStrengthList(6);  // class C, to be replaced by A
    mix.SelectExposure(c.exposure);
    EXPECT_EQ(mix.exposure(), c.exposure) << c.name;
    EXPECT_EQ(mix.strengthList().entries[1], c.first) << c.name;
    EXPECT_EQ(mix.strengthList().entries[7], c.last) << c.name;
    EXPECT_EQ(mix.strengthList().selected, 1) << c.name;
    EXPECT_EQ(mix.strengthLabel(), c.first) << c.name;
    EXPECT_EQ(mix.strengthIndex(), 1) << c.name;
    EXPECT_EQ(mix.mixClass(), 1) << c.name;
    static_cast<void>(mix.BuildMixReport());
    EXPECT_EQ(ReportLine("Estimated 28"),
              std::string("Estimated 28 day compressive strength = ") + c.first + " psi")
        << c.name;
  }
}

TEST_F(ConcreteMixTest, BlankSizeOrStrengthEntryKeepsTheEarlierChoice) {
  mix.ClickSizeList(0);
  EXPECT_EQ(mix.sizeList().selected, 0);
  EXPECT_EQ(mix.sizeLabel(), "");
  EXPECT_EQ(mix.aggregateSizeIndex(), 0);

  mix.ClickSizeList(2);
  mix.ClickStrengthList(4);
  mix.ClickSizeList(0);
  mix.ClickStrengthList(0);
  EXPECT_EQ(mix.sizeList().selected, 0);  // the blank entry is highlighted
  EXPECT_EQ(mix.strengthList().selected, 0);
  EXPECT_EQ(mix.sizeLabel(), "3/4");
  EXPECT_EQ(mix.strengthLabel(), "3800");
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(ReportLine("Mix Class"), "Mix Class = B");
  EXPECT_EQ(ReportLine("Bags"), "Bags of cement per cy of concrete = 6.40");
  EXPECT_EQ(ReportLine("Estimated 28"), "Estimated 28 day compressive strength = 3800 psi");
}

TEST_F(ConcreteMixTest, BlankStrengthEntryBeforeAnyChoiceReadsZero) {
  mix.ClickStrengthList(0);
  EXPECT_EQ(mix.strengthLabel(), "");
  EXPECT_EQ(mix.mixClass(), 0);
  EXPECT_EQ(mix.strength28(), 0.0);
}

TEST_F(ConcreteMixTest, BlankGradationEntryClearsTheGradation) {
  mix.ClickAggregateGradationList(3);
  mix.ClickFinesGradationList(2);
  EXPECT_EQ(mix.aggregateGradationLabel(),
            "Structures, For Grade B or C concrete (Medium Strength)");
  EXPECT_EQ(mix.finesGradationLabel(), "Angular chert sand");
  mix.ClickAggregateGradationList(0);
  mix.ClickFinesGradationList(0);
  EXPECT_EQ(mix.aggregateGradationList().selected, 0);
  EXPECT_EQ(mix.finesGradationList().selected, 0);
  EXPECT_EQ(mix.aggregateGradationLabel(), "");
  EXPECT_EQ(mix.finesGradationLabel(), "");
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(mix.reportList().count(), 12);  // the short report
}

TEST_F(ConcreteMixTest, ClicksOutsideAListChangeNothing) {
  mix.ClickSizeList(1);
  mix.ClickStrengthList(2);
  mix.ClickAggregateGradationList(1);
  mix.ClickFinesGradationList(1);
  static_cast<void>(mix.BuildMixReport());
  mix.ClickReportList(3);
  const ConcreteMix before = mix;
  for (const int past : {0, 1, 1000}) {
    mix.ClickSizeList(mix.sizeList().count() + past);
    mix.ClickStrengthList(mix.strengthList().count() + past);
    mix.ClickAggregateGradationList(mix.aggregateGradationList().count() + past);
    mix.ClickFinesGradationList(mix.finesGradationList().count() + past);
    mix.ClickReportList(mix.reportList().count() + past);
    mix.ClickSizeList(-1 - past);
    mix.ClickStrengthList(-1 - past);
    mix.ClickAggregateGradationList(-1 - past);
    mix.ClickFinesGradationList(-1 - past);
    mix.ClickReportList(-1 - past);
  }
  EXPECT_EQ(mix.sizeList(), before.sizeList());
  EXPECT_EQ(mix.strengthList(), before.strengthList());
  EXPECT_EQ(mix.aggregateGradationList(), before.aggregateGradationList());
  EXPECT_EQ(mix.finesGradationList(), before.finesGradationList());
  EXPECT_EQ(mix.reportList(), before.reportList());
  EXPECT_EQ(mix.sizeLabel(), "1/2");
  EXPECT_EQ(mix.strengthLabel(), "4900");
  EXPECT_EQ(mix.reportList().selected, 3);
}

TEST_F(ConcreteMixTest, ReportStaysUntilTheButtonIsPressedAgain) {
  mix.ClickSizeList(2);
  mix.ClickStrengthList(3);
  static_cast<void>(mix.BuildMixReport());
  const Lines first = mix.reportList().entries;
  mix.ClickSizeList(5);
  mix.ClickStrengthList(7);
  mix.SelectExposure(Exposure::Severe);
  mix.ClickAggregateGradationList(1);
  mix.ClickFinesGradationList(1);
  EXPECT_EQ(mix.reportList().entries, first);
  static_cast<void>(mix.BuildMixReport());
  EXPECT_NE(mix.reportList().entries, first);
  EXPECT_EQ(ReportLine("Bags"), "Bags of cement per cy of concrete = 5.70");
  EXPECT_EQ(mix.reportList().count(), 12 + 8 + 8 + 20);
}

// --- Gradation blocks ---

TEST_F(ConcreteMixTest, OnlyAFinesGradationStillWritesTheEmptyAggregateBlock) {
  mix.ClickFinesGradationList(1);
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(ReportTail(), Concat({{"", "AGGREGATE GRADATION", kHyphens25, "", "FINES GRADATION",
                                   kHyphens25, "100 % passing 3/8 in. sieve",
                                   "95-100 % passing # 4 sieve", "40-75 % passing #20 sieve",
                                   "5-30 % passing #50 sieve", "0-10 % passing # 100 sieve"},
                                  kDeleteriousBlocks}));
}

TEST_F(ConcreteMixTest, OnlyAnAggregateGradationStillWritesTheEmptyFinesBlock) {
  mix.ClickAggregateGradationList(3);
  static_cast<void>(mix.BuildMixReport());
  EXPECT_EQ(ReportTail(),
            Concat({{"", "AGGREGATE GRADATION", kHyphens25, "100 % passing 1 in. sieve",
                     "90-100 % passing 3/4 in. sieve", "15-45 % passing 3/8 in. sieve",
                     "0-5 % passing # 4 sieve", "", "FINES GRADATION", kHyphens25},
                    kDeleteriousBlocks}));
}

TEST_F(ConcreteMixTest, EveryGradationWritesItsSieveLines) {
  struct Case {
    int aggregate;
    int fines;
    Lines aggregateLines;
    Lines finesLines;
  };
  const Case cases[] = {
      {1,
       2,
       {"100 % passing 2 in. sieve", "95-100 % passing 1 1/2 in. sieve",
        "35-70 % passing 3/4 in. sieve", "10-30 % passing 3/8 in. sieve",
        "0-3 % passing # 4 sieve"},
       {"100 % passing # 4 sieve", "80-100 % passing # 10 sieve", "45-75 % passing #20 sieve",
        "5-30 % passing #50 sieve", "0-10 % passing # 100 sieve"}},
      {2,
       3,
       {"100 % passing 1 1/2 in. sieve", "95-100 % passing 1 in. sieve",
        "25-60 % passing 1/2 in. sieve", "0-8 % passing # 4 sieve", "0-3 % passing # 10 sieve"},
       {"100 % passing # 4 sieve", "80-100 % passing # 10 sieve", "50-75 % passing #20 sieve",
        "15-30 % passing #50 sieve", "2-10 % passing # 100 sieve"}},
      {4,
       1,
       {"100 % passing 3/4 in. sieve", "80-100 % passing 1/2 in. sieve",
        "40-70 % passing 3/8 in. sieve", "0-10 % passing # 4 sieve", "0-3 % passing # 10 sieve"},
       {"100 % passing 3/8 in. sieve", "95-100 % passing # 4 sieve", "40-75 % passing #20 sieve",
        "5-30 % passing #50 sieve", "0-10 % passing # 100 sieve"}},
  };
  for (const Case& c : cases) {
    mix.ClickAggregateGradationList(c.aggregate);
    mix.ClickFinesGradationList(c.fines);
    static_cast<void>(mix.BuildMixReport());
    EXPECT_EQ(ReportTail(), Concat({{"", "AGGREGATE GRADATION", kHyphens25},
                                    c.aggregateLines,
                                    {"", "FINES GRADATION", kHyphens25},
                                    c.finesLines,
                                    kDeleteriousBlocks}))
        << "aggregate " << c.aggregate << ", fines " << c.fines;
  }
}

// --- Printing, fonts, help ---

TEST_F(ConcreteMixTest, PrintingWritesThreeEmptyLinesThenTheReportAtTheSecondZone) {
  mix.ClickSizeList(2);
  mix.ClickStrengthList(3);
  mix.ClickAggregateGradationList(4);
  static_cast<void>(mix.BuildMixReport());
  state.printerFont.name = "Times New Roman";
  mix.PrintMixReport();
  ASSERT_EQ(services.reports.size(), 1u);
  const Report& report = services.reports.front();
  EXPECT_EQ(report.font().name, "Times New Roman");
  EXPECT_EQ(report.font().size, 10);
  Lines expected{"", "", ""};
  for (const std::string& entry : mix.reportList().entries) expected.push_back("\t" + entry);
  EXPECT_EQ(report.Lines(), expected);
  EXPECT_EQ(report.Lines()[3], "\tCONCRETE MIX DESIGN SPECIFICATION");
  EXPECT_EQ(report.Lines()[5], "\tMix Class = A");
  EXPECT_EQ(report.Lines().back(), "\tOther deleterious material .1 %");
}

TEST_F(ConcreteMixTest, PrintingAnEmptyReportPrintsOnlyTheEmptyLines) {
  mix.PrintMixReport();
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.LastReportLines(), (Lines{"", "", ""}));
}

TEST_F(ConcreteMixTest, FontsOffersNoEffectsAndCancelChangesNothing) {
  const PrinterFont before = state.printerFont;
  mix.ChoosePrinterFont();
  EXPECT_EQ(state.printerFont, before);
  services.fontAnswers.push_back(PrinterFont{"Courier New", 12, true, false, true, true});
  mix.ChoosePrinterFont();
  ASSERT_EQ(services.fontDialogs.size(), 2u);
  EXPECT_FALSE(services.fontDialogs.back().withEffects);
  EXPECT_EQ(state.printerFont, (PrinterFont{"Courier New", 12, true, false, false, false}));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ConcreteMixTest, ExposureHelpShowsItsMessage) {
  mix.ShowExposureHelp();
  EXPECT_EQ(services.messages,
            (Lines{"Severe exposure will occur if the surface may be wet before freezing. The "
                   "surface may also be attacked by road salt. Moderate exposure is for surfaces "
                   "not in contact with soil but exposed to weather. No exposure is for inside "
                   "surfaces, not in contact with soil."}));
}

TEST_F(ConcreteMixTest, HelpPanelsShowAndHide) {
  mix.ShowAggregateSizeHelp(true);
  EXPECT_TRUE(mix.sizeHelpVisible());
  EXPECT_FALSE(mix.strengthHelpVisible());
  mix.ShowStrengthHelp(true);
  mix.ShowAggregateSizeHelp(false);
  EXPECT_FALSE(mix.sizeHelpVisible());
  EXPECT_TRUE(mix.strengthHelpVisible());
  mix.ShowStrengthHelp(false);
  EXPECT_FALSE(mix.strengthHelpVisible());
}

// --- Guide tables ---

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Spoken(const Lines& cells) {
  std::string text;
  for (const std::string& cell : cells) text += (text.empty() ? "" : "; ") + cell;
  return text;
}

// Every cell of every row starts where the same cell of the first row starts,
// and each heading, read down its column, is the whole heading. Read aloud,
// headings and rows are their cells in order, apart.
void ExpectAligned(const GuideTable& table, const std::vector<Lines>& rows) {
  ASSERT_EQ(table.rowLines.size(), rows.size());
  EXPECT_EQ(table.spokenHeadings, Spoken(table.headings));
  ASSERT_EQ(table.spokenRows.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(table.spokenRows[r], Spoken(rows[r]));
  std::vector<std::size_t> starts;
  for (const std::string& cell : rows[0]) {
    const std::size_t from = starts.empty() ? 0 : starts.back() + 1;
    starts.push_back(table.rowLines[0].find(cell, from));
    ASSERT_NE(starts.back(), std::string::npos) << cell;
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t col = 0; col < starts.size(); ++col) {
      EXPECT_EQ(table.rowLines[r].compare(starts[col], rows[r][col].size(), rows[r][col]), 0)
          << "row " << r << " column " << col << ": " << table.rowLines[r];
    }
  }
  ASSERT_EQ(table.headings.size(), starts.size());
  for (std::size_t col = 0; col < starts.size(); ++col) {
    std::string heading;
    for (const std::string& line : table.headingLines) {
      const std::size_t end = col + 1 < starts.size() ? starts[col + 1] : std::string::npos;
      if (col > 0 && line.size() > starts[col]) {
        EXPECT_EQ(line.compare(starts[col] - 2, 2, "  "), 0) << "no gap before column " << col;
      }
      const std::string cell =
          line.size() > starts[col] ? Trimmed(line.substr(starts[col], end - starts[col])) : "";
      if (!cell.empty()) heading += (heading.empty() ? "" : " ") + cell;
    }
    EXPECT_EQ(heading, table.headings[col]);
  }
}

TEST(ConcreteMixHelp, AggregateSizeGuideIsAlignedInColumns) {
  const HelpPanelText& help = AggregateSizeHelp();
  EXPECT_EQ(help.caption, "Help for Max. Aggregate Size");
  EXPECT_EQ(help.guide,
            "Use the following table as a guide to help select your max. aggregate size.");
  EXPECT_EQ(help.table.headings, (Lines{"Min. Dia. of member", "Rein. Beam, Col. or Wall",
                                        "Heavy Reinf. Slab", "Light Reinf. Slab"}));
  EXPECT_EQ(help.table.headingLines, (Lines{"           Rein. Beam,  Heavy       Light",
                                            "Min. Dia.  Col. or      Reinf.      Reinf.",
                                            "of member  Wall         Slab        Slab"}));
  EXPECT_EQ(help.table.spokenRows[0], "5 or less; ------; 3/4 -1 1/2; 3/4-1 1/2");
  ExpectAligned(help.table, {{"5 or less", "------", "3/4 -1 1/2", "3/4-1 1/2"},
                             {"6 - 10", "3/4-1 1/2", "1 1/2", "1 1/2 - 3"},
                             {"12 - 29", "1 1/2 - 3", "3", "3 - 6"},
                             {"Over 30", "1 1/2 - 3", "3", "6"}});
}

TEST(ConcreteMixHelp, StrengthGuideIsAlignedInColumns) {
  const HelpPanelText& help = StrengthHelp();
  EXPECT_EQ(help.caption, "Help for Selecting Comprissive Strength");
  EXPECT_EQ(help.guide,
            "Use the following table as a guide to help select your min. 28 day compressive "
            "strength.");
  EXPECT_EQ(help.footnote, "** - Means use Air entrainment");
  EXPECT_EQ(help.table.headings,
            (Lines{"Exposure Level", "Basements, walls not exposed to weather.",
                   "Slabs on grade, except garage floors",
                   "Walls and other vert. surfaces exposed to weather.",
                   "Driveways, Curbs, Walks and other flat work exposed to weather."}));
  ExpectAligned(help.table, {{"Negligable", "2500", "2500", "2500", "2500"},
                             {"Moderate", "2500", "2500", "3000 **", "3000 **"},
                             {"Severe", "2500 **", "2500 **", "3000 **", "3500 **"}});
}

}  // namespace
}  // namespace qrv
