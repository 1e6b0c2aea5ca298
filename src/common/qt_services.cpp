/*
 * Puts a set of program services on Qt: modal boxes and file dialogs, the wait cursor, printing, a
 * help window, settings and standard folders. The dialogs are modal calls that block until the
 * user answers and give back nullopt, false or no action on cancel. They share busy_, which
 * SetPointer changes and PointerLift reads to take the wait cursor away while a dialog is open.
 * Reading and writing settings go through one QSettings object. Printing falls back to a PDF file
 * when there is no default printer, and remembers the folder only after a successful write.
 */
#include "common/qt_services.h"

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
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>

#include "common/report.h"
#include "common/report_printer.h"
#include "common/tool_window.h"

namespace qrv {

// A viewer closed earlier is deleted through WA_DeleteOnClose, which clears the QPointer, so only
// one that still exists is deleted here.
QtServices::~QtServices() {
  if (helpViewer_) delete helpViewer_.data();
}

namespace {

// While a box waits for the user, the pointer shows that it does: a busy
// routine's hourglass comes back when the box closes.
class PointerLift {
 public:
  // Takes one cursor off Qt's override stack, and the destructor pushes one back. The flag is
  // copied here so that both ends make the same choice and the stack stays balanced.
  explicit PointerLift(bool busy) : busy_(busy) {
    if (busy_) QApplication::restoreOverrideCursor();
  }
  ~PointerLift() {
    if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // A copy would push a second wait cursor when destroyed, and one SetPointer(Normal) could no
  // longer clear them.
  PointerLift(const PointerLift&) = delete;
  PointerLift& operator=(const PointerLift&) = delete;

 private:
  bool busy_;
};

}  // namespace

void QtServices::ShowMessage(const std::string& text) {
  // Declared before the box, so it is destroyed after it: the wait cursor comes back only once the
  // box is gone. The other dialogs keep this order too.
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
  // Cancel gives nullopt, while OK on an empty field gives an empty string; callers can tell the
  // two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

// Qt stacks override cursors, so busy_ lets at most one be pushed from here. Two Hourglass calls
// followed by one Normal therefore end with the ordinary pointer, and a Normal without an
// Hourglass does nothing.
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
    // The inner block ends this lift before any ShowMessage below makes its own. Two lifts alive
    // together would each take a cursor off the stack, though SetPointer pushed just one.
    const PointerLift lift(busy_);
    fileName = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), "No printer found - save the report as PDF",
        QString::fromStdString(SuggestedPdfFile(*this)), "PDF files (*.pdf)");
  }
  // An empty name means the dialog was cancelled: nothing is written, and the remembered folder
  // stays.
  if (fileName.isEmpty()) return;
  if (!PrintReportToPdf(report, fileName)) {
    ShowMessage("The report could not be written.");
    return;
  }
  RememberPdfFolder(*this, fileName.toStdString());
}

std::string SuggestedPdfFile(Services& services) {
  std::string folder;
  if (const auto remembered = services.ReadSetting(kPdfFolderSetting)) {
    const QFileInfo info(QString::fromStdString(*remembered));
    // The path must be absolute, since a relative one would be resolved against whatever the
    // current directory happens to be. A folder deleted since the last save fails isDir() and
    // leads to the documents folder.
    if (!remembered->empty() && info.isAbsolute() && info.isDir()) {
      folder = QDir::cleanPath(info.absoluteFilePath()).toStdString() + "/";
    }
  }
  if (folder.empty()) folder = services.DocumentsFolder();
  return folder + "report.pdf";
}

void RememberPdfFolder(Services& services, const std::string& fileName) {
  // Only the folder part is kept: "/tmp/out/report.pdf" stores "/tmp/out". SuggestedPdfFile adds
  // the slash again when it reads the setting.
  const QFileInfo info(QString::fromStdString(fileName));
  services.WriteSetting(kPdfFolderSetting, QDir::cleanPath(info.absolutePath()).toStdString());
}

std::optional<PrinterFont> QtServices::ChooseFont(const PrinterFont& current, bool withEffects) {
  QFontDialog dialog(ToQFont(current), QApplication::activeWindow());
  dialog.setObjectName("fontDialog");
  dialog.setWindowTitle("Fonts");
  // Qt's own dialog is needed because its group boxes are child widgets that the loop below can
  // find and hide; a native dialog has none to offer.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (!withEffects) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
      // Hiding takes away the controls, not the values: underline and strikeout are still read
      // from the selected font below.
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

// Makes the viewer on first use and again after a closed one was deleted; otherwise the existing
// window is reused. It is centred only when it did not restore a place of its own. The window is
// not shown here, so callers can load a page first.
HelpViewer* QtServices::Viewer() {
  if (!helpViewer_) {
    helpViewer_ = new HelpViewer(this);
    helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
    if (!helpViewer_->restoredPlace()) CentreOnScreen(helpViewer_);
  }
  return helpViewer_;
}

void QtServices::ShowHelpIndex(const std::string&) {
  HelpViewer* viewer = Viewer();
  // When the contents cannot be shown, the window is left as it was, so a new viewer stays hidden.
  // The file name argument is not used.
  if (!viewer->ShowContents()) return;
  viewer->show();
  // show() does nothing for a window that is already visible, so raise() and activateWindow()
  // bring an open viewer to the front.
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
  // Closing also deletes the viewer, because Viewer() set WA_DeleteOnClose.
  if (helpViewer_) helpViewer_->close();
}

bool QtServices::AskYesNo(const std::string& text) {
  const PointerLift lift(busy_);
  QMessageBox box(QMessageBox::NoIcon, "QRV", QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setObjectName("questionBox");
  // Enter answers No unless the user moves to Yes, and Escape counts as No as well, so a hasty key
  // press never confirms.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

namespace {

// Qt's static file dialogs return an empty string on cancel; this turns it into nullopt for the
// three choosers below.
std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> QtServices::ChooseOpenFile(const std::string& title,
                                                      const std::string& folder,
                                                      const std::string& filter) {
  const PointerLift lift(busy_);
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                             QString::fromStdString(title),
                                             QString::fromStdString(folder),
                                             QString::fromStdString(filter)));
}

std::optional<std::string> QtServices::ChooseFolder(const std::string& title,
                                                    const std::string& folder) {
  const PointerLift lift(busy_);
  return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                  QString::fromStdString(title),
                                                  QString::fromStdString(folder)));
}

std::optional<std::string> QtServices::ChooseSaveFile(const std::string& title,
                                                      const std::string& suggested,
                                                      const std::string& filter) {
  const PointerLift lift(busy_);
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                             QString::fromStdString(title),
                                             QString::fromStdString(suggested),
                                             QString::fromStdString(filter)));
}

void QtServices::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

namespace {

// The program's settings file: ~/.config/quorvane/quorvane.conf on Linux.
QSettings& ProgramSettings() {
  // Created on the first call and then shared, so a value just set is seen by the next read, and
  // an error status met by one caller is seen by the other.
  static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "quorvane", "quorvane");
  return settings;
}

}  // namespace

std::optional<std::string> QtServices::ReadSetting(const std::string& key) {
  QSettings& settings = ProgramSettings();
  // After an access or format error every key reads as not set, so callers fall back to their
  // defaults.
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QVariant value = settings.value(QString::fromStdString(key));
  if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString().toStdString();
}

void QtServices::WriteSetting(const std::string& key, const std::string& value) {
  QSettings& settings = ProgramSettings();
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
  // Writes the change out at once instead of waiting for Qt to do so later. A failure is not
  // reported to the caller; it shows in status(), which ReadSetting checks.
  settings.sync();
}

std::vector<std::string> QtServices::ShippedDataFolders() {
  // Beside the program first (an installed or relocated copy, and the build
  // tree, which mirrors the installed layout), then the standard data folders.
  QStringList candidates{QCoreApplication::applicationDirPath() + "/../share/quorvane/data"};
  candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "quorvane/data",
                                          QStandardPaths::LocateDirectory);
  std::vector<std::string> folders;
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    if (!info.isDir()) continue;
    // Cleaning makes different spellings of one folder compare equal:
    // "/usr/bin/../share/quorvane/data" becomes "/usr/share/quorvane/data/", which the standard
    // locations may list too. The search below then keeps the first, so the order of preference
    // holds.
    const std::string folder = QDir::cleanPath(info.absoluteFilePath()).toStdString() + "/";
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  return folders;
}

std::string QtServices::DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt returns an empty path when it cannot determine the location. The result ends in "/",
  // because SuggestedPdfFile appends a file name directly.
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir::cleanPath(folder).toStdString() + "/";
}

}  // namespace qrv
