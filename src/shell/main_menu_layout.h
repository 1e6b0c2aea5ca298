#pragma once
// The main menu's layout as lists: where each tool's button sits, and the
// order in which closing the main menu closes the open windows (both from
// kTools).

#include <array>

#include "common/tool_catalog.h"

namespace qrv {

struct MenuButtonPlace {
  ToolId id;
  int left, top;  // twips
};

// The buttons of kTools, in the same order (left column, then right column).
inline constexpr std::array<MenuButtonPlace, kToolCount> kMenuButtonPlaces = [] {
  std::array<MenuButtonPlace, kToolCount> places{};
  for (int n = 0; n < kToolCount; ++n) {
    places[n] = {kTools[n].id, kTools[n].buttonLeft, kTools[n].buttonTop};
  }
  return places;
}();

// Order in which closing the main window closes the open windows.
inline constexpr std::array<ToolId, kToolCount + 1> kClosingOrder = [] {
  std::array<ToolId, kToolCount + 1> order{};
  order[kAboutClosingPosition] = ToolId::About;
  for (const ToolSettings& tool : kTools) order[tool.closingPosition] = tool.id;
  return order;
}();

}  // namespace qrv
