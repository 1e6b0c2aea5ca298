#include "cli/text_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace
}  // namespace qrv::cli
