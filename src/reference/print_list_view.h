#pragma once
// The controls of the print list: the "Print List" heading, the list box, the
// "Add to Print List" buttons and the "Clear Print List" button. The window
// makes each where it belongs in its Tab order (the buttons with
// ToolWindow::AddButton and the captions here); Show copies the model's lines
// into the list box.

#include <QString>

#include "common/services.h"
#include "reference/print_list.h"

class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QWidget;

namespace qrv {

class PrintListView {
 public:
  explicit PrintListView(const PrintList& model) : model_(model) {}

  // The heading and the list box.
  void MakeList(QWidget* parent, const QString& headingName, const QString& listName);
  // The captions of the button that appends the tool's lines to the list and
  // of the one (`clear`) that empties it.
  static constexpr const char* kAddCaption = "Add to Print List";
  static constexpr const char* kClearCaption = "Clear Print List";

  // The report menu of the window (print, preview, PDF): the print list's
  // lines under a heading naming `tool`, in the program's printer font.
  void AddReportMenu(QMenuBar* bar, Services& services, const PrinterFont& font, ToolId tool);

  // Shows the model's lines, the newest in view when lines were added.
  void Show();

  QLabel* heading = nullptr;
  QListWidget* list = nullptr;
  QPushButton* clear = nullptr;

 private:
  const PrintList& model_;
  bool scrollPending_ = false;
};

}  // namespace qrv
