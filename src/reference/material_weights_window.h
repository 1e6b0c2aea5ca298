/*
 * Joins the weight model to its Qt controls, with the model holding the state and Render
 * refreshing the display.
 */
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

  // Must stay declared before printList_: members initialize in declaration order, and that view
  // binds to this model's list.
  MaterialWeights model_;
  QListWidget* generalCategories_;
  QListWidget* generalMaterials_;
  QLabel* generalWeight_;
  QListWidget* buildingCategories_;
  QListWidget* buildingMaterials_;
  QLabel* buildingWeight_;
  PrintListView printList_;
};

}  // namespace qrv
