#pragma once
// The one interface through which models reach the platform: message box,
// input box, question box, busy pointer, printer and font dialog, help viewer,
// file dialogs, clipboard, settings and the program's data locations.

#include <optional>
#include <string>
#include <vector>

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

// What became of a print job, a print preview or a PDF file.
struct OutputResult {
  enum class Status {
    Done,       // printed, written, or the preview closed
    NoPrinter,  // the system has no printer
    NotReady,   // the printer is stopped, offline or gone
    Rejected,   // the printer did not accept the job
    Failed,     // the job, or the file, broke off while being written
  };
  Status status = Status::Done;
  std::string target;  // the printer's name, or the file's path
  std::string reason;  // the system's own words, when it gives any
  bool file = false;   // the target is a file (a print to file from the preview)

  bool operator==(const OutputResult&) const = default;
};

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

  // Prints one report on the system's default printer and ends the job. Where
  // the system has no printer it does nothing and says NoPrinter.
  virtual OutputResult Print(const Report& report) = 0;

  // Font dialog offering screen and printer fonts, starting from `current`;
  // `withEffects` adds underline and strikethrough. Empty on Cancel.
  virtual std::optional<PrinterFont> ChooseFont(const PrinterFont& current, bool withEffects) = 0;

  // Help viewer requests. A failing request has no visible effect.
  virtual void ShowHelpIndex(const std::string& helpFile) = 0;
  virtual void ShowHelpContext(const std::string& helpFile, int context) = 0;
  virtual void QuitHelp(const std::string& helpFile) = 0;

  // A question with Yes and No buttons, title "QRV"; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;

  // File dialogs; empty on Cancel. `filter` as "CSV files (*.csv)", empty for all files.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                    const std::string& folder,
                                                    const std::string& filter) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                  const std::string& folder) = 0;
  // `suggested` is the proposed path (folder and file name). The dialog asks
  // before the file it returns is replaced.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title,
                                                    const std::string& suggested,
                                                    const std::string& filter) = 0;

  // Puts plain text on the system clipboard.
  virtual void SetClipboardText(const std::string& text) = 0;

  // Settings kept between runs in the platform's standard place. A key that
  // is unset, or a settings file that cannot be read, gives an empty optional.
  virtual std::optional<std::string> ReadSetting(const std::string& key) = 0;
  virtual void WriteSetting(const std::string& key, const std::string& value) = 0;

  // Folders that may hold the data shipped with the program (the installed
  // share/quorvane/data, or the build's copy when run from its build tree),
  // best first, each ending with "/". Only folders that exist are listed.
  virtual std::vector<std::string> ShippedDataFolders() = 0;
  // The user's documents folder, ending with "/".
  virtual std::string DocumentsFolder() = 0;

  // Shows the report's pages in a print preview, from which the user may also
  // print them on any printer through the system's print dialog.
  virtual OutputResult PreviewReport(const Report& report) = 0;
  // Writes the report's pages into the PDF file at `path`, replacing it; a
  // file that was there stays as it was when writing fails.
  virtual OutputResult WriteReportPdf(const Report& report, const std::string& path) = 0;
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
