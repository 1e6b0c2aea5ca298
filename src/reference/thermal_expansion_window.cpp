#include "reference/thermal_expansion_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

ThermalExpansionWindow::ThermalExpansionWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ThermalExpansion, 7200, 4845, parent),
      model_(context.services),
      printList_(model_.printList()) {
  QWidget* w = client();

  const auto& face = ThermalExpansion::Face();
  const auto& options = ThermalExpansion::OptionFace();
  const auto caption = [&face](std::string_view key) {
    return FaceCaption(FaceRow(face, key).caption);
  };
  const QString material = FaceCaption(FaceRow(ThermalExpansion::ListFace(), "materials").caption);
  auto* materialHeading = MakeLabel(w, "materialHeading", material);
  materials_ = AddList(
      w, "materialList", material, QRect(120, 360, 3255, 1815),
      [this](int row) { return model_.ClickMaterial(row); }, materialHeading);
  auto* scale = MakeNamedPanel(w, "temperaturePanel", "", "Temperature scale");
  fahrenheit_ = AddOption(
      scale, "fahrenheit", FaceCaption(FaceRow(options, "fahrenheit").caption),
      QRect(240, 240, 1335, 255), [this] { return model_.ClickFahrenheit(); }, OptionWidth::Narrow);
  centigrade_ = AddOption(
      scale, "centigrade", FaceCaption(FaceRow(options, "centigrade").caption),
      QRect(1800, 240, 1335, 255), [this] { return model_.ClickCentigrade(); },
      OptionWidth::Narrow);

  auto* input = MakeNamedPanel(w, "inputPanel", "Input");
  tempChange_ =
      AddFaceTextBox(input, "tempChange", "tempChangeCaption", FaceRow(face, "tempChange"),
                     QRect(120, 360, 1935, 255), QRect(2160, 330, 1320, 285));
  origLength_ =
      AddFaceTextBox(input, "origLength", "origLengthCaption", FaceRow(face, "origLength"),
                     QRect(120, 720, 1935, 255), QRect(2160, 690, 1320, 285));

  auto* output = MakeNamedPanel(w, "outputPanel", "Output");
  auto* newLengthCaption = MakeLabel(output, "newLengthCaption", caption("newLength"));
  newLength_ = MakeValueBox(output, "newLength", caption("newLength"));
  auto* coefficientCaption = MakeLabel(output, "coefficientCaption", caption("coefficient"));
  coefficientCaption->setWordWrap(true);
  newLengthCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  coefficientCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  coefficient_ = MakeValueBox(output, "coefficient", caption("coefficient"));
  AddButton(w, "recalc", "RECALC", QRect(5520, 2520, 1560, 375),
            [this] { return model_.RecalcExpansion(); });
  printList_.MakeList(w, "printListHeading", "printList");
  AddButton(w, "addToPrintList", PrintListView::kAddCaption, QRect(3960, 4350, 1500, 375),
            [this] { model_.AddToPrintList(); });
  printList_.clear = AddButton(w, "clearPrintList", PrintListView::kClearCaption,
                               QRect(5580, 4350, 1500, 375), [this] { model_.ClearPrintList(); });

  PlaceAt(materialHeading, 120, 120, 3255, 255);
  PlaceAt(scale, 120, 2280, 3255, 615);
  PlaceAt(input, 3480, 120, 3600, 1095);
  PlaceAt(output, 3480, 1320, 3600, 1095);
  PlaceAt(newLengthCaption, 120, 240, 1620, 435);
  PlaceAt(newLength_, 120, 720, 1620, 285);
  PlaceAt(coefficientCaption, 1860, 240, 1620, 435);
  PlaceAt(coefficient_, 1860, 720, 1620, 285);
  PlaceAt(printList_.heading, 120, 3000, 3255, 255);
  PlaceAt(printList_.list, 120, 3240, 6960, 1005);
  printList_.AddReportMenu(menuBar(), services_, state_.printerFont, ToolId::ThermalExpansion);
  AddHelpItem();

  connect(tempChange_, &QLineEdit::textChanged, this,
          Act(model_, &ThermalExpansion::SetTempChangeText));
  connect(origLength_, &QLineEdit::textChanged, this,
          Act(model_, &ThermalExpansion::SetOrigLengthText));
  model_.Load();
  Render();
}

void ThermalExpansionWindow::Render() {
  ShowList(materials_, model_.materials());
  CheckQuietly(model_.temperatureUnit() == 2 ? centigrade_ : fahrenheit_);
  SetTextQuietly(tempChange_, model_.tempChangeText());
  SetTextQuietly(origLength_, model_.origLengthText());
  ShowResult(newLength_, model_.newLengthText());
  ShowResult(coefficient_, model_.coefficientText());
  printList_.Show();
}

}  // namespace qrv
