/*
 * Searches kTools for the id and throws for one without a row, such as About.
 */
#include "common/tool_catalog.h"

#include <stdexcept>

namespace qrv {

const ToolSettings& SettingsOf(ToolId id) {
  for (const ToolSettings& tool : kTools) {
    if (tool.id == id) return tool;
  }
  throw std::out_of_range("no settings for this window");
}

}  // namespace qrv
