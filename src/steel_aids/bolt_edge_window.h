#pragma once

#include <array>

#include "common/qt/tool_window.h"
#include "steel_aids/bolt_edge.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qrv {

class BoltEdgeWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit BoltEdgeWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  void Render() override;

  BoltEdge model_;
  std::array<QPushButton*, kBoltButtonCount> boltButtons_{};
  QLabel* prompt_;
  QLineEdit* diameter_;
  QLabel* shearedEdge_;
  QLabel* rolledEdge_;
  QRadioButton* yes_;
  QRadioButton* no_;
};

}  // namespace qrv
