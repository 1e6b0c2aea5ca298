// Printing through a real print server: a CUPS scheduler of the test's own,
// in a private folder (its own configuration, socket, spool and logs), with a
// queue made with the cups-pdf driver that prints into a file there and a
// queue that rejects jobs. Skipped where cupsd is not installed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "common/qt/print_job_outcome.h"
#include "common/qt/qt_services.h"
#include "common/report.h"
#include "common/report_output.h"
#include "support/pdf_text.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

constexpr int kCommandMs = 15000;  // the longest any command or wait may take

const char* const kPrinting = "QuorvanePrinting";
const char* const kRefusing = "QuorvaneRefusing";

QString Program(const QString& name) {
  return QStandardPaths::findExecutable(
      name, {"/usr/sbin", "/sbin", "/usr/local/sbin", "/usr/bin", "/usr/local/bin"});
}

// The scheduler and its queues, for the whole test program: CUPS_SERVER names
// its socket before anything in the program speaks to a print server.
class PrivateCups {
 public:
  // Why the server could not be had; empty once it runs.
  QString problem;

  PrivateCups() {
    for (const char* tool : {"cupsd", "lpadmin", "cupsreject", "lpstat"}) {
      if (Program(tool).isEmpty()) {
        problem = QString("%1 is not installed").arg(tool);
        return;
      }
    }
    // A short path: the socket's name must fit in a socket address.
    dir_ = std::make_unique<QTemporaryDir>("/tmp/qrv-cups-XXXXXX");
    if (!dir_->isValid()) {
      problem = "no private folder: " + dir_->errorString();
      return;
    }
    // The filters run as the print system's own user when the scheduler is
    // started by root: they must reach the spool.
    QFile(dir_->path())
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "home"}) {
      QDir(dir_->path()).mkpath(sub);
    }
    socket_ = dir_->filePath("cups.sock");
    Write("cupsd.conf", QString("Listen %1\n"
                                "LogLevel info\n"
                                "Browsing No\n"
                                "BrowseLocalProtocols none\n"
                                "WebInterface No\n"
                                "DefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                "  </Limit>\n</Policy>\n")
                            .arg(socket_));
    const QString d = dir_->path();
    Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                     "CacheDir %1/cache\nStateDir %1/state\n"
                                     "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                     "PageLog %1/log/page_log\nFileDevice Yes\n")
                                 .arg(d));
    // Nothing of the user's own print settings, nor another server.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    qputenv("HOME", dir_->filePath("home").toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");

    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start(Program("cupsd"), {"-f", "-c", dir_->filePath("cupsd.conf"), "-s",
                                        dir_->filePath("cups-files.conf")});
    if (!scheduler_.waitForStarted(kCommandMs)) {
      problem = "cupsd did not start: " + scheduler_.errorString();
      return;
    }
    const QDeadlineTimer deadline(kCommandMs);
    while (!QFileInfo::exists(socket_) && !deadline.hasExpired() &&
           scheduler_.state() == QProcess::Running) {
      QThread::msleep(50);
    }
    if (!QFileInfo::exists(socket_)) {
      problem = "cupsd did not open its socket: " + Log();
      return;
    }
    const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    QStringList printing{"-p", kPrinting, "-E", "-v", "file://" + printedFile()};
    if (QFileInfo::exists(ppd)) printing << "-P" << ppd;
    if (const auto failed = Run("lpadmin", printing)) {
      problem = *failed;
      return;
    }
    if (const auto failed = Run("lpadmin", {"-p", kRefusing, "-E", "-v", "file:///dev/null"})) {
      problem = *failed;
      return;
    }
    if (const auto failed = Run("cupsreject", {"-r", "closed for the test", kRefusing})) {
      problem = *failed;
      return;
    }
  }

  ~PrivateCups() {
    if (scheduler_.state() == QProcess::NotRunning) return;
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(kCommandMs)) {
      scheduler_.kill();
      scheduler_.waitForFinished(kCommandMs);
    }
  }

  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Runs one of the print system's commands; what went wrong, if anything.
  std::optional<QString> Run(const char* tool, const QStringList& arguments,
                             QString* output = nullptr) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program(tool), arguments);
    if (!process.waitForFinished(kCommandMs)) {
      process.kill();
      process.waitForFinished(kCommandMs);
      return QString("%1 did not finish").arg(tool);
    }
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output) *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      return QString("%1 %2 failed: %3").arg(tool, arguments.join(' '), text);
    }
    return std::nullopt;
  }

  // The jobs the server holds or held for a queue (lpstat's lines).
  QString Jobs(const char* queue) const {
    QString text;
    Run("lpstat", {"-W", "all", "-o", queue}, &text);
    return text.trimmed();
  }

  QString printedFile() const { return dir_->filePath("printed"); }
  QString Log() const {
    QFile log(dir_->filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  }

 private:
  void Write(const char* name, const QString& text) const {
    QFile file(dir_->filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toLocal8Bit());
  }

  std::unique_ptr<QTemporaryDir> dir_;
  QString socket_;
  QProcess scheduler_;
};

// The recording double, but printing and PDF files go to the real system.
class PrintingServices : public test::RecordingServices {
 public:
  OutputResult Print(const Report& report) override { return qt.Print(report); }
  OutputResult WriteReportPdf(const Report& report, const std::string& path) override {
    return qt.WriteReportPdf(report, path);
  }
  QtServices qt;
};

Report OneLineReport() {
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("AREA = 26.5");
  report.SetJob("Steel Shape Properties - W14X90", "W14X90.pdf");
  return report;
}

class CupsPrinting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cups_ = new PrivateCups; }
  static void TearDownTestSuite() {
    delete cups_;
    cups_ = nullptr;
  }
  void SetUp() override {
    if (!Program("cupsd").isEmpty() && !cups_->problem.isEmpty()) {
      FAIL() << cups_->problem.toStdString();
    }
    if (!cups_->problem.isEmpty()) GTEST_SKIP() << cups_->problem.toStdString();
  }
  static void MakeDefault(const char* queue) {
    ASSERT_EQ(cups_->Run("lpadmin", {"-d", queue}), std::nullopt);
  }

  static PrivateCups* cups_;
};

PrivateCups* CupsPrinting::cups_ = nullptr;

TEST_F(CupsPrinting, AJobTheDefaultPrinterRejectsIsReportedAndNothingIsPrinted) {
  MakeDefault(kRefusing);
  PrintingServices services;
  EXPECT_FALSE(SendReport(services, OneLineReport(), ReportOutput::Printer));
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"The printer \"QuorvaneRefusing\" did not accept the print "
                                     "job. Nothing was printed."});
  EXPECT_EQ(cups_->Jobs(kRefusing).toStdString(), "");
}

TEST_F(CupsPrinting, AJobTheDefaultPrinterTakesIsPrintedWithoutAMessage) {
  MakeDefault(kPrinting);
  PrintingServices services;
  EXPECT_TRUE(SendReport(services, OneLineReport(), ReportOutput::Printer));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_NE(cups_->Jobs(kPrinting).toStdString(), "");
  // The queue's driver turns the pages into a file in the private folder.
  QFile printed(cups_->printedFile());
  const QDeadlineTimer deadline(kCommandMs);
  while (printed.size() == 0 && !deadline.hasExpired()) QThread::msleep(100);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << cups_->Log().toStdString();
  const QByteArray start = printed.read(5);
  EXPECT_TRUE(start.startsWith("%!PS") || start.startsWith("%PDF")) << start.toStdString();
}

// Prints from the print preview: its print button, then OK in the print
// dialog; what the preview reports. Every dialog is closed within the bound.
OutputResult PrintFromThePreview() {
  QtServices qt;
  bool printed = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
      dialog->accept();
    } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal); preview && !printed) {
      for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == "Print") {
          printed = true;
          // Later: the print dialog waits in an event loop of its own, in
          // which this timer must go on.
          QTimer::singleShot(0, action, &QAction::trigger);
          break;
        }
      }
    }
  });
  driver.start(50);
  QTimer::singleShot(kCommandMs, [] {
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        break;
    }
  });
  const OutputResult result = qt.PreviewReport(OneLineReport());
  EXPECT_TRUE(printed) << "the preview's print button was not found";
  return result;
}

TEST_F(CupsPrinting, PrintingFromThePreviewOnAQueueThatRejectsJobsIsReported) {
  MakeDefault(kRefusing);
  EXPECT_EQ(PrintFromThePreview(), (OutputResult{OutputResult::Status::Rejected, kRefusing}));
  EXPECT_EQ(cups_->Jobs(kRefusing).toStdString(), "");
  MakeDefault(kPrinting);
  EXPECT_EQ(PrintFromThePreview(), OutputResult{});
}

TEST_F(CupsPrinting, ExportPdfIsOnThePaperOfTheDefaultPrinterWhateverTheLocale) {
  MakeDefault(kPrinting);
  const QLocale before;
  QTemporaryDir dir;
  PrintingServices services;
  for (const char* paper : {"A4", "Letter"}) {
    ASSERT_EQ(cups_->Run("lpadmin", {"-p", kPrinting, "-o", QString("PageSize=") + paper}),
              std::nullopt);
    // The locale's paper is the other one.
    QLocale::setDefault(QLocale(QString(paper) == "A4" ? "en_US" : "de_DE"));
    const std::string file = dir.filePath(QString(paper) + ".pdf").toStdString();
    ASSERT_EQ(services.WriteReportPdf(OneLineReport(), file), OutputResult{});
    const std::string info = test::PdfInfo(file);
    const std::string expected = QString(paper) == "A4" ? "(A4)" : "(letter)";
    EXPECT_NE(info.find(expected), std::string::npos) << paper << "\n" << info;
  }
  QLocale::setDefault(before);
}

TEST(PrintJobOutcome, TheStatusOfTheJobsRequestNamesTheOutcome) {
  using Status = OutputResult::Status;
  const struct {
    const char* name;
    int status;
    std::optional<Status> refusal;
  } cases[] = {
      {"successful-ok", 0x0000, std::nullopt},
      {"successful-ok-ignored-or-substituted-attributes", 0x0001, std::nullopt},
      {"server-error-not-accepting-jobs", 0x0506, Status::Rejected},
      {"client-error-not-found (no such printer)", 0x0406, Status::NotReady},
      {"server-error-service-unavailable", 0x0502, Status::NotReady},
      {"client-error-forbidden", 0x0401, Status::Rejected},
      {"client-error-document-format-not-supported", 0x040a, Status::Rejected},
      {"server-error-internal-error", 0x0500, Status::Rejected},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOfIppStatus(c.status), c.refusal) << c.name;
}

}  // namespace
}  // namespace qrv
