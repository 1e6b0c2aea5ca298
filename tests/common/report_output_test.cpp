/*
 * Follows a report from SendReport to the printer, the preview or a PDF file, and checks what the
 * user is asked and told on the way. RecordingServices takes the place of the platform: a test
 * queues answers first, makes the call, then inspects the recorded dialogs, questions, messages
 * and outputs. A missing printer leads into the same PDF export that can be chosen directly. Tests
 * that depend on what exists on disk use a temporary folder of their own.
 */
#include "common/report_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/report.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

namespace fs = std::filesystem;
using Status = OutputResult::Status;

// A fresh empty folder under the system's temporary folder, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    // The object's address keeps the names of folders alive at the same time apart. An address can
    // come up again in a later run, so leftovers under that name are removed before the folder is
    // created.
    path_ = fs::temp_directory_path() /
            ("qrv-report-output-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  // Joins a name to the folder without creating anything, and returns a string so that the result
  // can go straight into answers and expected messages.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// The stream is a temporary, so the file is written and closed by the end of the statement.
void Touch(const std::string& path) { std::ofstream(path) << "earlier"; }

// Builds an equal report on each call, which lets a test compare recorded lines with those of a
// new one. The second argument of SetJob is the file name that the PDF dialog proposes.
Report SampleReport() {
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("AREA = 26.5");
  report.SetJob("Steel Shape Properties - W14X90", "W14X90.pdf");
  return report;
}

TEST(ReportTitle, IsTheWindowCaptionAndTheSubject) {
  EXPECT_EQ(ReportTitle(ToolId::ShapeBrowser, "W14X90"), "Steel Shape Properties - W14X90");
  // An empty subject drops the separator as well, leaving no dangling " - ".
  EXPECT_EQ(ReportTitle(ToolId::ShapeBrowser, ""), "Steel Shape Properties");
}

TEST(OutputFailureText, NamesThePrinterAndSaysWhatBecameOfTheJob) {
  struct Case {
    OutputResult result;
    const char* expected;
  };
  // Done gives an empty text even with a printer named. A third field is the reason, shown in
  // parentheses only when present, and an empty printer name drops the quotes too. Only Failed
  // warns of an incomplete report; the other failures say that nothing was printed.
  const Case cases[] = {
      {{Status::Done, "Office"}, ""},
      {{Status::NoPrinter}, "No printer is set up on this system. Nothing was printed."},
      {{Status::NotReady, "Office"}, "The printer \"Office\" is not ready. Nothing was printed."},
      {{Status::NotReady, "Office", "paused"},
       "The printer \"Office\" is not ready (paused). Nothing was printed."},
      {{Status::Rejected, "Office"},
       "The printer \"Office\" did not accept the print job. Nothing was printed."},
      {{Status::Failed, "Office"},
       "The printer \"Office\" failed while printing. The report may be incomplete."},
      {{Status::Failed, ""}, "The printer failed while printing. The report may be incomplete."},
  };
  for (const Case& c : cases) EXPECT_EQ(OutputFailureText(c.result), c.expected) << c.expected;
}

TEST(SendReport, PrinterFailuresAreShownNamingThePrinterAndNeverCountAsPrinted) {
  // NoPrinter is left out because it opens the PDF dialog instead of ending in a message. These
  // three must not open it.
  for (const Status status : {Status::NotReady, Status::Rejected, Status::Failed}) {
    test::RecordingServices services;
    services.printAnswers.push_back({status, "Office"});
    EXPECT_FALSE(SendReport(services, SampleReport(), ReportOutput::Printer));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find("\"Office\""), std::string::npos) << services.messages[0];
    EXPECT_EQ(services.messages[0], OutputFailureText({status, "Office"}));
    EXPECT_TRUE(services.fileDialogs.empty());
  }
}

TEST(SendReport, APrintedReportShowsNothingAndThePreviewGetsTheSamePages) {
  // With no answers queued, printing and previewing both succeed.
  test::RecordingServices services;
  EXPECT_TRUE(SendReport(services, SampleReport(), ReportOutput::Printer));
  EXPECT_TRUE(SendReport(services, SampleReport(), ReportOutput::Preview));
  EXPECT_TRUE(services.messages.empty());
  // One entry in each record shows that opening the preview does not also print the report.
  ASSERT_EQ(services.reports.size(), 1u);
  ASSERT_EQ(services.previews.size(), 1u);
  EXPECT_EQ(services.previews[0].Lines(), services.reports[0].Lines());
  EXPECT_EQ(services.previews[0].title(), "Steel Shape Properties - W14X90");
}

TEST(SendReport, APrintFromThePreviewThatFailsIsShown) {
  test::RecordingServices services;
  // The preview hands back the result of a print started inside it, and SendReport treats that
  // like a failed direct print: it shows a message and returns false.
  services.previewAnswers.push_back({Status::Failed, "Office"});
  EXPECT_FALSE(SendReport(services, SampleReport(), ReportOutput::Preview));
  EXPECT_EQ(services.messages,
            std::vector<std::string>{
                "The printer \"Office\" failed while printing. The report may be incomplete."});
}

TEST(SendReport, APrintToAFileFromThePreviewThatFailsNamesTheFile) {
  test::RecordingServices services;
  // The true in the fourth field marks the target as a file, so the second field is read as a path
  // and the PDF wording replaces the printer wording.
  services.previewAnswers.push_back({Status::Failed, "/readonly/out.pdf", "", true});
  EXPECT_FALSE(SendReport(services, SampleReport(), ReportOutput::Preview));
  EXPECT_EQ(
      services.messages,
      std::vector<std::string>{
          "The PDF file \"/readonly/out.pdf\" could not be written. The report was not saved."});
}

TEST(SendReport, WithoutAPrinterTheReportGoesToAPdfFileTheUserNames) {
  test::RecordingServices services;
  // Both answers are needed: the first sends the report to the save dialog, the second is the name
  // chosen there. Saving then counts as success, so the result is true and no message appears.
  services.printAnswers.push_back({Status::NoPrinter});
  services.fileAnswers.push_back("/tmp/out.pdf");
  EXPECT_TRUE(SendReport(services, SampleReport(), ReportOutput::Printer));
  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].title, "No printer found - save the report as PDF");
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  EXPECT_EQ(services.pdfFiles[0].path, "/tmp/out.pdf");
  EXPECT_TRUE(services.messages.empty());
}

TEST(ExportReportPdf, ProposesTheReportsNameInTheDocumentsFolderAndRemembersTheFolder) {
  test::RecordingServices services;
  services.documentsFolder = "/home/user/Documents/";
  services.fileAnswers.push_back("/data/jobs/W14X90.pdf");
  EXPECT_TRUE(SendReport(services, SampleReport(), ReportOutput::Pdf));
  ASSERT_EQ(services.fileDialogs.size(), 1u);
  const auto& dialog = services.fileDialogs[0];
  EXPECT_EQ(dialog.kind, test::RecordingServices::FileDialogCall::Kind::Save);
  EXPECT_EQ(dialog.title, "Export PDF");
  // The start value handed to the dialog is a full path, folder plus proposed name, although the
  // field is called folder.
  EXPECT_EQ(dialog.folder, "/home/user/Documents/W14X90.pdf");
  EXPECT_EQ(dialog.filter, "PDF files (*.pdf)");
  // The folder of the chosen file is stored, without a trailing slash and not the documents folder
  // that was proposed.
  EXPECT_EQ(services.settings[kLastReportFolderKey], "/data/jobs");
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  EXPECT_EQ(services.pdfFiles[0].path, "/data/jobs/W14X90.pdf");
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), SampleReport().Lines());
  EXPECT_TRUE(services.questions.empty());
}

TEST(ExportReportPdf, StartsInTheFolderUsedLastWhileItIsAFolder) {
  ScratchFolder last;
  // The default documents folder ends with a slash, so the file name is appended directly.
  const std::string documents = test::RecordingServices().documentsFolder + "W14X90.pdf";
  const struct {
    const char* name;
    std::string remembered;
    std::string proposed;
  } cases[] = {
      {"the folder used last", last.path(), last.path() + "/W14X90.pdf"},
      {"with its slash", last.path() + "/", last.path() + "/W14X90.pdf"},
      {"a folder since removed", last / "gone", documents},
      {"a file, not a folder", "/etc/hostname", documents},
      {"a relative name", "tmp", documents},
      {"empty", "", documents},
      {"nonsense", "\x01\xff;;", documents},
  };
  for (const auto& c : cases) {
    // No file answer is queued, which acts as Cancel in the dialog.
    test::RecordingServices services;
    services.settings[kLastReportFolderKey] = c.remembered;
    ExportReportPdf(services, SampleReport(), "Export PDF");
    ASSERT_EQ(services.fileDialogs.size(), 1u) << c.name;
    EXPECT_EQ(services.fileDialogs[0].folder, c.proposed) << c.name;
    EXPECT_TRUE(services.pdfFiles.empty()) << "Cancel writes nothing";
    EXPECT_TRUE(services.messages.empty()) << "Cancel is silent";
  }
}

TEST(ExportReportPdf, AppendsTheEndingToANameWithoutIt) {
  // Only the last ending counts, and its case is ignored: "shape.PDF" stays, while "shape.pdf.txt"
  // gets ".pdf". An ending is added and never replaced, so "v1.2" becomes "v1.2.pdf" and not
  // "v1.pdf".
  const std::pair<const char*, const char*> cases[] = {
      {"/tmp/qrv/shape", "/tmp/qrv/shape.pdf"},
      {"/tmp/qrv/shape.PDF", "/tmp/qrv/shape.PDF"},
      {"/tmp/qrv/shape.pdf.txt", "/tmp/qrv/shape.pdf.txt.pdf"},
      {"/tmp/qrv/v1.2", "/tmp/qrv/v1.2.pdf"},
  };
  for (const auto& [typed, written] : cases) {
    test::RecordingServices services;
    services.fileAnswers.push_back(typed);
    EXPECT_TRUE(ExportReportPdf(services, SampleReport(), "Export PDF"));
    ASSERT_EQ(services.pdfFiles.size(), 1u) << typed;
    EXPECT_EQ(services.pdfFiles[0].path, written);
  }
}

TEST(ExportReportPdf, AsksBeforeReplacingAFileTheDialogDidNotAskAbout) {
  ScratchFolder folder;
  Touch(folder / "shape.pdf");
  for (const bool replace : {false, true}) {
    test::RecordingServices services;
    // The chosen name has no ending, so the dialog could ask only about "shape". The existing
    // "shape.pdf" comes into play once the ending is added, hence the extra question. Answering no
    // writes nothing and returns false without a message.
    services.fileAnswers.push_back(folder / "shape");
    services.yesNoAnswers.push_back(replace);
    EXPECT_EQ(ExportReportPdf(services, SampleReport(), "Export PDF"), replace);
    EXPECT_EQ(services.questions, std::vector<std::string>{"The file \"" + (folder / "shape.pdf") +
                                                           "\" already exists. Replace it?"});
    EXPECT_EQ(services.pdfFiles.size(), replace ? 1u : 0u);
    EXPECT_TRUE(services.messages.empty());
  }
  // The name the dialog returned was asked about there.
  test::RecordingServices services;
  // This name needs no ending, so asking again would put the same question to the user twice.
  services.fileAnswers.push_back(folder / "shape.pdf");
  EXPECT_TRUE(ExportReportPdf(services, SampleReport(), "Export PDF"));
  EXPECT_TRUE(services.questions.empty());
}

TEST(ExportReportPdf, AFolderGivenAsTheNameIsRefusedNamingIt) {
  ScratchFolder folder;
  test::RecordingServices services;
  // The folder's name has no ".pdf" ending, yet the message names it unchanged. The export must
  // refuse the folder itself and not write a PDF file beside it.
  services.fileAnswers.push_back(folder.path());
  EXPECT_FALSE(ExportReportPdf(services, SampleReport(), "Export PDF"));
  EXPECT_TRUE(services.pdfFiles.empty());
  EXPECT_EQ(services.messages, std::vector<std::string>{"\"" + folder.path() +
                                                        "\" is a folder. Give the PDF file a name. "
                                                        "The report was not saved."});
}

TEST(ExportReportPdf, AFileThatCannotBeWrittenIsShownNamingTheFileAndTheReason) {
  test::RecordingServices services;
  services.fileAnswers.push_back("/readonly/W14X90.pdf");
  // The queued failure carries the reason, which appears in parentheses in the message; the call
  // below shows that an empty reason leaves no empty parentheses.
  services.pdfAnswers.push_back({Status::Failed, "/readonly/W14X90.pdf", "Permission denied"});
  EXPECT_FALSE(SendReport(services, SampleReport(), ReportOutput::Pdf));
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"The PDF file \"/readonly/W14X90.pdf\" could not be written "
                                     "(Permission denied). The report was not saved."});
  EXPECT_EQ(PdfFailureText("/x.pdf", ""),
            "The PDF file \"/x.pdf\" could not be written. The report was not saved.");
}

}  // namespace
}  // namespace qrv
