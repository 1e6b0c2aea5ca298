#include "reference/print_list_view.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "common/qt/report_menu.h"
#include "common/qt/widgets.h"

namespace qrv {

void PrintListView::MakeList(QWidget* parent, const QString& headingName, const QString& listName) {
  heading = MakeLabel(parent, headingName, "Print List");
  list = qrv::MakeList(parent, listName, "Print List", nullptr, heading);
  CopyAsLines(list);
}

void PrintListView::AddReportMenu(QMenuBar* bar, Services& services, const PrinterFont& font,
                                  ToolId tool) {
  qrv::AddReportMenu(bar, [this, &services, &font, tool](ReportOutput how) {
    SendReport(services, PrintListReport(model_, font, tool), how);
  });
}

void PrintListView::Show() {
  // Lines are only ever appended or all removed, so only the new ones are added.
  const std::vector<std::string>& lines = model_.lines();
  if (static_cast<std::size_t>(list->count()) > lines.size()) list->clear();
  const std::size_t shown = list->count();
  for (std::size_t i = shown; i < lines.size(); ++i) AddEntry(list, ToQt(lines[i]));
  // New lines bring the newest into view; a list shown again as it was stays
  // where the user scrolled it. Scrolling lays out every row at once, so it
  // waits for the event loop: presses that come faster than the screen paints
  // scroll once between them.
  if (lines.size() > shown && !scrollPending_) {
    scrollPending_ = true;
    QTimer::singleShot(0, list, [this] {
      scrollPending_ = false;
      list->scrollToBottom();
    });
  }
}

}  // namespace qrv
