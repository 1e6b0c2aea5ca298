/*
 * Runs the font dialog and copies the choice into the caller's printer font; without effects,
 * underline and strikethrough are cleared even if they were set before.
 */
#include "common/services.h"

namespace qrv {

void ChoosePrinterFont(Services& services, PrinterFont& printerFont, bool withEffects) {
  const std::optional<PrinterFont> chosen = services.ChooseFont(printerFont, withEffects);
  if (!chosen) return;
  printerFont.name = chosen->name;
  printerFont.size = chosen->size;
  printerFont.bold = chosen->bold;
  printerFont.italic = chosen->italic;
  printerFont.underline = withEffects && chosen->underline;
  printerFont.strikethrough = withEffects && chosen->strikethrough;
}

}  // namespace qrv
