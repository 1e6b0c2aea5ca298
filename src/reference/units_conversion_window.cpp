#include "reference/units_conversion_window.h"

#include <QMenu>

namespace qrv {

UnitsConversionWindow::UnitsConversionWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::UnitsConversion, 7260, 4215, parent) {
  AddHelpItem();
}

}  // namespace qrv
