#pragma once

#include "common/tool_window.h"

namespace qrv {

class FrequencyWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit FrequencyWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
