#include "steel_aids/weld_sizes_window.h"

#include <QMenu>

namespace qrv {

WeldSizesWindow::WeldSizesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::WeldSizes, 4245, 2595, parent) {
  AddHelpItem();
}

}  // namespace qrv
