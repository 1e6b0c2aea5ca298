#include "reference/thermal_expansion_window.h"

#include <QMenu>

namespace qrv {

ThermalExpansionWindow::ThermalExpansionWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ThermalExpansion, 7200, 4560, parent) {
  AddHelpItem();
}

}  // namespace qrv
