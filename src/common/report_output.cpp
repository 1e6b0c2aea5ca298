#include "common/report_output.h"

#include <filesystem>
#include <system_error>

#include "common/ascii_text.h"
#include "common/platform/utf8_path.h"
#include "common/report.h"

namespace qrv {
namespace {

constexpr const char* kExportTitle = "Export PDF";
constexpr const char* kNoPrinterTitle = "No printer found - save the report as PDF";
constexpr const char* kPdfFilter = "PDF files (*.pdf)";

bool HasPdfEnding(const std::string& path) {
  if (path.size() < 4) return false;
  const std::string ending = path.substr(path.size() - 4);
  return AsciiLowered(ending) == ".pdf";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string WithReason(const std::string& text, const std::string& reason) {
  return reason.empty() ? text : text + " (" + reason + ")";
}

// The folder to propose: the one used last while it is a folder named from
// the root, else Documents.
std::string StartFolder(Services& services) {
  const std::optional<std::string> last = services.ReadSetting(kLastReportFolderKey);
  std::error_code error;
  if (last && PathFromUtf8(*last).is_absolute() &&
      std::filesystem::is_directory(PathFromUtf8(*last), error)) {
    return last->back() == '/' ? *last : *last + "/";
  }
  return services.DocumentsFolder();
}

}  // namespace

std::string ReportTitle(ToolId tool, const std::string& subject) {
  const std::string caption(SettingsOf(tool).buttonCaption);
  return subject.empty() ? caption : caption + " - " + subject;
}

std::string OutputFailureText(const OutputResult& result) {
  const std::string printer =
      result.target.empty() ? "The printer" : "The printer " + Quoted(result.target);
  switch (result.status) {
    case OutputResult::Status::Done:
      return {};
    case OutputResult::Status::NoPrinter:
      return "No printer is set up on this system. Nothing was printed.";
    case OutputResult::Status::NotReady:
      return WithReason(printer + " is not ready", result.reason) + ". Nothing was printed.";
    case OutputResult::Status::Rejected:
      return WithReason(printer + " did not accept the print job", result.reason) +
             ". Nothing was printed.";
    case OutputResult::Status::Failed:
      break;
  }
  return WithReason(printer + " failed while printing", result.reason) +
         ". The report may be incomplete.";
}

std::string PdfFailureText(const std::string& path, const std::string& reason) {
  return WithReason("The PDF file " + Quoted(path) + " could not be written", reason) +
         ". The report was not saved.";
}

bool ExportReportPdf(Services& services, const Report& report, const std::string& dialogTitle) {
  const std::optional<std::string> chosen =
      services.ChooseSaveFile(dialogTitle, StartFolder(services) + report.fileName(), kPdfFilter);
  if (!chosen || chosen->empty()) return false;
  std::string path = *chosen;
  const std::filesystem::path folder = PathFromUtf8(path).parent_path();
  if (!folder.empty()) services.WriteSetting(kLastReportFolderKey, Utf8FromPath(folder));

  std::error_code error;
  if (std::filesystem::is_directory(PathFromUtf8(path), error)) {
    services.ShowMessage(Quoted(path) +
                         " is a folder. Give the PDF file a name. The report was not saved.");
    return false;
  }
  if (!HasPdfEnding(path)) {
    path += ".pdf";
    // The dialog asked about the name it returned, not about this one.
    if (std::filesystem::exists(PathFromUtf8(path), error) &&
        !std::filesystem::is_directory(PathFromUtf8(path), error) &&
        !services.AskYesNo("The file " + Quoted(path) + " already exists. Replace it?")) {
      return false;
    }
  }
  const OutputResult result = services.WriteReportPdf(report, path);
  if (result.status == OutputResult::Status::Done) return true;
  services.ShowMessage(PdfFailureText(path, result.reason));
  return false;
}

bool SendReport(Services& services, const Report& report, ReportOutput how) {
  if (how == ReportOutput::Pdf) return ExportReportPdf(services, report, kExportTitle);
  const OutputResult result =
      how == ReportOutput::Preview ? services.PreviewReport(report) : services.Print(report);
  if (result.status == OutputResult::Status::Done) return true;
  if (result.status == OutputResult::Status::NoPrinter && how == ReportOutput::Printer) {
    return ExportReportPdf(services, report, kNoPrinterTitle);
  }
  services.ShowMessage(result.file ? PdfFailureText(result.target, result.reason)
                                   : OutputFailureText(result));
  return false;
}

}  // namespace qrv
