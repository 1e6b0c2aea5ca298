#pragma once

#include "common/tool_window.h"

namespace qrv {

class UnitsConversionWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit UnitsConversionWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
