/*
 * Runs ShownNumber over a table of texts, where nullopt marks a text it must refuse.
 */
#include "cli/outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace qrv::cli {
namespace {

TEST(ShownNumber, ReadsDecimalsAndTableFractions) {
  // Whole and fraction add up, so 1 1/4 is 1 + 0.25; a zero divisor gives no value.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {" 1", 1.0},        {".23", 0.23},         {"-.5", -0.5},        {" 1.5E-05", 1.5e-5},
      {"7/8", 0.875},     {"1 1/4", 1.25},       {"2 1/4", 2.25},      {"VARIES", std::nullopt},
      {"", std::nullopt}, {"1/0", std::nullopt}, {"+1", std::nullopt}, {"1 ft", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ShownNumber(text), value) << text;
}

}  // namespace
}  // namespace qrv::cli
