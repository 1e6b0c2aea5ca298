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
