#pragma once
// The controls of the print list: the "Print List" heading, the list box, the
// "Add to Print List" buttons and the "Clear Print List" button. The window
// makes each where it belongs in its Tab order and hands the buttons their
// actions; Show copies the model's lines into the list box.

#include <QString>
#include <functional>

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
  // An "Add to Print List" button; `add` appends the tool's lines to the model.
  QPushButton* MakeAddButton(QWidget* parent, const QString& objectName, std::function<void()> add);
  // The "Clear Print List" button; `clearList` empties the model's list.
  void MakeClearButton(QWidget* parent, const QString& objectName, std::function<void()> clearList);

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
