// The Qt services that reach the platform: settings, data locations, PDF
// files and the printer.

#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/qt/qt_services.h"
#include "common/report.h"
#include "common/report_output.h"
#include "support/pdf_text.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

TEST(QtServicesSettings, WrittenValuesReadBackAndUnsetKeysAreEmpty) {
  QtServices services;
  services.WriteSetting("test/folder", "/home/me/shapes/");
  EXPECT_EQ(services.ReadSetting("test/folder"), "/home/me/shapes/");
  services.WriteSetting("test/folder", "");
  EXPECT_EQ(services.ReadSetting("test/folder"), "");
  EXPECT_EQ(services.ReadSetting("test/never written"), std::nullopt);
}

TEST(QtServicesSettings, NonsenseInTheSettingsFileIsIgnored) {
  QtServices services;
  services.WriteSetting("test/probe", "x");
  const QString file =
      QSettings(QSettings::NativeFormat, QSettings::UserScope, "quorvane", "quorvane").fileName();
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\x01\x02[[[not=an ini\n\xff\xfe garbage = = =\n");
  }
  QtServices reread;
  EXPECT_NO_THROW((void)reread.ReadSetting("test/probe"));
  EXPECT_NO_THROW(reread.WriteSetting("test/after", "ok"));
}

TEST(QtServicesDataFolders, TheBuildTreeCopyIsFoundBesideTheProgram) {
  // Test programs live in build/tests/<dir>/, the build's data copy in
  // build/share/quorvane/data: the candidate beside the program is
  // ../share/quorvane/data, so a test program does not find it, and that is
  // the rule under test: every folder listed exists and ends with "/".
  QtServices services;
  for (const std::string& folder : services.ShippedDataFolders()) {
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists()) << folder;
    EXPECT_EQ(folder.back(), '/') << folder;
  }
  const QString besideProgram =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quorvane/data");
  QDir().mkpath(besideProgram);
  const std::vector<std::string> folders = services.ShippedDataFolders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.front(), besideProgram.toStdString() + "/");
  QDir(QCoreApplication::applicationDirPath() + "/../share").removeRecursively();
}

TEST(QtServicesDataFolders, DocumentsFolderExistsAndEndsWithASlash) {
  QtServices services;
  const std::string folder = services.DocumentsFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // A save dialog proposes a file there: the folder is one that exists.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir()) << folder;
}

Report OneLineReport() {
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("AREA = 26.5");
  report.SetJob("Steel Shape Properties - W14X90", "W14X90.pdf");
  return report;
}

TEST(QtServicesPdf, WritesTheReportOrSaysWhichFileFailedAndWhy) {
  QtServices services;
  QTemporaryDir dir;
  const std::string good = dir.filePath("W14X90.pdf").toStdString();
  EXPECT_EQ(services.WriteReportPdf(OneLineReport(), good), OutputResult{});
  EXPECT_NE(test::PdfLines(good).find("AREA = 26.5"), std::string::npos);

  const std::string bad = dir.filePath("missing/W14X90.pdf").toStdString();
  const OutputResult failed = services.WriteReportPdf(OneLineReport(), bad);
  EXPECT_EQ(failed.status, OutputResult::Status::Failed);
  EXPECT_EQ(failed.target, bad);
  EXPECT_FALSE(failed.reason.empty());
}

// pdfinfo's "Page size:" line of a PDF file.
std::string PageSizeLine(const std::string& pdfFile) {
  const std::string info = test::PdfInfo(pdfFile);
  const std::size_t at = info.find("Page size:");
  return at == std::string::npos ? std::string() : info.substr(at, info.find('\n', at) - at);
}

TEST(QtServicesPdf, WithoutAPrinterTheExportIsOnThePaperOfTheLocale) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  const struct {
    const char* locale;
    const char* paper;  // as pdfinfo names it
  } cases[] = {{"de_DE", "(A4)"},
               {"en_US", "(letter)"},
               {"en_GB", "(A4)"},
               {"fr_CA", "(letter)"},
               {"ja_JP", "(A4)"}};
  QtServices services;
  QTemporaryDir dir;
  const QLocale before;
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    const std::string file = dir.filePath(QString(c.locale) + ".pdf").toStdString();
    ASSERT_EQ(services.WriteReportPdf(OneLineReport(), file), OutputResult{}) << c.locale;
    EXPECT_TRUE(PageSizeLine(file).ends_with(c.paper)) << c.locale << ": " << PageSizeLine(file);
  }
  QLocale::setDefault(before);
}

// The recording double, but PDF files are written for real.
class WritingServices : public test::RecordingServices {
 public:
  OutputResult WriteReportPdf(const Report& report, const std::string& path) override {
    return qt.WriteReportPdf(report, path);
  }
  QtServices qt;
};

TEST(QtServicesPdf, AnExportToAFolderThatTakesNoFilesShowsTheFileAndTheSystemsReason) {
  WritingServices services;
  services.fileAnswers.push_back("/proc/W14X90.pdf");
  EXPECT_FALSE(SendReport(services, OneLineReport(), ReportOutput::Pdf));
  ASSERT_EQ(services.messages.size(), 1u);
  const std::string& message = services.messages[0];
  EXPECT_EQ(message.rfind("The PDF file \"/proc/W14X90.pdf\" could not be written (", 0), 0u)
      << message;
  EXPECT_TRUE(message.ends_with("). The report was not saved.")) << message;
  EXPECT_FALSE(QFileInfo::exists("/proc/W14X90.pdf"));

  QTemporaryDir dir;
  services.fileAnswers.push_back(dir.filePath("W14X90").toStdString());
  EXPECT_TRUE(SendReport(services, OneLineReport(), ReportOutput::Pdf));
  EXPECT_NE(test::PdfLines(dir.filePath("W14X90.pdf").toStdString()).find("AREA = 26.5"),
            std::string::npos);
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST(QtServicesPrinter, WithoutADefaultPrinterNothingIsPrintedAndTheCallerIsTold) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  QtServices services;
  EXPECT_EQ(services.Print(OneLineReport()).status, OutputResult::Status::NoPrinter);
}

}  // namespace
}  // namespace qrv
