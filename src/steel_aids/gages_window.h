#pragma once

#include "common/tool_window.h"

namespace qrv {

class GagesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit GagesWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
