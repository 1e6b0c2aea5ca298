/*
 * Checks the menu's button places and closing order against the kTools table.
 */
#include "shell/main_menu_layout.h"

#include <gtest/gtest.h>

namespace qrv {
namespace {

TEST(MainMenuLayout, EveryToolHasItsButtonPlaceAndClosesOnce) {
  for (std::size_t n = 0; n < kTools.size(); ++n) {
    // Paired by index, so both tables must keep the same order.
    EXPECT_EQ(kMenuButtonPlaces[n].id, kTools[n].id) << kTools[n].caption;
    int inOrder = 0;
    // Adds 1 per match: 0 means left out, 2 listed twice.
    for (ToolId id : kClosingOrder) inOrder += id == kTools[n].id;
    EXPECT_EQ(inOrder, 1) << kTools[n].caption;
  }
  int about = 0;
  for (ToolId id : kClosingOrder) about += id == ToolId::About;
  EXPECT_EQ(about, 1);
}

}  // namespace
}  // namespace qrv
