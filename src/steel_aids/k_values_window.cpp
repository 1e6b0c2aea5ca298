#include "steel_aids/k_values_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/drawing_area.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "steel_aids/controls.h"

namespace qrv {

KValuesWindow::KValuesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::KValues, 3825, 2895, parent) {
  AddHelpItem();
  QWidget* c = client();

  sketch_ = new DrawingArea(c, "sketch", "Column sketch");
  placeAt(sketch_, 360, 120, 1000, 2500);
  auto* casePanel = new Panel3D(c, "casePanel", "Case");
  placeAt(casePanel, 1560, 240, 615, 1935);
  for (int n = 1; n <= kKCaseCount; ++n) {
    QPushButton* button = MakeButton(casePanel, QString("case%1").arg(n), QString::number(n));
    caseButtons_[n] = button;
    placeAt(button, 120, 360 + 240 * (n - 1), 375, 255);
    connect(button, &QPushButton::clicked, this, [this, n] { ShowKCase(n); });
  }
  caseNumber_ = MakeLabel(c, "caseNumber", "");
  caseNumber_->setAlignment(Qt::AlignCenter);
  caseNumber_->setAccessibleDescription("Case");
  caseNumber_->setStyleSheet("QLabel { color: rgb(0, 0, 255); }");
  placeAt(caseNumber_, 1680, 2280, 375, 375);
  placeAt(MakeLabel(c, "theoreticalLabel", "Theoretical K"), 2520, 360, 1095, 255);
  theoreticalK_ = MakeValueBox(c, "theoreticalK", "Theoretical K");
  theoreticalK_->setAlignment(Qt::AlignCenter);
  placeAt(theoreticalK_, 2640, 600, 615, 255);
  placeAt(MakeLabel(c, "recommendedLabel", "Recommended K"), 2400, 1320, 1335, 255);
  recommendedK_ = MakeValueBox(c, "recommendedK", "Recommended K");
  recommendedK_->setAlignment(Qt::AlignCenter);
  placeAt(recommendedK_, 2640, 1560, 615, 255);

  sketch_->SetDrawing(&model_.sketch());
  model_.Load();
  Render();
}

void KValuesWindow::ShowKCase(int n) {
  model_.ShowKCase(n);
  Render();
}

void KValuesWindow::Render() {
  sketch_->setAccessibleDescription(ToQt(model_.sketchDescription()));
  sketch_->Refresh();
  // The case on show is described as selected, as in the other button panels.
  for (int n = 1; n <= kKCaseCount; ++n) {
    const bool shown = model_.caseNumber() == std::to_string(n);
    caseButtons_[n]->setAccessibleDescription(
        ToQt(KValues::SketchDescription(n) + (shown ? ", selected" : "")));
  }
  SetText(caseNumber_, model_.caseNumber());
  SetText(theoreticalK_, model_.theoreticalK());
  SetText(recommendedK_, model_.recommendedK());
}

}  // namespace qrv
