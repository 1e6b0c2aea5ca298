#include "reference/material_weights_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

MaterialWeightsWindow::MaterialPanel MaterialWeightsWindow::AddMaterialPanel(
    const PanelNames& names, const QString& caption, std::string_view categoriesKey,
    std::string_view materialsKey, std::string_view weightKey, int top,
    void (MaterialWeights::*clickCategory)(int), void (MaterialWeights::*clickMaterial)(int),
    void (MaterialWeights::*add)()) {
  const auto& lists = MaterialWeights::ListFace();
  const QString categoriesCaption = FaceCaption(FaceRow(lists, categoriesKey).caption);
  const QString materialsCaption = FaceCaption(FaceRow(lists, materialsKey).caption);
  const QString weightCaption = FaceCaption(FaceRow(MaterialWeights::Face(), weightKey).caption);
  MaterialPanel made;
  auto* panel = MakeNamedPanel(client(), names.panel, caption);
  auto* categoryHeading = MakeLabel(panel, names.categoryHeading, categoriesCaption);
  made.categories = AddList(
      panel, names.categories, categoriesCaption, QRect(120, 600, 2175, 1005),
      [this, clickCategory](int p) { (model_.*clickCategory)(p); }, categoryHeading);
  auto* materialHeading = MakeLabel(panel, names.materialHeading, materialsCaption);
  made.materials = AddList(
      panel, names.materials, materialsCaption, QRect(2400, 600, 3255, 1005),
      [this, clickMaterial](int p) { (model_.*clickMaterial)(p); }, materialHeading);
  auto* weightPanel = MakeNamedPanel(panel, names.weightPanel, weightCaption);
  made.weight = MakeValueBox(weightPanel, names.weight, weightCaption);
  QPushButton* addButton =
      AddButton(panel, names.add, PrintListView::kAddCaption, QRect(5760, 1440, 1455, 255),
                [this, add] { (model_.*add)(); });
  // The two panels hold controls of the same names: each says its panel.
  for (QWidget* control :
       {static_cast<QWidget*>(made.categories), static_cast<QWidget*>(made.materials),
        static_cast<QWidget*>(addButton)}) {
    control->setAccessibleDescription(panel->title());
  }
  PlaceAt(panel, 120, top, 7335, 1815);
  PlaceAt(categoryHeading, 120, 360, 2175, 255);
  PlaceAt(materialHeading, 2400, 360, 3255, 255);
  PlaceAt(weightPanel, 5760, 480, 1455, 735);
  PlaceAt(made.weight, 120, 360, 1215, 255);
  return made;
}

MaterialWeightsWindow::MaterialWeightsWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::MaterialWeights, 7545, 5610, parent),
      printList_(model_.printList()) {
  QWidget* w = client();

  general_ = AddMaterialPanel(
      {"Panel3D1", "Label1", "List1", "Label2", "List2", "Panel3D2", "Label3", "Command3D1"},
      FaceCaption(kGeneralMaterialsCaption), "generalCategories", "generalMaterials",
      "generalWeight", 120, &MaterialWeights::ClickGeneralCategory,
      &MaterialWeights::ClickGeneralMaterial, &MaterialWeights::AddGeneralToPrintList);
  building_ = AddMaterialPanel(
      {"Panel3D3", "Label6", "List3", "Label5", "List4", "Panel3D4", "Label4", "Command3D2"},
      FaceCaption(kBuildingMaterialsCaption), "buildingCategories", "buildingMaterials",
      "buildingWeight", 2040, &MaterialWeights::ClickBuildingCategory,
      &MaterialWeights::ClickBuildingMaterial, &MaterialWeights::AddBuildingToPrintList);
  printList_.MakeList(w, "Label7", "List5");
  printList_.clear = AddButton(w, "Command3D3", PrintListView::kClearCaption,
                               QRect(6240, 5280, 1215, 255), [this] { model_.ClearPrintList(); });

  PlaceAt(printList_.heading, 120, 3960, 7335, 255);
  PlaceAt(printList_.list, 120, 4200, 7335, 1005);
  printList_.AddReportMenu(menuBar(), services_, state_.printerFont, ToolId::MaterialWeights);
  AddHelpItem();
  model_.Load();
  Render();
}

void MaterialWeightsWindow::Render() {
  ShowList(general_.categories, model_.generalCategories());
  ShowList(general_.materials, model_.generalMaterials());
  ShowResult(general_.weight, model_.generalWeight());
  ShowList(building_.categories, model_.buildingCategories());
  ShowList(building_.materials, model_.buildingMaterials());
  ShowResult(building_.weight, model_.buildingWeight());
  printList_.Show();
}

}  // namespace qrv
