#include "common/qt_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/report.h"
#include "common/report_printer.h"
#include "common/tool_window.h"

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

void QtServices::Print(const Report& report) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    if (!PaintReport(report, printer)) ShowMessage("The printer could not be started.");
    return;
  }
  // No printer on this system: write the report to a PDF file instead.
  QString fileName;
  {
    const PointerLift lift(busy_);
    fileName = QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                            "No printer found - save the report as PDF",
                                            "report.pdf", "PDF files (*.pdf)");
  }
  if (fileName.isEmpty()) return;
  if (!PrintReportToPdf(report, fileName)) ShowMessage("The report could not be written.");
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
    helpViewer_ = new HelpViewer;
    helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
    CentreOnScreen(helpViewer_);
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

}  // namespace qrv
