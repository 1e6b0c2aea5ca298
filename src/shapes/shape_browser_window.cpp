#include "shapes/shape_browser_window.h"

#include <QMenu>

namespace qrv {

ShapeBrowserWindow::ShapeBrowserWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ShapeBrowser, 8835, 4710, parent) {
  QMenu* print = AddMenu("&Print", "prt");
  AddMenuItem(print, "Fonts", [this] { ChoosePrinterFont(services_, state_.printerFont, true); }, "fnt");
  AddMenuItem(print, "Print", [] {}, "prtt");
  AddHelpItem();
  // Printer font set when the window loads.
  state_.printerFont.size = 10;
}

}  // namespace qrv
