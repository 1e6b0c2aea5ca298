#pragma once
// Lays a Report out on a paged device (a printer or a PDF file).

#include <QFont>
#include <QString>

#include "common/services.h"

class QPagedPaintDevice;

namespace qrv {

class Report;

// The Qt font of a printer font (10 points where it has no size).
QFont ToQFont(const PrinterFont& font);

// Paints every step of the report; a line that does not fit the page goes on
// the next one. Returns false when the device could not be painted on.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

// Prints the report into a PDF file; returns false on failure.
bool PrintReportToPdf(const Report& report, const QString& fileName);

}  // namespace qrv
