#pragma once

#include "common/tool_window.h"
#include "steel_aids/k_values.h"

class QLabel;

namespace qrv {

class DrawingArea;

class KValuesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit KValuesWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  void ShowKCase(int n);
  void Render();

  KValues model_;
  DrawingArea* sketch_;
  QLabel* caseNumber_;
  QLabel* theoreticalK_;
  QLabel* recommendedK_;
};

}  // namespace qrv
