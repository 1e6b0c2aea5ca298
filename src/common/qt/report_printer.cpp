#include "common/qt/report_printer.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>
#include <iterator>

#include "common/report.h"

namespace qrv {
namespace {

constexpr double kFooterPoints = 7.0;
const QMarginsF kMarginsInch(0.75, 0.75, 0.75, 0.75);

// Walks the report's steps page by page, painting when `painter` is given;
// returns the number of pages, or 0 when a new page could not be started.
int LayOut(const Report& report, QPagedPaintDevice& device, QPainter* painter, int pageCount) {
  QFont font = ToQFont(report.font());
  QFont footerFont = font;
  footerFont.setPointSizeF(kFooterPoints);
  footerFont.setBold(false);
  footerFont.setItalic(false);
  footerFont.setUnderline(false);
  footerFont.setStrikeOut(false);
  const QFontMetricsF footerMetrics(footerFont, &device);
  const double perTwip = device.logicalDpiY() / 1440.0;
  const double perTwipX = device.logicalDpiX() / 1440.0;
  const double pageWidth = device.width();
  const double pageHeight = device.height();
  // The footer's line and a line's gap above it are kept free of report lines.
  const double bodyHeight = pageHeight - 2.0 * footerMetrics.lineSpacing();
  const QString date = QDate::currentDate().toString(Qt::ISODate);
  int page = 1;

  const auto footer = [&] {
    if (!painter) return;
    painter->save();
    painter->setFont(footerFont);
    const QRectF line(0.0, pageHeight - footerMetrics.lineSpacing(), pageWidth,
                      footerMetrics.lineSpacing());
    painter->drawText(line, Qt::AlignLeft | Qt::AlignBottom, "Quorvane");
    painter->drawText(line, Qt::AlignHCenter | Qt::AlignBottom, date);
    painter->drawText(line, Qt::AlignRight | Qt::AlignBottom,
                      QString("Page %1 of %2").arg(page).arg(pageCount));
    painter->restore();
  };

  if (painter) painter->setFont(font);
  double y = 0.0;  // top of the next line
  for (const ReportStep& step : report.steps()) {
    const QFontMetricsF metrics(font, &device);
    switch (step.kind) {
      case ReportStep::Kind::EmptyLine:
      case ReportStep::Kind::Text:
        if (y + metrics.lineSpacing() > bodyHeight && y > 0.0) {
          footer();
          if (painter && !device.newPage()) return 0;
          ++page;
          y = 0.0;
        }
        if (painter && step.kind == ReportStep::Kind::Text) {
          // Zones are measured in the regular weight so that bold lines align.
          QFont regular = font;
          regular.setBold(false);
          const double x = step.zone * 14.0 * QFontMetricsF(regular, &device).averageCharWidth();
          painter->drawText(QPointF(x, y + metrics.ascent()), QString::fromStdString(step.text));
        }
        y += metrics.lineSpacing();
        break;
      case ReportStep::Kind::Bold:
        font.setBold(step.on);
        if (painter) painter->setFont(font);
        break;
      case ReportStep::Kind::FontSize:
        if (step.size > 0) font.setPointSizeF(step.size);
        if (painter) painter->setFont(font);
        break;
      case ReportStep::Kind::DrawLine:
        if (painter) {
          painter->drawLine(QPointF(step.x1 * perTwipX, step.y1 * perTwip),
                            QPointF(step.x2 * perTwipX, step.y2 * perTwip));
        }
        break;
      case ReportStep::Kind::MoveDownTo:
        y = step.y1 * perTwip;
        break;
    }
  }
  footer();
  return page;
}

}  // namespace

QFont ToQFont(const PrinterFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.size > 0 ? font.size : 10.0);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

PaintOutcome PaintReportPages(const Report& report, QPagedPaintDevice& device) {
  // A first pass counts the pages for "Page n of m".
  const int pageCount = LayOut(report, device, nullptr, 0);
  QPainter painter;
  if (!painter.begin(&device)) return PaintOutcome::NotStarted;
  const bool laidOut = LayOut(report, device, &painter, pageCount) > 0;
  const bool ended = painter.end();
  return laidOut && ended ? PaintOutcome::Done : PaintOutcome::BrokeOff;
}

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
  return PaintReportPages(report, device) == PaintOutcome::Done;
}

QPageSize LocalePageSize(const QLocale& locale) {
  // The territories whose standard paper is Letter.
  static constexpr QLocale::Territory kLetter[] = {
      QLocale::UnitedStates, QLocale::Canada,
      QLocale::Mexico,       QLocale::Chile,
      QLocale::Colombia,     QLocale::CostaRica,
      QLocale::Guatemala,    QLocale::Nicaragua,
      QLocale::Panama,       QLocale::PuertoRico,
      QLocale::ElSalvador,   QLocale::Venezuela,
      QLocale::Philippines,  QLocale::DominicanRepublic,
  };
  const bool letter =
      std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize ReportPageSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
  return LocalePageSize(QLocale());
}

void SetUpPrinter(QPrinter& printer, const Report& report) {
  printer.setDocName(QString::fromStdString(report.title()));
  printer.setCreator("Quorvane");
  printer.setPageMargins(kMarginsInch, QPageLayout::Inch);
}

bool PrintReportToPdf(const Report& report, const QString& fileName, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  // The pages are made in memory first, so that a failure leaves the file as it was.
  QBuffer pages;
  pages.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pages);
    writer.setPageSize(ReportPageSize());
    writer.setPageMargins(kMarginsInch, QPageLayout::Inch);
    writer.setResolution(1200);
    writer.setTitle(report.title().empty() ? QString("Quorvane report")
                                           : QString::fromStdString(report.title()));
    writer.setCreator("Quorvane");
    if (!PaintReport(report, writer)) return fail("the pages could not be made");
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(pages.data()) != pages.data().size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace qrv
