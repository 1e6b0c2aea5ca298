#include "steel_aids/gages_window.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

GagesWindow::GagesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::Gages, 3855, 3015, parent) {
  AddHelpItem();
  QWidget* c = client();

  const auto& face = Gages::Face();
  const QString gage = FaceCaption(FaceRow(face, "gage").caption);
  const QString thickness = FaceCaption(FaceRow(face, "thickness").caption);
  auto* gageLabel = MakeLabel(c, "gageLabel", gage);
  gageLabel->setAlignment(Qt::AlignCenter);
  gageLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceAt(gageLabel, 120, 120, 615, 255);
  gageList_ = AddList(
      c, "List1", gage, QRect(120, 360, 615, 2175), [this](int p) { model_.ClickGage(p); },
      gageLabel);
  gageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* typePanel =
      new Panel3D(c, "materialTypePanel", FaceCaption(FaceRow(face, "system").caption));
  PlaceAt(typePanel, 840, 120, 2895, 1215);
  for (int system = 1; system <= kGageSystemCount; ++system) {
    systemOptions_[system - 1] = AddOption(
        typePanel, QString("system%1").arg(system), ToQt(Gages::SystemCaption(system)),
        QRect(240, 120 + 240 * system, 2535, 255), [this, system] { model_.SelectSystem(system); });
  }
  auto* thicknessLabel = MakeLabel(c, "thicknessLabel", thickness);
  thicknessLabel->setAlignment(Qt::AlignCenter);
  PlaceAt(thicknessLabel, 840, 1560, 1935, 255);
  thickness_ = MakeValueBox(c, "thickness", thickness);
  PlaceAt(thickness_, 1320, 1800, 975, 255);

  model_.Load();
  Render();
}

void GagesWindow::Render() {
  ShowList(gageList_, model_.gageList());
  for (int system = 1; system <= kGageSystemCount; ++system) {
    if (system == model_.currentSystem()) CheckQuietly(systemOptions_[system - 1]);
  }
  SetText(thickness_, model_.thickness());
}

}  // namespace qrv
