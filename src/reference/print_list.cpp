#include "reference/print_list.h"

#include <cctype>

#include "common/report_output.h"

namespace qrv {

Report PrintListReport(const PrintList& list, const PrinterFont& font, ToolId tool) {
  const std::string caption(SettingsOf(tool).caption);
  Report report(font);
  report.Bold(true);
  report.AtMargin(caption);
  report.Bold(false);
  report.EmptyLine();
  for (const std::string& line : list.lines()) {
    if (line.empty()) {
      report.EmptyLine();
    } else {
      report.AtZone(line);
    }
  }
  std::string fileName;
  for (const char c : SettingsOf(tool).buttonCaption) {
    fileName += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  report.SetJob(ReportTitle(tool, "print list"),
                PdfFileName(fileName + "-print-list", "print-list"));
  return report;
}

}  // namespace qrv
