#pragma once
// The three ways a report leaves the program: the default printer, the print
// preview and a PDF file. Every way prints the same pages; failures are shown
// in the message box, naming the printer or the file.

#include <string>

#include "common/services.h"
#include "common/tool_catalog.h"

namespace qrv {

class Report;

enum class ReportOutput { Printer, Preview, Pdf };

// The settings key of the folder the last PDF was saved in.
inline constexpr const char* kLastReportFolderKey = "reports/lastFolder";

// A print job's title: the tool's name as on the main menu, " - " and the
// subject when there is one.
std::string ReportTitle(ToolId tool, const std::string& subject);

// Sends the report the chosen way. The printer is the system's default one;
// where there is none, the report goes to a PDF file the user names, as for
// ReportOutput::Pdf. Returns whether the report was printed, shown or written.
bool SendReport(Services& services, const Report& report, ReportOutput how);

// Asks for a PDF file name under `dialogTitle`, proposing the report's file
// name in the folder used last (or the documents folder), appends ".pdf" when
// the name has no such ending, asks before replacing a file the dialog did not
// ask about, and writes the report there. Cancel writes nothing, silently.
bool ExportReportPdf(Services& services, const Report& report, const std::string& dialogTitle);

// The message for a failed print job or preview, naming the printer; empty
// for Done.
std::string OutputFailureText(const OutputResult& result);
// The message for a PDF file that could not be written.
std::string PdfFailureText(const std::string& path, const std::string& reason);

}  // namespace qrv
