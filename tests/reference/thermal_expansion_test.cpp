#include "reference/thermal_expansion.h"

#include <gtest/gtest.h>

#include "support/recording_services.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

class ThermalExpansionTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Load(); }

  // Types both fields, picks the scale, then clicks the material.
  void Calculate(int row, int unit, const std::string& length, const std::string& change) {
    model.SetOrigLengthText(length);
    model.SetTempChangeText(change);
    if (unit == 2)
      static_cast<void>(model.ClickCentigrade());
    else
      static_cast<void>(model.ClickFahrenheit());
    static_cast<void>(model.ClickMaterial(row));
  }

  test::RecordingServices services;
  ThermalExpansion model{services};
};

TEST_F(ThermalExpansionTest, LoadSelectsTheFirstMaterialAndRecalculates) {
  ASSERT_EQ(model.materials().count(), 33);
  EXPECT_EQ(model.materials().entries[0], "");
  EXPECT_EQ(model.materials().entries[1], "Aluminum, wrought");
  EXPECT_EQ(model.materials().entries[18], "Timber, Fir, perp. to fib.");
  EXPECT_EQ(model.materials().entries[32], "Slate");
  EXPECT_EQ(model.materials().selected, 1);
  EXPECT_EQ(model.temperatureUnit(), 1);
  EXPECT_EQ(model.origLengthText(), "");
  EXPECT_EQ(model.tempChangeText(), "");
  EXPECT_EQ(model.coefficientText(), "0.001280");
  EXPECT_EQ(model.newLengthText(), "0.00000");
  EXPECT_TRUE(model.printList().lines().empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThermalExpansionTest, RecalcGivesTheNewLengthInSinglePrecision) {
  struct Case {
    const char* name;
    int row, unit;
    const char* length;
    const char* change;
    const char* newLength;
    const char* coefficient;
  };
  const Case cases[] = {
      {"Steel, mild, Fahrenheit", 11, 1, "100", "100", "100.06500", "0.000650"},
      {"Steel, mild, Centigrade", 11, 2, "100", "100", "100.11700", "0.001170"},
      {"the blank row keeps the length", 0, 1, "100", "100", "100.00000", "0.000000"},
      {"a negative change shortens", 11, 1, "100", "-100", "99.93500", "0.000650"},
      {"Slate, Centigrade", 32, 2, "100", "100", "100.08000", "0.000800"},
      {"Timber, Fir, perp., Fahrenheit", 18, 1, "10", "50", "10.01600", "0.003200"},
      {"single precision rounding", 1, 1, "1234.5678", "10", "1234.72600", "0.001280"},
      {"no change", 1, 1, "25", "", "25.00000", "0.001280"},
      {"no length", 1, 1, "", "100", "0.00000", "0.001280"},
      {"fields read by their leading number", 11, 1, "100 ft", "100 deg", "100.06500", "0.000650"},
      {"letters read as 0", 11, 1, "abc", "100", "0.00000", "0.000650"},
      {"a negative length", 11, 1, "-100", "100", "-100.06500", "0.000650"},
      {"minus zero", 11, 1, "-0", "-0", "0.00000", "0.000650"},
      {"an exponent", 11, 1, "1e2", "1E2", "100.06500", "0.000650"},
      {"too small for single precision reads as 0", 11, 1, "100", "1e-50", "100.00000", "0.000650"},
  };
  for (const Case& c : cases) {
    Calculate(c.row, c.unit, c.length, c.change);
    EXPECT_EQ(model.newLengthText(), c.newLength) << c.name;
    EXPECT_EQ(model.coefficientText(), c.coefficient) << c.name;
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThermalExpansionTest, TheScaleOptionsChooseTheColumnAndRecalculate) {
  Calculate(11, 1, "100", "100");
  static_cast<void>(model.ClickCentigrade());
  EXPECT_EQ(model.temperatureUnit(), 2);
  EXPECT_EQ(model.coefficientText(), "0.001170");
  EXPECT_EQ(model.newLengthText(), "100.11700");
  static_cast<void>(model.ClickFahrenheit());
  EXPECT_EQ(model.temperatureUnit(), 1);
  EXPECT_EQ(model.coefficientText(), "0.000650");
  EXPECT_EQ(model.newLengthText(), "100.06500");
}

TEST_F(ThermalExpansionTest, EditedFieldsChangeNothingUntilRecalc) {
  Calculate(11, 1, "100", "100");
  model.SetOrigLengthText("200");
  model.SetTempChangeText("50");
  EXPECT_EQ(model.newLengthText(), "100.06500");
  static_cast<void>(model.RecalcExpansion());
  EXPECT_EQ(model.newLengthText(), "200.06500");
}

TEST_F(ThermalExpansionTest, AddToPrintListAppendsThreeLines) {
  Calculate(11, 1, "100", "100");
  model.AddToPrintList();
  static_cast<void>(model.ClickCentigrade());
  model.AddToPrintList();
  EXPECT_EQ(model.printList().lines(),
            (Lines{"100 ft of Steel, mild expands to 100.06500 ft, with ",
                   "100 F deg. temp. increase. e = 0.000650 in/in per 100 deg.", "",
                   "100 ft of Steel, mild expands to 100.11700 ft, with ",
                   "100 C deg. temp. increase. e = 0.001170 in/in per 100 deg.", ""}));
  model.ClearPrintList();
  EXPECT_TRUE(model.printList().lines().empty());
  EXPECT_EQ(model.newLengthText(), "100.11700");
}

TEST_F(ThermalExpansionTest, EditedFieldsPairWithTheOldResultsWithoutRecalc) {
  Calculate(11, 1, "100", "100");
  model.SetOrigLengthText("250");
  model.SetTempChangeText("7");
  model.AddToPrintList();
  EXPECT_EQ(model.printList().lines(),
            (Lines{"250 ft of Steel, mild expands to 100.06500 ft, with ",
                   "7 F deg. temp. increase. e = 0.000650 in/in per 100 deg.", ""}));
}

TEST_F(ThermalExpansionTest, TheBlankRowPrintsAnEmptyMaterial) {
  Calculate(0, 1, "12", "30");
  model.AddToPrintList();
  EXPECT_EQ(model.printList().lines().front(), "12 ft of  expands to 12.00000 ft, with ");
}

TEST_F(ThermalExpansionTest, ARunTimeErrorIsReportedAndTheEarlierResultsStay) {
  struct Case {
    const char* name;
    const char* length;
    const char* change;
  };
  const Case cases[] = {
      {"a length beyond a double", "1e400", "100"},
      {"a change beyond a double", "100", "-1e400"},
      {"a length beyond single precision", "1e39", "100"},
      {"a new length beyond single precision", "3e38", "1e6"},
  };
  for (const Case& c : cases) {
    services.messages.clear();
    model.ClearPrintList();
    Calculate(11, 1, "100", "100");
    model.SetOrigLengthText(c.length);
    model.SetTempChangeText(c.change);
    static_cast<void>(model.ClickCentigrade());
    static_cast<void>(model.ClickMaterial(13));  // Zinc, rolled: the click itself still selects
    EXPECT_EQ(services.messages, (Lines{"Overflow", "Overflow"})) << c.name;
    EXPECT_EQ(model.materials().selected, 13) << c.name;
    EXPECT_EQ(model.newLengthText(), "100.06500") << c.name;
    EXPECT_EQ(model.coefficientText(), "0.000650") << c.name;
    // The print list pairs the field texts with the results still shown.
    model.AddToPrintList();
    EXPECT_EQ(
        model.printList().lines(),
        (Lines{std::string(c.length) + " ft of Steel, mild expands to 100.06500 ft, with ",
               std::string(c.change) + " F deg. temp. increase. e = 0.000650 in/in per 100 deg.",
               ""}))
        << c.name;
  }
}

TEST(ExpansionTable, CoefficientsByRowAndScale) {
  EXPECT_EQ(ExpansionCoefficient(1, 1), 0.00128f);
  EXPECT_EQ(ExpansionCoefficient(1, 2), 0.00231f);
  EXPECT_EQ(ExpansionCoefficient(32, 2), 0.0008f);
  EXPECT_EQ(ExpansionMaterialName(24), "Cement, portland");
  for (const int row : {0, -1, 33}) {
    EXPECT_EQ(ExpansionCoefficient(row, 1), 0.0f) << row;
    EXPECT_EQ(ExpansionMaterialName(row), "") << row;
  }
}

}  // namespace
}  // namespace qrv
