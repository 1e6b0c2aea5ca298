/*
 * Declares the thermal expansion window, which owns its model and a view of that model's print
 * list; the controls are plain pointers filled in by the constructor.
 */
#pragma once

#include "common/qt/tool_window.h"
#include "reference/print_list_view.h"
#include "reference/thermal_expansion.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qrv {

class ThermalExpansionWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ThermalExpansionWindow(ToolContext& context, QWidget* parent = nullptr);

  const ThermalExpansion& model() const { return model_; }

 private:
  // Copies the model's outputs into the controls.
  void Render() override;

  // Must stay above printList_, which is constructed from this model's print list.
  ThermalExpansion model_;
  QListWidget* materials_;
  QRadioButton* fahrenheit_;
  QRadioButton* centigrade_;
  QLineEdit* tempChange_;
  QLineEdit* origLength_;
  QLabel* newLength_;
  QLabel* coefficient_;
  PrintListView printList_;
};

}  // namespace qrv
