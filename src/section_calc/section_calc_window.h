#pragma once

#include "common/tool_window.h"

namespace qrv {

class SectionCalcWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit SectionCalcWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
