#include "reference/material_weights_window.h"

#include <QMenu>

namespace qrv {

MaterialWeightsWindow::MaterialWeightsWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::MaterialWeights, 7545, 5610, parent) {
  AddHelpItem();
}

}  // namespace qrv
