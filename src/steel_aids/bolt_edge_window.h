#pragma once

#include "common/tool_window.h"

namespace qrv {

class BoltEdgeWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit BoltEdgeWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
