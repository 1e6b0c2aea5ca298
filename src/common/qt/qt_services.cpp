#include "common/qt/qt_services.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>

#include "common/data_folders.h"
#include "common/qt/print_job_outcome.h"
#include "common/qt/report_printer.h"
#include "common/qt/twips.h"
#include "common/report.h"

namespace qrv {

QtServices::~QtServices() {
  if (helpViewer_) delete helpViewer_.data();
}

namespace {

// While a box waits for the user, the pointer shows that it does: a busy
// routine's hourglass comes back when the box closes.
class PointerLift {
 public:
  explicit PointerLift(bool busy) : busy_(busy) {
    if (busy_) QApplication::restoreOverrideCursor();
  }
  ~PointerLift() {
    if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  PointerLift(const PointerLift&) = delete;
  PointerLift& operator=(const PointerLift&) = delete;

 private:
  bool busy_;
};

}  // namespace

void QtServices::ShowMessage(const std::string& text) {
  const PointerLift lift(busy_);
  QMessageBox box(QMessageBox::NoIcon, "QRV", QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("messageBox");
  box.exec();
}

std::optional<std::string> QtServices::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
  const PointerLift lift(busy_);
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setObjectName("inputBox");
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(defaultText));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void QtServices::SetPointer(Pointer pointer) {
  if (pointer == Pointer::Hourglass && !busy_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
  } else if (pointer == Pointer::Normal && busy_) {
    QApplication::restoreOverrideCursor();
    busy_ = false;
  }
}

OutputResult QtServices::Print(const Report& report) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return {OutputResult::Status::NoPrinter};
  const std::string name = info.printerName().toStdString();
  if (info.state() == QPrinter::Error) return {OutputResult::Status::NotReady, name};
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return {OutputResult::Status::NotReady, name};
  SetUpPrinter(printer, report);
  switch (PaintReportPages(report, printer)) {
    case PaintOutcome::Done:
      break;
    case PaintOutcome::NotStarted:
      return {OutputResult::Status::Rejected, name};
    case PaintOutcome::BrokeOff:
      return {OutputResult::Status::Failed, name};
  }
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    return {OutputResult::Status::Failed, name};
  }
  if (const auto refusal = LastPrintJobRefusal()) return {*refusal, name};
  return {};
}

std::optional<PrinterFont> QtServices::ChooseFont(const PrinterFont& current, bool withEffects) {
  QFontDialog dialog(ToQFont(current), QApplication::activeWindow());
  dialog.setObjectName("fontDialog");
  dialog.setWindowTitle("Fonts");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (!withEffects) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
      if (group->title().contains("Effects")) group->hide();
    }
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont f = dialog.selectedFont();
  PrinterFont chosen;
  chosen.name = f.family().toStdString();
  chosen.size = f.pointSizeF();
  chosen.bold = f.bold();
  chosen.italic = f.italic();
  chosen.underline = f.underline();
  chosen.strikethrough = f.strikeOut();
  return chosen;
}

HelpViewer* QtServices::Viewer() {
  if (!helpViewer_) {
    helpViewer_ = new HelpViewer(this);
    helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
    if (helpViewer_->restoredPlace()) {
      // A place remembered on another screen, or at another scale.
      FitToScreen(helpViewer_);
      KeepOnScreen(helpViewer_);
    } else {
      CentreOnScreen(helpViewer_);
    }
  }
  return helpViewer_;
}

void QtServices::ShowHelpIndex(const std::string&) {
  HelpViewer* viewer = Viewer();
  if (!viewer->ShowContents()) return;
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

void QtServices::ShowHelpContext(const std::string&, int context) {
  HelpViewer* viewer = Viewer();
  if (!viewer->ShowTopic(context)) return;
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

void QtServices::QuitHelp(const std::string&) {
  if (helpViewer_) helpViewer_->close();
}

bool QtServices::AskYesNo(const std::string& text) {
  const PointerLift lift(busy_);
  QMessageBox box(QMessageBox::NoIcon, "QRV", QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setObjectName("questionBox");
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

namespace {

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> QtServices::ChooseOpenFile(const std::string& title,
                                                      const std::string& folder,
                                                      const std::string& filter) {
  const PointerLift lift(busy_);
  return Chosen(
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                   QString::fromStdString(folder), QString::fromStdString(filter)));
}

std::optional<std::string> QtServices::ChooseFolder(const std::string& title,
                                                    const std::string& folder) {
  const PointerLift lift(busy_);
  return Chosen(QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), QString::fromStdString(title), QString::fromStdString(folder)));
}

std::optional<std::string> QtServices::ChooseSaveFile(const std::string& title,
                                                      const std::string& suggested,
                                                      const std::string& filter) {
  const PointerLift lift(busy_);
  return Chosen(QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QString::fromStdString(title),
      QString::fromStdString(suggested), QString::fromStdString(filter)));
}

void QtServices::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

namespace {

// The program's settings file: ~/.config/quorvane/quorvane.conf on Linux.
QSettings& ProgramSettings() {
  static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "quorvane", "quorvane");
  return settings;
}

}  // namespace

std::optional<std::string> QtServices::ReadSetting(const std::string& key) {
  QSettings& settings = ProgramSettings();
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QVariant value = settings.value(QString::fromStdString(key));
  if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString().toStdString();
}

void QtServices::WriteSetting(const std::string& key, const std::string& value) {
  QSettings& settings = ProgramSettings();
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
  settings.sync();
}

std::vector<std::string> QtServices::ShippedDataFolders() {
  // The same folders as the command line's: beside the program first (an
  // installed or relocated copy, and the build tree, which mirrors the
  // installed layout), then the platform's data folders.
  return qrv::ShippedDataFolders(QCoreApplication::applicationDirPath().toStdString());
}

OutputResult QtServices::PreviewReport(const Report& report) {
  const PointerLift lift(busy_);
  // The default printer, or a PDF file on the locale's paper where the
  // system has none.
  QPrinter printer(QPrinter::HighResolution);
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setPageSize(ReportPageSize());
  SetUpPrinter(printer, report);
  QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
  dialog.setObjectName("printPreview");
  dialog.setWindowTitle(report.title().empty()
                            ? QString("Print Preview")
                            : "Print Preview - " + QString::fromStdString(report.title()));
  dialog.resize(900, 800);
  FitToScreen(&dialog);
  // The preview paints, and so does the print button; only a failure of the
  // latter is the user's business.
  PaintOutcome printed = PaintOutcome::Done;
  std::optional<OutputResult::Status> refusal;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    // The preview paints on pictures; the print button on a system printer
    // or into a file.
    const bool onPrinter = target->outputFormat() == QPrinter::NativeFormat &&
                           target->paintEngine()->type() != QPaintEngine::Picture;
    printed = PaintReportPages(report, *target);
    refusal = printed == PaintOutcome::Done && onPrinter ? LastPrintJobRefusal() : std::nullopt;
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  if (printed == PaintOutcome::Done) {
    if (refusal) return {*refusal, printer.printerName().toStdString()};
    return {};
  }
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    return {OutputResult::Status::Failed, printer.outputFileName().toStdString(), {}, true};
  }
  return {printed == PaintOutcome::NotStarted ? OutputResult::Status::Rejected
                                              : OutputResult::Status::Failed,
          printer.printerName().toStdString()};
}

OutputResult QtServices::WriteReportPdf(const Report& report, const std::string& path) {
  QString error;
  if (PrintReportToPdf(report, QString::fromStdString(path), &error)) return {};
  return {OutputResult::Status::Failed, path, error.toStdString()};
}

std::string QtServices::DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A file dialog opened on a folder that is not there starts somewhere else.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir::cleanPath(folder).toStdString() + "/";
}

}  // namespace qrv
