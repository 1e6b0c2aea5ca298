#pragma once

#include <array>

#include "common/qt/tool_window.h"
#include "steel_aids/gages.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace qrv {

class GagesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit GagesWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  void Render() override;

  Gages model_;
  QListWidget* gageList_;
  std::array<QRadioButton*, kGageSystemCount> systemOptions_{};
  QLabel* thickness_;
};

}  // namespace qrv
