#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "support/decimal_comma_locale.h"

namespace qrv {
namespace {

struct FixedCase {
  const char* name;
  double value;
  int decimals;
  const char* expected;
};

const FixedCase kFixedCases[] = {
    {"2.675 to two decimals", 2.675, 2, "2.68"},
    {"2.625 to two decimals", 2.625, 2, "2.63"},
    {"negative half", -2.675, 2, "-2.68"},
    {"whole number half", 2.5, 0, "3"},
    {"whole number negative half", -0.5, 0, "-1"},
    {"below one keeps a zero", 0.23, 2, "0.23"},
    {"zero", 0.0, 3, "0.000"},
    {"negative value rounding to zero has no sign", -0.001, 2, "0.00"},
    {"carry into a new digit", 9.9995, 3, "10.000"},
    {"carry below one", 0.0995, 3, "0.100"},
    {"six decimals", 0.00065, 6, "0.000650"},
    {"five decimals", 100.065, 5, "100.06500"},
    {"four decimals", 710.0, 4, "710.0000"},
    {"large value", 30000000.0, 2, "30000000.00"},
    {"very large value", 1e20, 2, "100000000000000000000.00"},
    {"tiny value", 1e-20, 2, "0.00"},
    {"tiny half rounds up", 0.005, 2, "0.01"},
    {"no thousands separators", 1234567.891, 1, "1234567.9"},
    {"the double nearest 1.005 rounds up", 1.005, 2, "1.01"},
    {"just below the half", 1.00499999999, 2, "1.00"},
};

TEST(NumberText, FixedPatternsRoundTheDecimalFormHalfAwayFromZero) {
  for (const FixedCase& c : kFixedCases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.name;
  }
}

TEST(NumberText, SingleValuesRoundOnSevenDigits) {
  EXPECT_EQ(FormatFixed(2.675f, 2), "2.68");
  EXPECT_EQ(FormatFixed(0.1f, 6), "0.100000");  // not 0.100000001
  EXPECT_EQ(FormatFixed(100.065f, 5), "100.06500");
  EXPECT_EQ(FormatFixed(165.0f, 4), "165.0000");
}

struct GeneralCase {
  const char* name;
  double value;
  const char* expected;
};

const GeneralCase kGeneralCases[] = {
    {"whole", 212.0, " 212"},
    {"negative whole", -40.0, "-40"},
    {"no trailing zeros", 16.5, " 16.5"},
    {"fifteen digits", 16.500000528, " 16.500000528"},
    {"below one has no leading zero", 0.3047999902464, " .3047999902464"},
    {"negative below one", -0.5, "-.5"},
    {"zero", 0.0, " 0"},
    {"rounded to fifteen digits", 0.1 + 0.2, " .3"},
    {"large uses exponent", 1e15, " 1E+15"},
    {"just below the exponent form", 123456789012345.0, " 123456789012345"},
    {"small uses exponent", 0.000015, " 1.5E-05"},
    {"small without exponent", 0.0001, " .0001"},
    {"negative exponent form", -2.5e20, "-2.5E+20"},
};

TEST(NumberText, GeneralFormatForDoubles) {
  for (const GeneralCase& c : kGeneralCases)
    EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.name;
}

TEST(NumberText, GeneralFormatForSingles) {
  EXPECT_EQ(FormatGeneral(10.3f), " 10.3");
  EXPECT_EQ(FormatGeneral(0.23f), " .23");
  EXPECT_EQ(FormatGeneral(-0.23f), "-.23");
  EXPECT_EQ(FormatGeneral(1234567.0f), " 1234567");
  EXPECT_EQ(FormatGeneral(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(FormatGeneral(0.0f), " 0");
}

TEST(NumberText, SignificantDigitsKeepSixDigitsAtAnySize) {
  const GeneralCase cases[] = {
      {"whole number keeps its zeros", 24.0, "24.0000"},
      {"a section in metres: 0.3 x 0.5^3 / 12", 0.3 * 0.125 / 12, "0.00312500"},
      {"the same in millimetres", 300.0 * 125e6 / 12, "3.12500E+09"},
      {"six integer digits stay plain", 123456.0, "123456"},
      {"seven integer digits take the exponent", 1234567.0, "1.23457E+06"},
      {"smallest plain power", 0.000123456, "0.000123456"},
      {"below it the exponent", 0.0000123456, "1.23456E-05"},
      {"half rounds away from zero", 2.000005, "2.00001"},
      {"negative half", -2.000005, "-2.00001"},
      {"carry into a new power of ten", 999999.5, "1.00000E+06"},
      {"carry below one", 0.09999996, "0.100000"},
      {"just below the half", 1.0000049999, "1.00000"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"large exponent", 3.4e38, "3.40000E+38"},
      {"three-digit exponent", 1.5e-300, "1.50000E-300"},
      {"not a number", std::nan(""), "NaN"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(FormatSignificant(c.value), c.expected) << c.name;
  EXPECT_EQ(FormatSignificant(2.675, 3), "2.68");
  EXPECT_EQ(FormatSignificant(1234.5, 1), "1E+03");
  EXPECT_EQ(FormatSignificant(0.25, 1), "0.3");
}

TEST(NumberText, GeneralFormatWithFewerDigitsRoundsAndMovesToTheExponentForm) {
  const struct {
    double value;
    int significant;
    const char* expected;
  } cases[] = {
      {6.21371212121212e-7, 5, " 6.2137E-07"},
      {6.21371212121212e-7, 1, " 6E-07"},
      {-6.21371212121212e-7, 3, "-6.21E-07"},
      {9.9996e-7, 4, " 1E-06"},     // the carry moves the exponent
      {1234567.0, 3, " 1.23E+06"},  // too many whole digits
      {123.456, 3, " 123"},
      {999.5, 3, " 1E+03"},
      {0.123456789, 4, " .1235"},
      {2.675, 3, " 2.68"},  // on the decimal form, not the binary one
      {1.75e21, 15, " 1.75E+21"},
      {0.5, 0, " .5"},                      // at least one digit
      {16.500000528, 40, " 16.500000528"},  // at most fifteen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value, c.significant), c.expected)
        << c.value << " with " << c.significant;
  }
}

TEST(NumberText, ShortenNumberKeepsTheExponentAndWhatFollowsTheNumber) {
  const struct {
    const char* text;
    int significant;
    const char* expected;
  } cases[] = {
      {" 6.21371212121212E-07", 5, " 6.2137E-07"},
      {"1750000000000000000000.00", 3, "1.75E+21"},  // no blank added
      {"1.79769313486232E+308 in", 2, "1.8E+308 in"},
      {"-.000123456", 2, "-.00012"},
      {"0.0000123456", 2, "1.2E-05"},
      {"0.00", 2, "0"},
      {"62161.43", 4, "6.216E+04"},
      {"VARIES", 2, "VARIES"},
      {"", 2, ""},
      {"12.5ft", 2, "12.5ft"},  // no blank: not a number and a unit
      {"+5.25", 2, "+5.25"},
      {" Inf", 2, " Inf"},
      {"NaN", 2, "NaN"},
      {"1e999", 2, "1E+999"},
      {"1e", 2, "1e"},
      {"1E+1x", 2, "1E+1x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenNumber(c.text, c.significant), c.expected) << c.text;
  }
}

// Under a locale with a decimal comma, every format works as under the
// classic one.
TEST(NumberText, TheUsersDecimalCommaChangesNoNumber) {
  const test::DecimalCommaLocale locale;
  ASSERT_TRUE(locale.active());
  {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    ASSERT_STREQ(buffer, "2,5");  // the C library does write a comma now
  }
  for (const FixedCase& c : kFixedCases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.name;
  }
  for (const GeneralCase& c : kGeneralCases)
    EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.name;
  EXPECT_EQ(FormatFixed(2.675f, 2), "2.68");
  EXPECT_EQ(FormatGeneral(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(FormatGeneral(-0.23f), "-.23");
  EXPECT_EQ(FormatGeneral(6.21371212121212e-7, 5), " 6.2137E-07");
  EXPECT_EQ(ShortenNumber("1750000000000000000000.00 in", 3), "1.75E+21 in");
}

}  // namespace
}  // namespace qrv
