#include "common/tool_names.h"

namespace qrv {
std::string_view ToolName(ToolId id) { return id == ToolId::About ? "about" : SettingsOf(id).name; }

std::optional<ToolId> ToolFromName(std::string_view name) {
  for (const ToolSettings& tool : kTools) {
    if (tool.name == name) return tool.id;
  }
  return std::nullopt;
}

std::string ToolNameList() {
  std::string list;
  for (const ToolSettings& tool : kTools) {
    if (!list.empty()) list += ", ";
    list += tool.name;
  }
  return list;
}

}  // namespace qrv
