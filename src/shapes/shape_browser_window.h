#pragma once

#include "common/tool_window.h"

namespace qrv {

class ShapeBrowserWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ShapeBrowserWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
