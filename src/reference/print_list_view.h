#pragma once
// The controls of the print list: the "Print List" heading, the list box and
// the "Clear Print List" button. The window places them and connects its "Add
// to Print List" buttons; Show copies the model's lines into the list box.

#include <QString>
#include <functional>

#include "reference/print_list.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace qrv {

class PrintListView {
 public:
  PrintListView(QWidget* parent, PrintList& model, const QString& headingName,
                const QString& listName, const QString& clearName);

  // An "Add to Print List" button; `add` appends the tool's lines to the model.
  QPushButton* MakeAddButton(QWidget* parent, const QString& objectName, std::function<void()> add);

  // Shows the model's lines, the newest in view.
  void Show();

  QLabel* heading;
  QListWidget* list;
  QPushButton* clear;

 private:
  PrintList& model_;
};

}  // namespace qrv
