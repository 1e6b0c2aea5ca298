/*
 * Paints a report's recorded steps onto a paged device. PaintReport walks the steps once, carrying
 * only the current font and the top of the next line, so a font step affects just the text after
 * it. PrintReportToPdf sets page size, margins and resolution before it calls PaintReport, which
 * reads its scaling and page height from the device at the start.
 */
#include "common/report_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "common/report.h"

namespace qrv {

QFont ToQFont(const PrinterFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.size > 0 ? font.size : 10.0);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  QFont font = ToQFont(report.font());
  // With 1440 twips to the inch, a device of 1200 dpi gets 1200 / 1440 = 0.833 units per twip, so
  // 720 twips become 600 units.
  const double perTwip = device.logicalDpiY() / 1440.0;
  const double perTwipX = device.logicalDpiX() / 1440.0;
  const double pageHeight = device.height();
  painter.setFont(font);
  double y = 0.0;  // top of the next line

  for (const ReportStep& step : report.steps()) {
    // Measured anew for each step, since the step before may have changed the weight or size.
    const QFontMetricsF metrics(font, &device);
    switch (step.kind) {
      case ReportStep::Kind::EmptyLine:
      case ReportStep::Kind::Text:
        // Without the y > 0 test, a line taller than the whole page would leave an empty page in
        // front of it.
        if (y + metrics.lineSpacing() > pageHeight && y > 0.0) {
          device.newPage();
          y = 0.0;
        }
        if (step.kind == ReportStep::Kind::Text) {
          // Zones are measured in the regular weight so that bold lines align.
          QFont regular = font;
          regular.setBold(false);
          // A zone is 14 average characters wide, so zone 2 starts 28 average widths from the
          // left.
          const double x = step.zone * 14.0 * QFontMetricsF(regular, &device).averageCharWidth();
          painter.drawText(QPointF(x, y + metrics.ascent()), QString::fromStdString(step.text));
        }
        y += metrics.lineSpacing();
        break;
      case ReportStep::Kind::Bold:
        font.setBold(step.on);
        painter.setFont(font);
        break;
      case ReportStep::Kind::FontSize:
        if (step.size > 0) font.setPointSizeF(step.size);
        painter.setFont(font);
        break;
      case ReportStep::Kind::DrawLine:
        painter.drawLine(QPointF(step.x1 * perTwipX, step.y1 * perTwip),
                         QPointF(step.x2 * perTwipX, step.y2 * perTwip));
        break;
      // The position counts from the top of the page, not from the current line, and breaks no
      // page itself.
      case ReportStep::Kind::MoveDownTo:
        y = step.y1 * perTwip;
        break;
    }
  }
  return painter.end();
}

bool PrintReportToPdf(const Report& report, const QString& fileName) {
  QPdfWriter writer(fileName);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(0.75, 0.75, 0.75, 0.75), QPageLayout::Inch);
  writer.setResolution(1200);
  writer.setTitle("Quorvane report");
  return PaintReport(report, writer);
}

}  // namespace qrv
