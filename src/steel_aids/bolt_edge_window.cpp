#include "steel_aids/bolt_edge_window.h"

#include <QMenu>

namespace qrv {

BoltEdgeWindow::BoltEdgeWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BoltEdge, 4860, 4185, parent) {
  AddHelpItem();
}

}  // namespace qrv
