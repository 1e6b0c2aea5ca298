#include "rebar/bar_data_window.h"

#include <QMenu>

namespace qrv {

BarDataWindow::BarDataWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BarData, 8595, 6165, parent) {
  QMenu* print = AddMenu("&Print", "prt");
  AddMenuItem(print, "Fonts", [this] { ChoosePrinterFont(services_, state_.printerFont, false); }, "fnt");
  AddMenuItem(print, "Print", [] {}, "prtt");
  AddHelpItem();
  // Printer font set when the window loads.
  state_.printerFont.size = 10;
  state_.printerFont.name = "ARIAL";
  state_.printerFont.size = 9;
}

}  // namespace qrv
