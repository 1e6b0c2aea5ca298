/*
 * Turns the requests of the code under test into data. The test fills the public answer deques
 * first and drives the code. It then reads the public vectors, where dialogs, questions, help and
 * output requests are logged in call order. A method that needs an answer logs its arguments
 * before it takes the front of its deque, so cancelled requests are logged as well. Settings and
 * folders work differently: they are plain state that the methods read or overwrite, without a
 * log.
 */
#pragma once
// A Services double that records every request and answers from queues given
// in advance by the test. It writes no file and prints nothing.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/report.h"
#include "common/services.h"

namespace qrv::test {

// The three help methods share one log, so a test can check their order relative to each other,
// such as Context before Quit.
struct HelpCall {
  enum class Kind { Index, Context, Quit };
  Kind kind;
  std::string file;
  int context = 0;
  // Lets a test compare a recorded call, or the whole vector, with expected values in one check.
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
    // The answer is copied out first because pop_front destroys the element that front refers to.
    // An entry may itself be empty: with "5", nullopt, "7" queued, the second box is cancelled and
    // the third still gets "7".
    std::optional<std::string> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }

  void SetPointer(Pointer p) override {
    pointer = p;
    // Repeats are kept too, so setting the same pointer twice gives two entries. The initial
    // Normal is not among them.
    pointerChanges.push_back(p);
  }

  OutputResult Print(const Report& report) override {
    reports.push_back(report);
    return NextOutcome(printAnswers);
  }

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

  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (yesNoAnswers.empty()) return false;  // unanswered: No
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }

  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override {
    fileDialogs.push_back({FileDialogCall::Kind::Open, title, folder, filter});
    return NextFileAnswer();
  }
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override {
    // This request has no filter, so an empty one is stored.
    fileDialogs.push_back({FileDialogCall::Kind::Folder, title, folder, ""});
    return NextFileAnswer();
  }
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& suggested,
                                            const std::string& filter) override {
    fileDialogs.push_back({FileDialogCall::Kind::Save, title, suggested, filter});
    return NextFileAnswer();
  }

  void SetClipboardText(const std::string& text) override { clipboard.push_back(text); }

  std::optional<std::string> ReadSetting(const std::string& key) override {
    // Looking up with find leaves the map unchanged, where operator[] would add an empty value. A
    // missing key therefore stays distinct from a key stored with an empty text.
    const auto it = settings.find(key);
    if (it == settings.end()) return std::nullopt;
    return it->second;
  }
  void WriteSetting(const std::string& key, const std::string& value) override {
    // Replaces an earlier value, so later reads see the new one and only the last write can be
    // checked.
    settings[key] = value;
  }

  std::vector<std::string> ShippedDataFolders() override { return shippedDataFolders; }
  std::string DocumentsFolder() override { return documentsFolder; }

  OutputResult PreviewReport(const Report& report) override {
    // Previews have their own log and answers: a result queued for Print is not used up here, and
    // LastReportLines does not see this report.
    previews.push_back(report);
    return NextOutcome(previewAnswers);
  }
  OutputResult WriteReportPdf(const Report& report, const std::string& path) override {
    pdfFiles.push_back({path, report});
    return NextOutcome(pdfAnswers);
  }

  // The printed lines of the last report (see Report::Lines).
  std::vector<std::string> LastReportLines() const {
    // The check comes first because back on an empty vector is undefined.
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

  std::vector<std::string> questions;
  struct FileDialogCall {
    enum class Kind { Open, Folder, Save };
    Kind kind;
    std::string title, folder, filter;  // folder: the start folder, or the suggested path
  };
  std::vector<FileDialogCall> fileDialogs;
  std::vector<std::string> clipboard;  // every text put on the clipboard, last one last
  std::vector<Report> previews;
  struct PdfFile {
    std::string path;
    Report report;
  };
  std::vector<PdfFile> pdfFiles;  // PDF files asked for (none is written)

  // Answers given in advance; an empty optional (or an empty queue) is Cancel
  // (No for questions).
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<PrinterFont>> fontAnswers;
  std::deque<bool> yesNoAnswers;
  // Open, folder and save dialogs all draw from this one queue, so answers must be queued in the
  // order the dialogs will appear, whatever their kind.
  std::deque<std::optional<std::string>> fileAnswers;
  // What the printer, the preview and PDF files do; an empty queue: Done.
  std::deque<OutputResult> printAnswers, previewAnswers, pdfAnswers;

  // The platform as the test sets it up.
  std::map<std::string, std::string> settings;
  std::vector<std::string> shippedDataFolders;
  std::string documentsFolder = "/home/user/Documents/";

 private:
  // Takes the queue by reference so that the pop shortens the caller's own deque; with a copy,
  // each call would return the first answer again.
  static OutputResult NextOutcome(std::deque<OutputResult>& answers) {
    // Relies on a value-initialised OutputResult meaning Done.
    if (answers.empty()) return {};
    OutputResult answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> NextFileAnswer() {
    if (fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
};

}  // namespace qrv::test
