// Developer tool: opens one window offscreen with recording services and saves
// a picture of it, to look at a window without a display.
//   qrv_snapshot <window number 0-12 | main | help N [words] | preview N> <out.png>
//   qrv_snapshot pdf N <out.pdf>
// Window numbers follow the main menu (0 = Steel Shape Properties ... 11 =
// Wire and Sheet Metal Gages, 12 = About). With words, the help viewer
// searches for them and opens the best match, as Enter in its search box does.
// "preview N" opens the print preview of window N's report, on the Qt
// services, after pressing the buttons that put something in the report where
// the window has them; "pdf N" writes that report, after forty presses, into a
// PDF file.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "common/program_state.h"
#include "common/qt/qt_services.h"
#include "common/qt/report_printer.h"
#include "common/qt/widgets.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"

int main(int argc, char* argv[]) {
  const bool help = (argc == 4 || argc == 5) && std::string(argv[1]) == "help";
  const bool preview = argc == 4 && std::string(argv[1]) == "preview";
  const bool pdf = argc == 4 && std::string(argv[1]) == "pdf";
  if (argc != 3 && !help && !preview && !pdf) {
    std::fprintf(stderr,
                 "usage: qrv_snapshot <0-12|main|help N [words]|preview N> <out.png>\n"
                 "       qrv_snapshot pdf N <out.pdf>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qrv::InstallAccessibility();
  qrv::test::RecordingServices services;
  qrv::ProgramState state;
  qrv::ToolContext context{services, state};
  qrv::WindowRegistry registry(context);
  qrv::RegisterStandardWindows(registry);
  qrv::MainMenuWindow menu(context, registry);

  QWidget* window = &menu;
  qrv::QtServices qtServices;
  if (preview || pdf) {
    qrv::ToolContext realContext{qtServices, state};
    qrv::WindowRegistry realRegistry(preview ? realContext : context);
    qrv::RegisterStandardWindows(realRegistry);
    QWidget* tool = realRegistry.Open(static_cast<qrv::ToolId>(std::stoi(argv[2])));
    if (!tool) return 1;
    QApplication::processEvents();
    // Buttons that fill a print list or the mix report.
    for (const char* name : {"Command3D1", "addToPrintList"}) {
      if (auto* button = tool->findChild<QAbstractButton*>(name)) {
        for (int press = 0; press < (pdf ? 40 : 2); ++press) button->click();
      }
    }
    if (pdf) {
      auto* print = tool->findChild<QAction*>("prtt");
      if (!print) print = tool->findChild<QAction*>("prt");
      if (!print) return 1;
      print->trigger();
      return !services.reports.empty() && qrv::PrintReportToPdf(services.reports.back(), argv[3])
                 ? 0
                 : 1;
    }
    bool saved = false;
    QTimer::singleShot(1500, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        saved = dialog->grab().save(argv[3]);
        dialog->close();
      }
    });
    auto* item = tool->findChild<QAction*>("prtv");
    if (!item) return 1;
    item->trigger();
    return saved ? 0 : 1;
  }
  if (help) {
    const int helpContext = std::stoi(argv[2]);
    helpContext == 0 ? qtServices.ShowHelpIndex(qrv::kHelpFile)
                     : qtServices.ShowHelpContext(qrv::kHelpFile, helpContext);
    window = qtServices.helpViewer();
    if (window && argc == 5) {
      auto* box = window->findChild<QLineEdit*>("helpSearchBox");
      window->findChild<QTabWidget*>("helpTabs")->setCurrentIndex(1);
      box->setText(QString::fromLocal8Bit(argv[3]));
      emit box->returnPressed();
    }
  } else if (std::string(argv[1]) != "main") {
    window = registry.Open(static_cast<qrv::ToolId>(std::stoi(argv[1])));
  } else {
    menu.show();
  }
  if (!window) return 1;
  QApplication::processEvents();
  return window->grab().save(argv[argc - 1]) ? 0 : 1;
}
