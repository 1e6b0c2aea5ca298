#pragma once
// Lays a Report out on a paged device (a printer, the print preview or a PDF
// file).

#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include "common/services.h"

class QPagedPaintDevice;
class QPrinter;

namespace qrv {

class Report;

// The Qt font of a printer font (10 points where it has no size).
QFont ToQFont(const PrinterFont& font);

// Paints every step of the report; a line that does not fit the page goes on
// the next one. Each page ends with a small footer (program name, date, page
// number) below the report's lines.
enum class PaintOutcome { Done, NotStarted, BrokeOff };
PaintOutcome PaintReportPages(const Report& report, QPagedPaintDevice& device);
// The same; returns false when the device could not be painted on.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

// Gives a printer the report's job title and the page layout every report
// shares: 0.75 inch margins.
void SetUpPrinter(QPrinter& printer, const Report& report);

// The paper reports are made on where no printer says otherwise: that of the
// system's default printer, else that of the locale (Letter where the
// territory uses it, as in the United States and Canada; A4 elsewhere).
QPageSize ReportPageSize();
// The paper of the locale alone.
QPageSize LocalePageSize(const QLocale& locale);

// Writes the report into a PDF file (ReportPageSize), replacing it only once
// the whole file is written; returns false on failure, with the reason in
// `error` when it is given.
bool PrintReportToPdf(const Report& report, const QString& fileName, QString* error = nullptr);

}  // namespace qrv
