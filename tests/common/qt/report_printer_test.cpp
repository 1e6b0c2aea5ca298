#include "common/qt/report_printer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/number_text.h"
#include "common/report.h"
#include "support/decimal_comma_locale.h"
#include "support/pdf_text.h"

namespace qrv {
namespace {

QString PrintToPdf(const QTemporaryDir& dir, const Report& report) {
  const QString file = dir.filePath("report.pdf");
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
  EXPECT_LT(heading.y, bold.y);
  EXPECT_LT(bold.y, plain.y);
  // One zone is 14 average character widths of a 10 point font: about an inch.
  EXPECT_NEAR(plain.x - heading.x, 14 * 5.5, 20.0);
  EXPECT_NEAR(bold.x, plain.x, 0.5);
}

TEST(ReportPrinter, ALongReportRunsOnToTheNextPage) {
  Report report(PrinterFont{"DejaVu Sans", 10});
  for (int i = 1; i <= 150; ++i) report.AtZone("LINE " + std::to_string(i));
  const std::string text = PrintToText(report);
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
  EXPECT_EQ(after.page, first.page);
}

// The numbers of a report, and the positions the PDF writer writes, keep
// their point under a locale with a decimal comma.
TEST(ReportPrinter, NumbersPrintWithAPointUnderADecimalCommaLocale) {
  const test::DecimalCommaLocale locale;
  ASSERT_TRUE(locale.active());
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtMargin("STRENGTHS " + FormatFixed(5.4, 2) + " " + FormatFixed(4.9f, 2));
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

namespace qrv {
namespace {

TEST(ReportPrinter, EveryPageHasAFooterWithTheProgramTheDateAndThePageNumber) {
  Report report(PrinterFont{"DejaVu Sans", 10});
  for (int i = 1; i <= 150; ++i) report.AtZone("LINE " + std::to_string(i));
  report.SetJob("Units Conversion - print list", "units.pdf");
  QTemporaryDir dir;
  const QString file = PrintToPdf(dir, report);
  const std::string text = test::PdfText(file.toStdString());
  const int pages = static_cast<int>(std::count(text.begin(), text.end(), '\f'));
  ASSERT_GE(pages, 2);
  const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  const std::vector<test::PdfWord> words = test::PdfWords(file.toStdString());
  for (int page = 1; page <= pages; ++page) {
    const std::string number = "Page " + std::to_string(page) + " of " + std::to_string(pages);
    EXPECT_NE(text.find(number), std::string::npos) << number;
    // The footer sits below every report line of its page.
    double lowestLine = 0.0, footer = 0.0;
    for (const test::PdfWord& word : words) {
      if (word.page != page) continue;
      if (word.text == "LINE") lowestLine = std::max(lowestLine, word.y);
      if (word.text == "Quorvane") footer = word.y;
    }
    EXPECT_GT(footer, lowestLine) << "page " << page;
  }
  EXPECT_EQ(std::count(text.begin(), text.end(), 'Q'), pages) << "one program name per page";
  std::size_t dates = 0;
  for (std::size_t at = text.find(date); at != std::string::npos; at = text.find(date, at + 1))
    ++dates;
  EXPECT_EQ(dates, static_cast<std::size_t>(pages));
  // Every line is printed once, none lost between pages.
  for (int i = 1; i <= 150; ++i) {
    const std::string line = "LINE " + std::to_string(i) + "\n";
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  const std::string info = test::PdfInfo(file.toStdString());
  EXPECT_NE(info.find("Units Conversion - print list"), std::string::npos) << info;
  const std::size_t count = info.find("Pages:");
  ASSERT_NE(count, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + count + 6), pages) << info;
}

TEST(ReportPrinter, APdfThatCannotBeWrittenSaysWhyAndLeavesTheFileAsItWas) {
  QTemporaryDir dir;
  QFile plain(dir.filePath("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("earlier");
  plain.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("TEXT");
  // /proc takes no new files, not even from the superuser.
  const QString cases[] = {dir.filePath("folder.pdf"), dir.filePath("missing/report.pdf"),
                           dir.filePath("plain.txt/report.pdf"), "/proc/quorvane-report.pdf"};
  for (const QString& file : cases) {
    QString error;
    EXPECT_FALSE(PrintReportToPdf(report, file, &error)) << file.toStdString();
    EXPECT_FALSE(error.isEmpty()) << file.toStdString();
  }
  QFile again(dir.filePath("plain.txt"));
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), "earlier");
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.pdf")).isDir());
}

TEST(ReportPrinter, APdfInAFolderWithoutWritePermissionIsRefused) {
  QTemporaryDir dir;
  const QString file = dir.filePath("report.pdf");
  QFile earlier(file);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const auto restore = qScopeGuard([&] {
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  });
  if (QFileInfo(dir.path()).isWritable() ||
      access(dir.path().toLocal8Bit().constData(), W_OK) == 0) {
    GTEST_SKIP() << "this user may write in any folder";
  }
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("TEXT");
  QString error;
  EXPECT_FALSE(PrintReportToPdf(report, file, &error));
  EXPECT_FALSE(error.isEmpty());
  QFile again(file);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), "earlier");
}

}  // namespace
}  // namespace qrv
