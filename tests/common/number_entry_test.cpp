#include "common/number_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/run_time_error.h"
#include "support/decimal_comma_locale.h"

namespace qrv {
namespace {

struct EntryCase {
  const char* text;
  double expected;
};

const EntryCase kEntryCases[] = {
    {"", 0.0},          {"abc", 0.0},       {"3 ft", 3.0}, {"  42", 42.0}, {"-7.5", -7.5},
    {"+2", 2.0},        {".5", 0.5},        {"5.", 5.0},   {"1.2.3", 1.2}, {"1e3", 1000.0},
    {"2.5E-2", 0.025},  {"1e", 1.0},        {"1e+", 1.0},  {"-", 0.0},     {".", 0.0},
    {"- 5", 0.0},       {"12abc", 12.0},    {"\t8", 8.0},  {"1D2", 100.0}, {"1e-400", 0.0},
    {"60000", 60000.0}, {"0.0001", 0.0001},
};

TEST(NumberEntry, ReadsTheLeadingNumber) {
  for (const EntryCase& c : kEntryCases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << c.text;
  }
}

TEST(NumberEntry, OutOfRangeIsJudgedByTheSizeOfTheNumber) {
  const std::string zeros400(400, '0');
  const struct {
    std::string text;
    bool overflows;
  } cases[] = {
      {".8e989", true},
      {"0.5e400", true},
      {"1" + zeros400 + "e-10", true},
      {"1e99999999999999999999", true},
      {"100e-330", false},
      {"0." + zeros400 + "1e10", false},
      {"5e-99999999999999999999", false},
      {"0e99999", false},
  };
  for (const auto& c : cases) {
    bool overflowed = false;
    double value = -1.0;
    try {
      value = LeadingNumber(c.text);
    } catch (const RunTimeError& error) {
      overflowed = error.code() == ErrorCode::Overflow;
    }
    EXPECT_EQ(overflowed, c.overflows) << c.text;
    if (!c.overflows) {
      EXPECT_EQ(value, 0.0) << c.text;
    }
  }
}

const char* const kOverflowTexts[] = {"1e400", "-1e400", "9e99999"};

TEST(NumberEntry, ANumberTooLargeForADoubleOverflows) {
  for (const char* text : kOverflowTexts) {
    try {
      LeadingNumber(text);
      ADD_FAILURE() << text << " did not raise";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::Overflow) << text;
      EXPECT_STREQ(error.what(), "Overflow");
    }
  }
}

// Under a locale with a decimal comma, every entry reads as under the classic
// one.
TEST(NumberEntry, TheUsersDecimalCommaChangesNoEntry) {
  const test::DecimalCommaLocale locale;
  ASSERT_TRUE(locale.active());
  for (const EntryCase& c : kEntryCases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << c.text;
  }
  for (const char* text : kOverflowTexts) {
    EXPECT_THROW(LeadingNumber(text), RunTimeError) << text;
  }
}

// A box that refuses what is not a number, and the note of a box that reads
// its leading number: what a user typing a comma, a fraction or a letter O
// for a zero would otherwise not see.
TEST(NumberEntry, WholeNumbersAndWhatOtherTextsAreReadAs) {
  const struct {
    const char* text;
    std::optional<double> whole;
    const char* note;
  } cases[] = {
      {"42", 42.0, ""},
      {"  -7.5 ", -7.5, ""},
      {"+2", 2.0, ""},
      {"1e3", 1000.0, ""},
      {"1D2", 100.0, ""},
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      {"1,5", std::nullopt, "read as 1"},
      {"7/16", std::nullopt, "read as 7"},
      {"1O", std::nullopt, "read as 1"},
      {"1OO", std::nullopt, "read as 1"},
      {"abc", std::nullopt, "read as 0"},
      {" +3 ft", std::nullopt, "read as 3"},
      {"1e", std::nullopt, "read as 1"},
      {"2.5E-2x", std::nullopt, "read as 2.5E-2"},
      {"1e400", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeNumber(c.text), c.whole) << c.text;
    EXPECT_EQ(ReadAsNote(c.text), c.note) << c.text;
  }
}

}  // namespace
}  // namespace qrv
