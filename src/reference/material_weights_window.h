#pragma once

#include "common/tool_window.h"

namespace qrv {

class MaterialWeightsWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit MaterialWeightsWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
