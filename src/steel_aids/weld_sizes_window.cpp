#include "steel_aids/weld_sizes_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

WeldSizesWindow::WeldSizesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::WeldSizes, 4245, 2595, parent) {
  AddHelpItem();
  QWidget* c = client();

  const auto& face = WeldSizes::Face();
  const QString thickness = FaceCaption(FaceRow(face, "thickness").caption);
  const QString legSize = FaceCaption(FaceRow(face, "legSize").caption);
  auto* thicknessPanel = new Panel3D(c, "thicknessPanel", thickness);
  PlaceAt(thicknessPanel, 120, 120, 2415, 2295);
  for (int row = 1; row <= kWeldRowCount; ++row) {
    rowButtons_[row - 1] = AddButton(
        thicknessPanel, QString("thickness%1").arg(row), ToQt(WeldSizes::Caption(row)),
        QRect(480, 720 + 360 * (row - 1), 1575, 255), [this, row] { model_.ShowWeldSize(row); });
  }
  auto* sizePanel = new Panel3D(c, "legSizePanel", legSize);
  PlaceAt(sizePanel, 2640, 360, 1455, 1455);
  legSize_ = MakeValueBox(sizePanel, "legSize", legSize);
  legSize_->setAlignment(Qt::AlignCenter);
  legSize_->setStyleSheet(
      "QLabel { background: white; color: rgb(255, 0, 0); "
      "border: 1px solid #808080; }");
  PlaceAt(legSize_, 240, 720, 975, 255);

  model_.Load();
  Render();
}

void WeldSizesWindow::Render() {
  SetText(legSize_, model_.legSize());
  for (int row = 1; row <= kWeldRowCount; ++row) {
    QPushButton* button = rowButtons_[row - 1];
    SetCaptionColour(button, model_.captionColour(row));
    button->setAccessibleDescription(row == model_.markedRow() ? "Selected" : "");
  }
}

}  // namespace qrv
