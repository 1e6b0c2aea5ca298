#pragma once

#include "common/qt/tool_window.h"
#include "reference/material_weights.h"
#include "reference/print_list_view.h"

class QLabel;
class QListWidget;

namespace qrv {

class MaterialWeightsWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit MaterialWeightsWindow(ToolContext& context, QWidget* parent = nullptr);

  const MaterialWeights& model() const { return model_; }

 private:
  // Copies the model's outputs into the controls.
  void Render() override;

  // One of the two material panels: its category and material lists, its
  // weight box and its Add button.
  struct MaterialPanel {
    QListWidget* categories = nullptr;
    QListWidget* materials = nullptr;
    QLabel* weight = nullptr;
  };
  // The object names of a panel's controls, in the order they are made.
  struct PanelNames {
    const char *panel, *categoryHeading, *categories, *materialHeading, *materials, *weightPanel,
        *weight, *add;
  };
  MaterialPanel AddMaterialPanel(const PanelNames& names, const QString& caption,
                                 std::string_view categoriesKey, std::string_view materialsKey,
                                 std::string_view weightKey, int top,
                                 void (MaterialWeights::*clickCategory)(int),
                                 void (MaterialWeights::*clickMaterial)(int),
                                 void (MaterialWeights::*add)());

  MaterialWeights model_;
  MaterialPanel general_;
  MaterialPanel building_;
  PrintListView printList_;
};

}  // namespace qrv
