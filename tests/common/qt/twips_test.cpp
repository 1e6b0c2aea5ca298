/*
 * Checks the position CentreWindow returns for windows smaller than, equal to and larger than the
 * screen.
 */
#include "common/qt/twips.h"

#include <gtest/gtest.h>

namespace qrv {
namespace {

TEST(CentreWindow, HalvesAreTakenSeparately) {
  struct Case {
    const char* name;
    double sw, sh, ww, wh;
    Position expected;
  };
  // Each coordinate is half the screen minus half the window: 15 / 2 - 7 / 2 = 7.5 - 3.5 = 4.0.
  const Case cases[] = {
      {"window smaller than the screen", 14400, 10800, 6510, 3495, {3945.0, 3652.5}},
      {"odd sizes keep the halves", 15, 15, 7, 9, {4.0, 3.0}},
      {"same size as the screen", 9600, 7200, 9600, 7200, {0.0, 0.0}},
      {"larger than the screen goes negative", 9600, 7200, 12000, 9000, {-1200.0, -900.0}},
  };
  for (const Case& c : cases) EXPECT_EQ(CentreWindow(c.sw, c.sh, c.ww, c.wh), c.expected) << c.name;
}

}  // namespace
}  // namespace qrv
