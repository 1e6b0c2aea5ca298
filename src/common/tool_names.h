#pragma once
// Short names of the tool windows, as the command line and the settings use them.

#include <optional>
#include <string>
#include <string_view>

#include "common/tool_catalog.h"

namespace qrv {

// The tool's short name ("units", "shapes", ...); "about" for the About window.
std::string_view ToolName(ToolId id);

// The tool of a short name (exact, lower case); empty for any other text and
// for "about", which is no tool.
std::optional<ToolId> ToolFromName(std::string_view name);

// Every tool's short name in main menu order, separated by ", ".
std::string ToolNameList();

}  // namespace qrv
