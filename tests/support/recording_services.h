#pragma once
// A Services double that records every request and answers from queues given
// in advance by the test.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/report.h"
#include "common/services.h"

namespace qrv::test {

struct HelpCall {
  enum class Kind { Index, Context, Quit };
  Kind kind;
  std::string file;
  int context = 0;
  bool operator==(const HelpCall&) const = default;
};

struct InputBoxCall {
  std::string prompt, title, defaultText;
  bool operator==(const InputBoxCall&) const = default;
};

class RecordingServices : public Services {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override {
    inputBoxes.push_back({prompt, title, defaultText});
    if (inputAnswers.empty()) return std::nullopt;  // unanswered: Cancel
    std::optional<std::string> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }

  void SetPointer(Pointer p) override {
    pointer = p;
    pointerChanges.push_back(p);
  }

  void Print(const Report& report) override { reports.push_back(report); }

  std::optional<PrinterFont> ChooseFont(const PrinterFont& current, bool withEffects) override {
    fontDialogs.push_back({current, withEffects});
    if (fontAnswers.empty()) return std::nullopt;
    std::optional<PrinterFont> answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
  }

  void ShowHelpIndex(const std::string& file) override {
    helpCalls.push_back({HelpCall::Kind::Index, file, 0});
  }
  void ShowHelpContext(const std::string& file, int context) override {
    helpCalls.push_back({HelpCall::Kind::Context, file, context});
  }
  void QuitHelp(const std::string& file) override {
    helpCalls.push_back({HelpCall::Kind::Quit, file, 0});
  }

  // The printed lines of the last report (see Report::Lines).
  std::vector<std::string> LastReportLines() const {
    return reports.empty() ? std::vector<std::string>{} : reports.back().Lines();
  }

  // Recorded requests.
  std::vector<std::string> messages;
  std::vector<InputBoxCall> inputBoxes;
  Pointer pointer = Pointer::Normal;
  std::vector<Pointer> pointerChanges;
  std::vector<Report> reports;
  struct FontDialogCall {
    PrinterFont current;
    bool withEffects;
  };
  std::vector<FontDialogCall> fontDialogs;
  std::vector<HelpCall> helpCalls;

  // Answers given in advance; an empty optional (or an empty queue) is Cancel.
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<PrinterFont>> fontAnswers;
};

}  // namespace qrv::test
