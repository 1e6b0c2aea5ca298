#pragma once
// Lays a Report out on a paged device (a printer or a PDF file).

#include <QString>

class QPagedPaintDevice;

namespace qrv {

class Report;

// Paints every step of the report; a line that does not fit the page goes on
// the next one. Returns false when the device could not be painted on.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

// Prints the report into a PDF file; returns false on failure.
bool PrintReportToPdf(const Report& report, const QString& fileName);

}  // namespace qrv
