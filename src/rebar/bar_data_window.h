#pragma once

#include "common/tool_window.h"

namespace qrv {

class BarDataWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit BarDataWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
