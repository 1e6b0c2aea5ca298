#include "steel_aids/gages_window.h"

#include <QMenu>

namespace qrv {

GagesWindow::GagesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::Gages, 3855, 3015, parent) {
  AddHelpItem();
}

}  // namespace qrv
