#include "concrete_mix/concrete_mix_window.h"

#include <QMenu>

namespace qrv {

ConcreteMixWindow::ConcreteMixWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ConcreteMix, 8775, 5280, parent) {
  AddHelpItem();
  QMenu* print = AddMenu("&Print Display", "prt");
  AddMenuItem(print, "Fonts", [this] { ChoosePrinterFont(services_, state_.printerFont, false); }, "fnt");
  AddMenuItem(print, "Print", [] {}, "prtt");
  // Printer font set when the window loads.
  state_.printerFont.size = 10;
}

}  // namespace qrv
