#pragma once

#include "common/tool_window.h"

namespace qrv {

class ThermalExpansionWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ThermalExpansionWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
