#include "steel_aids/k_values_window.h"

#include <QMenu>

namespace qrv {

KValuesWindow::KValuesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::KValues, 3825, 2895, parent) {
  AddHelpItem();
}

}  // namespace qrv
