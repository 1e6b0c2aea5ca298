#pragma once
// Services with no user behind them: nothing is shown, every dialog and
// question is cancelled or answered No, reports go nowhere and no setting is
// kept. A base for the command-line calculator and the fuzz targets, which
// override what they collect.

#include <optional>
#include <string>
#include <vector>

#include "common/services.h"

namespace qrv {

class HeadlessServices : public Services {
 public:
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> InputBox(const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  void SetPointer(Pointer) override {}
  OutputResult Print(const Report&) override { return {}; }
  OutputResult PreviewReport(const Report& report) override { return Print(report); }
  OutputResult WriteReportPdf(const Report& report, const std::string&) override {
    return Print(report);
  }
  std::optional<PrinterFont> ChooseFont(const PrinterFont&, bool) override { return std::nullopt; }
  void ShowHelpIndex(const std::string&) override {}
  void ShowHelpContext(const std::string&, int) override {}
  void QuitHelp(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  void SetClipboardText(const std::string&) override {}
  std::optional<std::string> ReadSetting(const std::string&) override { return std::nullopt; }
  void WriteSetting(const std::string&, const std::string&) override {}
  std::vector<std::string> ShippedDataFolders() override { return {}; }
  std::string DocumentsFolder() override { return "/nonexistent/"; }
};

}  // namespace qrv
