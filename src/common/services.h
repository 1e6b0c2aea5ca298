#pragma once
// The one interface through which models reach the platform: message box,
// input box, busy pointer, printer and font dialog, help viewer.

#include <optional>
#include <string>

namespace qrv {

class Report;

// The printer's current font. One for the whole program (see ProgramState).
struct PrinterFont {
  std::string name = "Arial";
  double size = 10.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  bool operator==(const PrinterFont&) const = default;
};

enum class Pointer { Normal = 0, Hourglass = 11 };

// The program's help file, and the name the quit request names.
inline constexpr const char* kHelpFile = "QRVsw.HLP";
inline constexpr const char* kHelpQuitFile = "QRV.hlp";

class Services {
 public:
  virtual ~Services() = default;

  // Message box: the text, an OK button, no icon, title "QRV". Waits for OK.
  virtual void ShowMessage(const std::string& text) = 0;

  // Modal input box; an empty optional when the user cancels.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;

  virtual void SetPointer(Pointer pointer) = 0;

  // Prints one report on the shared printer and ends the job.
  virtual void Print(const Report& report) = 0;

  // Font dialog offering screen and printer fonts, starting from `current`;
  // `withEffects` adds underline and strikethrough. Empty on Cancel.
  virtual std::optional<PrinterFont> ChooseFont(const PrinterFont& current, bool withEffects) = 0;

  // Help viewer requests. A failing request has no visible effect.
  virtual void ShowHelpIndex(const std::string& helpFile) = 0;
  virtual void ShowHelpContext(const std::string& helpFile, int context) = 0;
  virtual void QuitHelp(const std::string& helpFile) = 0;
};

// Shows the hourglass for as long as it lives, whichever way the work ends.
class BusyPointer {
 public:
  explicit BusyPointer(Services& services) : services_(services) {
    services_.SetPointer(Pointer::Hourglass);
  }
  ~BusyPointer() { services_.SetPointer(Pointer::Normal); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Services& services_;
};

// Lets the user pick a font and makes it the printer's font; Cancel changes
// nothing and shows nothing. Without effects, underline and strikethrough are off.
void ChoosePrinterFont(Services& services, PrinterFont& printerFont, bool withEffects);

}  // namespace qrv
