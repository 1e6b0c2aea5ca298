#include "reference/print_list.h"

#include "common/ascii_text.h"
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
    fileName += c == ' ' ? '-' : AsciiLower(c);
  }
  report.SetJob(ReportTitle(tool, "print list"),
                PdfFileName(fileName + "-print-list", "print-list"));
  return report;
}

}  // namespace qrv
