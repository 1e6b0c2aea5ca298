#pragma once
// The menu items that send a report: the window's print item, "Print
// Pre&view" and "Export &PDF..." beside it.

#include <QString>
#include <functional>

#include "common/report_output.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qrv {

// Gives `print` (an item of `menu`, a drop-down menu or a menu bar) Ctrl+P and
// adds "Print Pre&view" (object name "prtv") and the export item ("prtpdf",
// `exportCaption` where &P is taken in that menu) after it; they call `send`
// with their way.
void AddReportItems(QWidget* menu, QAction* print, std::function<void(ReportOutput)> send,
                    const QString& exportCaption = "Export &PDF...");

// A "&Print" menu ("prt") with "&Print" ("prtt"), "Print Pre&view" and
// "Export P&DF...", for a window that had no print item.
QMenu* AddReportMenu(QMenuBar* bar, std::function<void(ReportOutput)> send);

}  // namespace qrv
