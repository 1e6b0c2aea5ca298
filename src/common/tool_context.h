#pragma once
// What every tool window is handed when it is created.

#include <functional>

#include "common/program_state.h"
#include "common/services.h"
#include "common/tool_catalog.h"

namespace qrv {

struct ToolContext {
  Services& services;
  ProgramState& state;
  // Shows another window through the registry (one instance of each).
  std::function<void(ToolId)> openTool = [](ToolId) {};
};

}  // namespace qrv
