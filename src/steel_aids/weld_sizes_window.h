#pragma once

#include "common/tool_window.h"

namespace qrv {

class WeldSizesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit WeldSizesWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
