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

#include "common/headless_services.h"

namespace qrv::cli {

class ConsoleServices : public HeadlessServices {
 public:
  // `dataFolders`: the shipped data folders to offer, best first.
  explicit ConsoleServices(std::vector<std::string> dataFolders = {})
      : dataFolders_(std::move(dataFolders)) {}

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  // The report's lines go to printedLines, whichever way it is sent; no PDF
  // file is written.
  OutputResult Print(const Report& report) override;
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

}  // namespace qrv::cli
