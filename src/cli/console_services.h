#pragma once
// Services for the command-line calculator: nothing is shown and nothing
// waits for a user. Messages are collected for standard error, an input box
// answers Cancel (and is remembered, so that a command can say what was
// missing), a question answers No, printing collects the report's lines,
// dialogs are cancelled and settings live only for the run.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/services.h"

namespace qrv::cli {

class ConsoleServices : public Services {
 public:
  // `dataFolders`: the shipped data folders to offer, best first.
  explicit ConsoleServices(std::vector<std::string> dataFolders = {})
      : dataFolders_(std::move(dataFolders)) {}

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  void SetPointer(Pointer) override {}
  // The report's lines go to printedLines, whichever way it is sent; no PDF
  // file is written.
  OutputResult Print(const Report& report) override;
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
  std::optional<std::string> ReadSetting(const std::string& key) override;
  void WriteSetting(const std::string& key, const std::string& value) override {
    settings_[key] = value;
  }
  std::vector<std::string> ShippedDataFolders() override { return dataFolders_; }
  std::string DocumentsFolder() override;

  // What the models asked for during the run.
  std::vector<std::string> messages;
  std::vector<std::string> inputPrompts;
  std::vector<std::string> printedLines;  // every printed report, one after the other

 private:
  std::vector<std::string> dataFolders_;
  std::map<std::string, std::string> settings_;
};

// The shipped data folders of an installed or built program that runs from
// `executable`: share/quorvane/data beside its folder, then the system's data
// folders. Only folders that exist, each once, ending with "/".
std::vector<std::string> InstalledDataFolders(const std::string& executable);

// The path of the running program (/proc/self/exe); empty when unknown.
std::string RunningProgram();

}  // namespace qrv::cli
