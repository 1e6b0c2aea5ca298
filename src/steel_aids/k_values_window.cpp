#include "steel_aids/k_values_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/qt/drawing_area.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

KValuesWindow::KValuesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::KValues, 3825, 2895, parent) {
  AddHelpItem();
  QWidget* c = client();

  const auto& face = KValues::Face();
  const QString caseCaption = FaceCaption(FaceRow(face, "case").caption);
  sketch_ = new DrawingArea(c, "sketch", "Column sketch");
  PlaceAt(sketch_, 360, 120, 1000, 2500);
  auto* casePanel = new Panel3D(c, "casePanel", caseCaption);
  PlaceAt(casePanel, 1560, 240, 615, 1935);
  for (int n = 1; n <= kKCaseCount; ++n) {
    caseButtons_[n] =
        AddButton(casePanel, QString("case%1").arg(n), QString::number(n),
                  QRect(120, 360 + 240 * (n - 1), 375, 255), [this, n] { model_.ShowKCase(n); });
  }
  caseNumber_ = MakeLabel(c, "caseNumber", "");
  caseNumber_->setAlignment(Qt::AlignCenter);
  caseNumber_->setAccessibleDescription(caseCaption);
  caseNumber_->setStyleSheet("QLabel { color: rgb(0, 0, 255); }");
  PlaceAt(caseNumber_, 1680, 2280, 375, 375);
  theoreticalK_ =
      AddFaceValueBox(c, "theoreticalK", "theoreticalLabel", FaceRow(face, "theoreticalK"),
                      QRect(2520, 360, 1095, 255), QRect(2640, 600, 615, 255));
  theoreticalK_->setAlignment(Qt::AlignCenter);
  recommendedK_ =
      AddFaceValueBox(c, "recommendedK", "recommendedLabel", FaceRow(face, "recommendedK"),
                      QRect(2400, 1320, 1335, 255), QRect(2640, 1560, 615, 255));
  recommendedK_->setAlignment(Qt::AlignCenter);

  sketch_->SetDrawing(&model_.sketch());
  model_.Load();
  Render();
}

void KValuesWindow::Render() {
  sketch_->setAccessibleDescription(ToQt(model_.sketchDescription()));
  sketch_->Refresh();
  // The case on show is described as selected, as in the other button panels.
  for (int n = 1; n <= kKCaseCount; ++n) {
    const bool shown = model_.shownCase() == n;
    caseButtons_[n]->setAccessibleDescription(
        ToQt(KValues::SketchDescription(n) + (shown ? ", selected" : "")));
  }
  SetText(caseNumber_, model_.caseNumber());
  SetText(theoreticalK_, model_.theoreticalK());
  SetText(recommendedK_, model_.recommendedK());
}

}  // namespace qrv
