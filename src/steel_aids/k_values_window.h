#pragma once

#include <array>

#include "common/qt/tool_window.h"
#include "steel_aids/k_values.h"

class QLabel;
class QPushButton;

namespace qrv {

class DrawingArea;

class KValuesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit KValuesWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  void Render() override;

  KValues model_;
  std::array<QPushButton*, kKCaseCount + 1> caseButtons_{};  // 1 ... kKCaseCount
  DrawingArea* sketch_;
  QLabel* caseNumber_;
  QLabel* theoreticalK_;
  QLabel* recommendedK_;
};

}  // namespace qrv
