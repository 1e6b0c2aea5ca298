/*
 * Prints small reports to a real PDF in a temporary folder and reads the file back, either as
 * plain text or as words that carry a page and a position. The text serves to check wording and
 * page breaks, the positions to check order, indent and vertical moves. The temporary folder has
 * to live until the PDF has been read, because its destructor removes the file with it. Positions
 * are in points and mostly compared with a tolerance, since the exact place of a word depends on
 * the font's metrics.
 */
#include "common/report_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/report.h"
#include "support/decimal_comma_locale.h"
#include "support/pdf_text.h"

namespace qrv {
namespace {

QString PrintToPdf(const QTemporaryDir& dir, const Report& report) {
  const QString file = dir.filePath("report.pdf");
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. After
  // a failed print the path is still returned and the caller carries on.
  EXPECT_TRUE(PrintReportToPdf(report, file));
  return file;
}

std::string PrintToText(const Report& report) {
  QTemporaryDir dir;
  return test::PdfText(PrintToPdf(dir, report).toStdString());
}

// The first word with this text.
test::PdfWord WordOf(const std::vector<test::PdfWord>& words, const std::string& text) {
  for (const test::PdfWord& word : words) {
    if (word.text == text) return word;
  }
  // Records the missing word by name and hands back an empty one, so the caller's remaining checks
  // still run.
  ADD_FAILURE() << "no word " << text;
  return {};
}

TEST(ReportPrinter, PrintsLinesInOrderWithTheSecondZoneIndented) {
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.EmptyLine();
  report.AtMargin("HEADING AT MARGIN");
  report.EmptyLine();
  report.Bold(true);
  report.AtZone("BOLD BODY LINE");
  report.Bold(false);
  report.AtZone("PLAIN BODY LINE");
  QTemporaryDir dir;
  const std::vector<test::PdfWord> words = test::PdfWords(PrintToPdf(dir, report).toStdString());
  ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
  const test::PdfWord heading = WordOf(words, "HEADING");
  const test::PdfWord bold = WordOf(words, "BOLD");
  const test::PdfWord plain = WordOf(words, "PLAIN");
  // y grows down the page, so a smaller y means a line nearer the top.
  EXPECT_LT(heading.y, bold.y);
  EXPECT_LT(bold.y, plain.y);
  // One zone is 14 average character widths of a 10 point font: about an inch.
  EXPECT_NEAR(plain.x - heading.x, 14 * 5.5, 20.0);
  // Bold widens the letters but must not move the zone: both body lines start at the same x.
  EXPECT_NEAR(bold.x, plain.x, 0.5);
}

TEST(ReportPrinter, ALongReportRunsOnToTheNextPage) {
  Report report(PrinterFont{"DejaVu Sans", 10});
  for (int i = 1; i <= 150; ++i) report.AtZone("LINE " + std::to_string(i));
  const std::string text = PrintToText(report);
  // pdftotext ends a page with a form feed, so a report of two pages holds two of them.
  EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 2) << "expected at least two pages";
  EXPECT_NE(text.find("LINE 1\n"), std::string::npos);
  EXPECT_NE(text.find("LINE 150"), std::string::npos);
}

TEST(ReportPrinter, MovingDownPlacesTextBelowTheDrawing) {
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("FIRST");
  report.DrawLine(2880, 1440, 6135, 1440);
  report.MoveDownTo(5760);
  report.AtZone("AFTER MOVE");
  QTemporaryDir dir;
  const std::vector<test::PdfWord> words = test::PdfWords(PrintToPdf(dir, report).toStdString());
  const test::PdfWord first = WordOf(words, "FIRST");
  const test::PdfWord after = WordOf(words, "AFTER");
  // 5760 twips is four inches (288 points) below the top of the printable area.
  EXPECT_NEAR(after.y - first.y, 288.0, 6.0);
  // The distance between the two y values means something only when both words are on one page.
  EXPECT_EQ(after.page, first.page);
}

// The numbers of a report, and the positions the PDF writer writes, keep
// their point under a locale with a decimal comma.
TEST(ReportPrinter, NumbersPrintWithAPointUnderADecimalCommaLocale) {
  const test::DecimalCommaLocale locale;
  // Without an active decimal-comma locale the checks below would pass and prove nothing, so the
  // test stops here.
  ASSERT_TRUE(locale.active());
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtMargin("STRENGTHS " + FormatFixed(5.4, 2) + " " + FormatFixed(4.9f, 2));
  // The literal has no blank after CONVERTED, yet one is expected in the print: FormatGeneral puts
  // it before a positive number.
  report.AtZone("CONVERTED" + FormatGeneral(6.21371212121212e-7));
  report.MoveDownTo(4320);
  report.AtZone("BELOW");
  QTemporaryDir dir;
  const std::string file = PrintToPdf(dir, report).toStdString();
  const std::string text = test::PdfText(file);
  EXPECT_NE(text.find("STRENGTHS 5.40 4.90"), std::string::npos) << text;
  EXPECT_NE(text.find("CONVERTED 6.21371212121212E-07"), std::string::npos) << text;
  const std::vector<test::PdfWord> words = test::PdfWords(file);
  // 4320 twips is three inches (216 points) below the top of the printable area.
  EXPECT_NEAR(WordOf(words, "BELOW").y - WordOf(words, "STRENGTHS").y, 216.0, 6.0);
}

}  // namespace
}  // namespace qrv
