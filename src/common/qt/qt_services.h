#pragma once
// The Services interface on Qt: message and input boxes, the busy pointer, the
// system's default printer, the font dialog, the help viewer, file dialogs, the
// clipboard, QSettings, QStandardPaths, the print preview and PDF files.

#include <QPointer>

#include "common/qt/help_viewer.h"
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
  OutputResult Print(const Report& report) override;
  std::optional<PrinterFont> ChooseFont(const PrinterFont& current, bool withEffects) override;
  void ShowHelpIndex(const std::string& helpFile) override;
  void ShowHelpContext(const std::string& helpFile, int context) override;
  void QuitHelp(const std::string& helpFile) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& suggested,
                                            const std::string& filter) override;
  void SetClipboardText(const std::string& text) override;
  std::optional<std::string> ReadSetting(const std::string& key) override;
  void WriteSetting(const std::string& key, const std::string& value) override;
  std::vector<std::string> ShippedDataFolders() override;
  std::string DocumentsFolder() override;
  OutputResult PreviewReport(const Report& report) override;
  OutputResult WriteReportPdf(const Report& report, const std::string& path) override;

  HelpViewer* helpViewer() const { return helpViewer_; }

 private:
  HelpViewer* Viewer();

  bool busy_ = false;
  QPointer<HelpViewer> helpViewer_;
};

}  // namespace qrv
