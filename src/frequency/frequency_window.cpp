#include "frequency/frequency_window.h"

#include <QMenu>

namespace qrv {

FrequencyWindow::FrequencyWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::Frequency, 9240, 6600, parent) {
  AddHelpItem();
  QMenu* info = AddMenu("&Get Info from AISC D.B.", "aisc");
  QMenu* axis = info->addMenu("Axis");
  axis->setObjectName("axis");
  QAction* strong = AddMenuItem(axis, "Strong", [] {}, "strong");
  strong->setCheckable(true);
  strong->setChecked(true);
  QAction* weak = AddMenuItem(axis, "Weak", [] {}, "weak");
  weak->setCheckable(true);
  AddMenuItem(info, "Show D.B.", [this] { context_.openTool(ToolId::ShapeBrowser); }, "showDb");
  // Printer font set when the window loads.
  state_.printerFont.size = 12;
}

}  // namespace qrv
