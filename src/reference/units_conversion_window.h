/*
 * Declares the units conversion window, which owns its model, the controls that show it and a view
 * of its print list.
 */
#pragma once

#include <array>

#include "common/qt/tool_window.h"
#include "reference/print_list_view.h"
#include "reference/units_conversion.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qrv {

class UnitsConversionWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit UnitsConversionWindow(ToolContext& context, QWidget* parent = nullptr);

  const UnitsConversion& model() const { return model_; }

 private:
  // Copies the model's outputs into the controls.
  void Render() override;

  // Declared before printList_, whose constructor argument comes from this model.
  UnitsConversion model_;
  // Indexed by category number less one; null until the constructor fills it.
  std::array<QRadioButton*, kUnitCategoryCount> categories_{};
  QListWidget* fromList_;
  QListWidget* toList_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QLineEdit* value_;
  QLabel* result_;
  PrintListView printList_;
};

}  // namespace qrv
