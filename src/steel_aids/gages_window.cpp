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

  auto* gageLabel = MakeLabel(c, "gageLabel", "Gage");
  gageLabel->setAlignment(Qt::AlignCenter);
  gageLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceAt(gageLabel, 120, 120, 615, 255);
  gageList_ = MakeList(c, "List1", "Gage", Act(model_, &Gages::ClickGage), gageLabel);
  gageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceAt(gageList_, 120, 360, 615, 2175);
  auto* typePanel = new Panel3D(c, "materialTypePanel", "Material Type");
  PlaceAt(typePanel, 840, 120, 2895, 1215);
  for (int system = 1; system <= kGageSystemCount; ++system) {
    systemOptions_[system - 1] = AddOption(
        typePanel, QString("system%1").arg(system), ToQt(Gages::SystemCaption(system)),
        QRect(240, 120 + 240 * system, 2535, 255), [this, system] { model_.SelectSystem(system); });
  }
  auto* thicknessLabel = MakeLabel(c, "thicknessLabel", "Equiv. thickness (inches)");
  thicknessLabel->setAlignment(Qt::AlignCenter);
  PlaceAt(thicknessLabel, 840, 1560, 1935, 255);
  thickness_ = MakeValueBox(c, "thickness", thicknessLabel->text());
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
