#pragma once

#include "common/tool_window.h"

namespace qrv {

class KValuesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit KValuesWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
