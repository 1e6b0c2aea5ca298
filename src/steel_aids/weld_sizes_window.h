#pragma once

#include <array>

#include "common/qt/tool_window.h"
#include "steel_aids/weld_sizes.h"

class QLabel;
class QPushButton;

namespace qrv {

class WeldSizesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit WeldSizesWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  void Render() override;

  WeldSizes model_;
  std::array<QPushButton*, kWeldRowCount> rowButtons_{};
  QLabel* legSize_;
};

}  // namespace qrv
