#include "reference/material_weights_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <initializer_list>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

MaterialWeightsWindow::MaterialWeightsWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::MaterialWeights, 7545, 5610, parent),
      printList_(model_.printList()) {
  QWidget* w = client();

  const auto& face = MaterialWeights::Face();
  const auto& lists = MaterialWeights::ListFace();
  const auto listCaption = [&lists](std::string_view key) {
    return FaceCaption(FaceRow(lists, key).caption);
  };
  const QString generalWeight = FaceCaption(FaceRow(face, "generalWeight").caption);
  const QString buildingWeight = FaceCaption(FaceRow(face, "buildingWeight").caption);

  auto* general = MakeNamedPanel(w, "Panel3D1", FaceCaption(kGeneralMaterialsCaption));
  auto* generalCategoryHeading = MakeLabel(general, "Label1", listCaption("generalCategories"));
  generalCategories_ = AddList(
      general, "List1", listCaption("generalCategories"), QRect(120, 600, 2175, 1005),
      [this](int p) { model_.ClickGeneralCategory(p); }, generalCategoryHeading);
  auto* generalMaterialHeading = MakeLabel(general, "Label2", listCaption("generalMaterials"));
  generalMaterials_ = AddList(
      general, "List2", listCaption("generalMaterials"), QRect(2400, 600, 3255, 1005),
      [this](int p) { model_.ClickGeneralMaterial(p); }, generalMaterialHeading);
  auto* generalWeightPanel = MakeNamedPanel(general, "Panel3D2", generalWeight);
  generalWeight_ = MakeValueBox(generalWeightPanel, "Label3", generalWeight);
  auto* addGeneral =
      AddButton(general, "Command3D1", PrintListView::kAddCaption, QRect(5760, 1440, 1455, 255),
                [this] { model_.AddGeneralToPrintList(); });

  auto* building = MakeNamedPanel(w, "Panel3D3", FaceCaption(kBuildingMaterialsCaption));
  auto* buildingCategoryHeading = MakeLabel(building, "Label6", listCaption("buildingCategories"));
  buildingCategories_ = AddList(
      building, "List3", listCaption("buildingCategories"), QRect(120, 600, 2175, 1005),
      [this](int p) { model_.ClickBuildingCategory(p); }, buildingCategoryHeading);
  auto* buildingMaterialHeading = MakeLabel(building, "Label5", listCaption("buildingMaterials"));
  buildingMaterials_ = AddList(
      building, "List4", listCaption("buildingMaterials"), QRect(2400, 600, 3255, 1005),
      [this](int p) { model_.ClickBuildingMaterial(p); }, buildingMaterialHeading);
  auto* buildingWeightPanel = MakeNamedPanel(building, "Panel3D4", buildingWeight);
  buildingWeight_ = MakeValueBox(buildingWeightPanel, "Label4", buildingWeight);
  auto* addBuilding =
      AddButton(building, "Command3D2", PrintListView::kAddCaption, QRect(5760, 1440, 1455, 255),
                [this] { model_.AddBuildingToPrintList(); });
  // The two panels hold controls of the same names: each says its panel.
  const auto describe = [](QGroupBox* panel, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setAccessibleDescription(panel->title());
  };
  describe(general, {generalCategories_, generalMaterials_, addGeneral});
  describe(building, {buildingCategories_, buildingMaterials_, addBuilding});
  printList_.MakeList(w, "Label7", "List5");
  printList_.clear = AddButton(w, "Command3D3", PrintListView::kClearCaption,
                               QRect(6240, 5280, 1215, 255), [this] { model_.ClearPrintList(); });

  PlaceAt(general, 120, 120, 7335, 1815);
  PlaceAt(generalCategoryHeading, 120, 360, 2175, 255);
  PlaceAt(generalMaterialHeading, 2400, 360, 3255, 255);
  PlaceAt(generalWeightPanel, 5760, 480, 1455, 735);
  PlaceAt(generalWeight_, 120, 360, 1215, 255);
  PlaceAt(building, 120, 2040, 7335, 1815);
  PlaceAt(buildingCategoryHeading, 120, 360, 2175, 255);
  PlaceAt(buildingMaterialHeading, 2400, 360, 3255, 255);
  PlaceAt(buildingWeightPanel, 5760, 480, 1455, 735);
  PlaceAt(buildingWeight_, 120, 360, 1215, 255);
  PlaceAt(printList_.heading, 120, 3960, 7335, 255);
  PlaceAt(printList_.list, 120, 4200, 7335, 1005);
  printList_.AddReportMenu(menuBar(), services_, state_.printerFont, ToolId::MaterialWeights);
  AddHelpItem();
  model_.Load();
  Render();
}

void MaterialWeightsWindow::Render() {
  ShowList(generalCategories_, model_.generalCategories());
  ShowList(generalMaterials_, model_.generalMaterials());
  ShowResult(generalWeight_, model_.generalWeight());
  ShowList(buildingCategories_, model_.buildingCategories());
  ShowList(buildingMaterials_, model_.buildingMaterials());
  ShowResult(buildingWeight_, model_.buildingWeight());
  printList_.Show();
}

}  // namespace qrv
