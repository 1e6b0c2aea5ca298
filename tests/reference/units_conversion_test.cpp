#include "reference/units_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/number_entry.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

enum Category {
  kLength = 1,
  kForce,
  kMoment,
  kVolume,
  kPressure,
  kArea,
  kVelocity,
  kAcceleration,
  kMass,
  kAngle,
  kTemperature
};

class UnitsConversionTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Load(); }

  // Picks a category and both units by clicks, then types the value.
  std::string Convert(int category, int from, int to, const std::string& value) {
    if (category != model.unitCategory()) model.ClickCategory(category);
    static_cast<void>(model.ClickFromList(from));
    static_cast<void>(model.ClickToList(to));
    static_cast<void>(model.ChangeValueText(value));
    return model.resultText();
  }

  test::RecordingServices services;
  UnitsConversion model{services};
};

TEST_F(UnitsConversionTest, LoadShowsInchesToInchesOfOne) {
  EXPECT_EQ(model.unitCategory(), kLength);
  const Lines length = {"in", "ft", "yd", "mile", "mm", "cm", "m", "km", "Rod"};
  EXPECT_EQ(model.fromList().entries, length);
  EXPECT_EQ(model.toList().entries, length);
  EXPECT_EQ(model.fromList().selected, 0);
  EXPECT_EQ(model.toList().selected, 0);
  EXPECT_EQ(model.fromLabel(), "in");
  EXPECT_EQ(model.toLabel(), "in");
  EXPECT_EQ(model.fromUnit(), 0);
  EXPECT_EQ(model.toUnit(), 0);
  EXPECT_EQ(model.valueText(), "1");
  EXPECT_EQ(model.resultText(), " 1");
  EXPECT_TRUE(model.printList().lines().empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(UnitsConversionTest, EachCategoryListsItsUnitsInOrder) {
  struct Case {
    int category;
    const char* caption;
    Lines units;
  };
  const Case cases[] = {
      {kLength, "Length", {"in", "ft", "yd", "mile", "mm", "cm", "m", "km", "Rod"}},
      {kForce, "Force", {"lb", "kip", "ton", "N"}},
      {kMoment, "Moment", {"in-lb", "ft-lb", "in-kip", "ft-kip", "N-m"}},
      {kVolume,
       "Volume",
       {"in^3", "ft^3", "yd^3", "mm^3", "cm^3", "m^3", "km^3", "Gallons(US)", "Liter", "ounce",
        "pint", "quart(dry)", "quart(liquid)"}},
      {kPressure, "Press./Stress", {"psi", "ksi", "kpa"}},
      {kArea,
       "Area",
       {"in^2", "ft^2", "yd^2", "mile^2", "acre", "mm^2", "cm^2", "m^2", "km^2", "hectare"}},
      {kVelocity,
       "Velocity",
       {"in/sec", "ft/sec", "mile/hr", "mm/sec", "cm/sec", "m/sec", "km/sec", "km/hr"}},
      {kAcceleration, "Acceleration", {"ft/sec^2", "m/s^2"}},
      {kMass, "Mass", {"lb(av)", "g", "kg", "ounce(av)"}},
      {kAngle, "Ang.", {"deg", "rad"}},
      {kTemperature, "Temp.", {"F", "C"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CategoryCaption(c.category), c.caption);
    model.ClickCategory(c.category);
    EXPECT_EQ(model.fromList().entries, c.units) << c.caption;
    EXPECT_EQ(model.toList().entries, c.units) << c.caption;
  }
  EXPECT_TRUE(UnitNames(0).empty());
  EXPECT_TRUE(UnitNames(12).empty());
}

TEST_F(UnitsConversionTest, ConvertsWithTheFormulasOfEachUnit) {
  struct Case {
    const char* name;
    int category, from, to;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"1 Rod to ft", kLength, 8, 1, "1", " 16.500000528"},
      {"1 Rod to Rod", kLength, 8, 8, "1", " 1"},
      {"16.500000528 ft to Rod", kLength, 1, 8, "16.500000528", " 1"},
      {"1 m to ft", kLength, 6, 1, "1", " 3.28084"},
      {"1 ft to m", kLength, 1, 6, "1", " .3047999902464"},
      {"12 in to ft", kLength, 0, 1, "12", " 1"},
      {"1 mile to yd", kLength, 3, 2, "1", " 1760"},
      {"negative 5 in to ft", kLength, 0, 1, "-5", "-.416666666666667"},
      {"100 C to F", kTemperature, 1, 0, "100", " 212"},
      {"212 F to C", kTemperature, 0, 1, "212", " 100"},
      {"-40 F to C", kTemperature, 0, 1, "-40", "-40"},
      {"1 mile^2 to acre", kArea, 3, 4, "1", " 640"},
      {"1 acre to ft^2", kArea, 4, 1, "1", " 43560"},
      {"1 hectare to ft^2", kArea, 9, 1, "1", " 107639"},
      {"60 mile/hr to ft/sec", kVelocity, 2, 1, "60", " 88"},
      {"1 N to lb", kForce, 3, 0, "1", " .225"},
      {"1 kip to lb", kForce, 1, 0, "1", " 1000"},
      {"1 ton to kip", kForce, 2, 1, "1", " 2"},
      {"12 in-kip to ft-lb", kMoment, 2, 1, "12", " 1000"},
      {"1728 in^3 to ft^3", kVolume, 0, 1, "1728", " 1"},
      {"1 yd^3 to ft^3", kVolume, 2, 1, "1", " 27"},
      {"1 Gallons(US) to Liter", kVolume, 7, 8, "1", " 3.78533060366919"},
      {"1 mm^3 to km^3 in exponent form", kVolume, 3, 6, "1", " 1E-18"},
      {"1 ksi to psi", kPressure, 1, 0, "1", " 1000"},
      {"1 psi to kpa", kPressure, 0, 2, "1", " 6.894757"},
      {"1 kg to lb(av)", kMass, 2, 0, "1", " 2.20462262184878"},
      {"1 ounce(av) to lb(av)", kMass, 3, 0, "1", " .0624999997244222"},
      {"1 rad to deg", kAngle, 1, 0, "1", " 57.295788"},
      {"1 m/s^2 to ft/sec^2", kAcceleration, 1, 0, "0.3048", " 1"},
      {"an empty value converts 0", kLength, 1, 0, "", " 0"},
      {"letters convert 0", kLength, 1, 0, "abc", " 0"},
      {"3 ft reads as 3", kLength, 1, 0, "3 ft", " 36"},
      {"leading blanks are skipped", kLength, 1, 0, "  2", " 24"},
      {"a large value", kLength, 1, 1, "1e308", " 1E+308"},
      {"fifteen digits in full", kLength, 0, 0, "999999999999999", " 999999999999999"},
      {"sixteen digits round to fifteen", kLength, 0, 0, "1234567890123456",
       " 1.23456789012346E+15"},
      {"minus zero shows as zero", kLength, 1, 0, "-0", " 0"},
      {"a value too small for a double reads as 0", kLength, 1, 0, "1e-400", " 0"},
      {"a leading point", kLength, 1, 0, ".5", " 6"},
      {"a comma ends the number", kLength, 1, 0, "1,5", " 12"},
      {"an exponent", kLength, 1, 0, "-3.5e2xyz", "-4200"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.category, c.from, c.to, c.value), c.expected) << c.name;
  }
  EXPECT_TRUE(services.messages.empty());
}

// Each unit's two formulas undo each other: going once round every unit of a
// category, typing each result as the next value, comes back to the start.
TEST_F(UnitsConversionTest, ARoundTripThroughEveryUnitComesBackToItsStart) {
  for (int category = 1; category <= kUnitCategoryCount; ++category) {
    const int count = static_cast<int>(UnitNames(category).size());
    const struct {
      double start;
      const char* text;
    } starts[] = {{1.0, "1"}, {37.5, "37.5"}, {-2.25, "-2.25"}};
    for (const auto& [start, startText] : starts) {
      std::string text = startText;
      for (int unit = 0; unit < count; ++unit) {
        text = Convert(category, unit, (unit + 1) % count, text);
      }
      const double back = LeadingNumber(text);
      EXPECT_NEAR(back, start, std::fabs(start) * 1e-12)
          << CategoryCaption(category) << " from " << start << " came back as " << text;
    }
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(UnitsConversionTest, ChangingTheCategoryKeepsPositionsAndTheResult) {
  Convert(kLength, 8, 1, "1");  // Rod to ft
  model.ClickCategory(kForce);
  EXPECT_EQ(model.fromList().entries, (Lines{"lb", "kip", "ton", "N"}));
  EXPECT_EQ(model.fromList().selected, -1);
  EXPECT_EQ(model.toList().selected, -1);
  EXPECT_EQ(model.fromLabel(), "");
  EXPECT_EQ(model.toLabel(), "");
  EXPECT_EQ(model.fromUnit(), 8);
  EXPECT_EQ(model.toUnit(), 1);
  EXPECT_EQ(model.resultText(), " 16.500000528");
  EXPECT_EQ(model.valueText(), "1");
}

TEST_F(UnitsConversionTest, StalePositionsConvertWithTheNewCategoryOrAreSkipped) {
  struct Case {
    const char* name;
    int fromBefore, toBefore;  // Length positions clicked before the change
    int category;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"Rod has no Force position, ft is kip", 8, 1, kForce, "2", " .002"},
      {"neither Rod nor km exists in Force", 8, 7, kForce, "5", " 5"},
      {"in is F and ft is C", 0, 1, kTemperature, "100", " 37.7777777777778"},
      {"yd is kpa and in is psi", 2, 0, kPressure, "6.894757", " 1"},
  };
  for (const Case& c : cases) {
    model.Load();
    Convert(kLength, c.fromBefore, c.toBefore, "1");
    model.ClickCategory(c.category);
    static_cast<void>(model.ChangeValueText(c.value));
    EXPECT_EQ(model.resultText(), c.expected) << c.name;
  }
  // Choosing both units again gives the normal result.
  model.Load();
  Convert(kLength, 8, 7, "1");
  model.ClickCategory(kForce);
  static_cast<void>(model.ChangeValueText("5"));
  static_cast<void>(model.ClickFromList(1));
  EXPECT_EQ(model.resultText(), " 5000");  // kip to a stale position 7: skipped
  static_cast<void>(model.ClickToList(0));
  EXPECT_EQ(model.resultText(), " 5000");
  static_cast<void>(model.ClickToList(2));
  EXPECT_EQ(model.resultText(), " 2.5");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(UnitsConversionTest, AClickInAListEchoesTheUnitAndConverts) {
  static_cast<void>(model.ChangeValueText("2"));
  static_cast<void>(model.ClickFromList(3));
  EXPECT_EQ(model.fromLabel(), "mile");
  EXPECT_EQ(model.resultText(), " 126720");
  static_cast<void>(model.ClickToList(1));
  EXPECT_EQ(model.toLabel(), "ft");
  EXPECT_EQ(model.resultText(), " 10560");
}

TEST_F(UnitsConversionTest, ATooLargeValueReportsOverflowAndKeepsTheEarlierResult) {
  struct Case {
    const char* name;
    int category, from, to;
    const char* value;
    double valueLeft;  // conversionValue after the failing step
  };
  const Case cases[] = {
      {"beyond a double: the earlier value stays", kLength, 0, 1, "1e400", 1.0},
      {"beyond a double, negative", kLength, 0, 1, "-1e400", 1.0},
      {"into the base unit: the value as read", kVolume, 6, 1, "1e300", 1e300},  // km^3 to ft^3
      {"out of the base unit: the base value", kVolume, 1, 3, "1e305", 1e305},   // ft^3 to mm^3
  };
  for (const Case& c : cases) {
    services.messages.clear();
    model.Load();
    const std::string before = Convert(c.category, c.from, c.to, "12");
    static_cast<void>(model.ChangeValueText(c.value));
    EXPECT_EQ(services.messages, Lines{"Overflow"}) << c.name;
    EXPECT_EQ(model.resultText(), before) << c.name;
    EXPECT_EQ(model.valueText(), c.value) << c.name;
    EXPECT_EQ(model.conversionValue(), c.valueLeft) << c.name;
    // The next good value converts normally.
    services.messages.clear();
    static_cast<void>(model.ChangeValueText("12"));
    EXPECT_EQ(model.resultText(), before) << c.name;
    EXPECT_TRUE(services.messages.empty()) << c.name;
  }
}

TEST_F(UnitsConversionTest, AddToPrintListBuildsTheLineFromWhatIsShown) {
  Convert(kLength, 0, 1, "12");
  model.AddToPrintList();
  Convert(kTemperature, 0, 1, "-40");
  model.AddToPrintList();
  model.ClickCategory(kForce);  // nothing chosen: the unit parts are empty
  model.AddToPrintList();
  EXPECT_EQ(model.printList().lines(), (Lines{"12 in =  1 ft", "-40 F = -40 C", "-40  = -40 "}));
}

TEST_F(UnitsConversionTest, ThePrintListKeepsDuplicatesAndClearsAtOnce) {
  model.ClearPrintList();  // empty: nothing happens
  EXPECT_TRUE(model.printList().lines().empty());
  model.AddToPrintList();
  model.AddToPrintList();
  EXPECT_EQ(model.printList().lines(), (Lines{"1 in =  1 in", "1 in =  1 in"}));
  model.ClearPrintList();
  EXPECT_TRUE(model.printList().lines().empty());
  EXPECT_EQ(model.resultText(), " 1");  // clearing touches nothing else
}

}  // namespace
}  // namespace qrv
