#pragma once
// The Services interface on Qt: message and input boxes, the busy pointer, the
// printer (the system's default printer, or a PDF file where there is none),
// the font dialog, the help viewer, file dialogs, the clipboard, QSettings and
// QStandardPaths.

#include <QPointer>

#include "common/help_viewer.h"
#include "common/services.h"

namespace qrv {

class QtServices : public Services {
 public:
  QtServices() = default;
  ~QtServices() override;

  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  void SetPointer(Pointer pointer) override;
  void Print(const Report& report) override;
  std::optional<PrinterFont> ChooseFont(const PrinterFont& current, bool withEffects) override;
  void ShowHelpIndex(const std::string& helpFile) override;
  void ShowHelpContext(const std::string& helpFile, int context) override;
  void QuitHelp(const std::string& helpFile) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title,
                                            const std::string& suggested,
                                            const std::string& filter) override;
  void SetClipboardText(const std::string& text) override;
  std::optional<std::string> ReadSetting(const std::string& key) override;
  void WriteSetting(const std::string& key, const std::string& value) override;
  std::vector<std::string> ShippedDataFolders() override;
  std::string DocumentsFolder() override;

  HelpViewer* helpViewer() const { return helpViewer_; }

 private:
  HelpViewer* Viewer();

  bool busy_ = false;
  QPointer<HelpViewer> helpViewer_;
};

// The setting that keeps the folder a report was last saved to as PDF.
inline constexpr const char* kPdfFolderSetting = "pdf/folder";

// Where the PDF save dialog starts: "report.pdf" in the folder a report was
// last saved to, when that is still a folder, else in the documents folder.
std::string SuggestedPdfFile(Services& services);

// Remembers the folder of a PDF file just written.
void RememberPdfFolder(Services& services, const std::string& fileName);

}  // namespace qrv
