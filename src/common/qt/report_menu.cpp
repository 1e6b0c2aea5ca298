#include "common/qt/report_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace qrv {

void AddReportItems(QWidget* menu, QAction* print, std::function<void(ReportOutput)> send,
                    const QString& exportCaption) {
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  print->setShortcutContext(Qt::WindowShortcut);
  const auto add = [&](const QString& caption, const QString& name, ReportOutput how) {
    auto* item = new QAction(caption, menu);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, menu, [send, how] { send(how); });
    menu->addAction(item);
  };
  add("Print Pre&view", "prtv", ReportOutput::Preview);
  add(exportCaption, "prtpdf", ReportOutput::Pdf);
}

QMenu* AddReportMenu(QMenuBar* bar, std::function<void(ReportOutput)> send) {
  QMenu* menu = bar->addMenu("&Print");
  menu->setObjectName("prt");
  QAction* print = menu->addAction("&Print");
  print->setObjectName("prtt");
  QObject::connect(print, &QAction::triggered, menu, [send] { send(ReportOutput::Printer); });
  AddReportItems(menu, print, std::move(send), "Export P&DF...");
  return menu;
}

}  // namespace qrv
