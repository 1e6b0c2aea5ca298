#include "cli/text_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/dotless_i_locale.h"

namespace qrv::cli {
namespace {

TEST(WholeNumberError, WholeNumbersFitAnIntAndNothingElsePasses) {
  const struct {
    const char* text;
    std::optional<int> value;  // empty: refused
  } cases[] = {
      {"3", 3},           {" 4 ", 4},
      {"-2", -2},         {"2147483647", 2147483647},
      {"2147483648", {}}, {"-2147483649", {}},
      {"1e3", {}},        {"1.0", {}},
      {"+1", {}},         {"", {}},
      {"-", {}},          {"0x10", {}},
  };
  for (const auto& c : cases) {
    int value = -99;
    const std::optional<std::string> error = WholeNumberError("N", c.text, value);
    EXPECT_EQ(!error, c.value.has_value()) << c.text;
    if (c.value) {
      EXPECT_EQ(value, *c.value) << c.text;
    } else {
      EXPECT_EQ(value, -99) << c.text << ": changed on refusal";
    }
  }
}

TEST(ForEachRecord, LinesEndAtLfCrLfOrACrAloneAndAreCountedSo) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> wheres;  // of the records taken
  } cases[] = {
      {"LF", "1 2\n3 4\n", {"f, line 1", "f, line 2"}},
      {"CR LF", "1 2\r\n3 4\r\n", {"f, line 1", "f, line 2"}},
      {"CR", "1 2\r3 4\r", {"f, line 1", "f, line 2"}},
      {"CR without the last", "1 2\r3 4", {"f, line 1", "f, line 2"}},
      {"LF CR is two line ends", "1 2\n\r3 4", {"f, line 1", "f, line 3"}},
      {"blank lines and comments counted", "\r# x\r1 2\r\n\n3 4", {"f, line 3", "f, line 5"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> wheres;
    std::string error;
    EXPECT_TRUE(ForEachRecord(c.text, "f", 2, "two numbers", error,
                              [&](const ListRecord& r) {
                                wheres.push_back(r.where);
                                return true;
                              }))
        << c.name << ": " << error;
    EXPECT_EQ(wheres, c.wheres) << c.name;
  }
  std::string error;
  EXPECT_FALSE(ForEachRecord("1 2\r3\r", "f", 2, "two numbers", error,
                             [](const ListRecord&) { return true; }));
  EXPECT_EQ(error, "f, line 2: expected two numbers, found 1 field");
}

TEST(SameName, CaseIsFoldedOnAsciiWhateverTheLocale) {
  // Under Turkish the C library folds "I" to a dotless i, and a unit typed
  // "KSI" would not be "ksi".
  const test::DotlessILocale turkish;
  EXPECT_TRUE(SameName("KSI", "ksi"));
  EXPECT_TRUE(SameName("  Kips  PER In ", "kips per in"));
  EXPECT_EQ(Folded(" INCH\tIN "), "inch in");
  EXPECT_FALSE(SameName("K\xC4\xB0PS", "kips")) << "bytes beyond ASCII are kept as they are";
}

}  // namespace
}  // namespace qrv::cli
