#pragma once

#include "common/tool_window.h"

namespace qrv {

class ConcreteMixWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ConcreteMixWindow(ToolContext& context, QWidget* parent = nullptr);
};

}  // namespace qrv
