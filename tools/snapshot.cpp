// Developer tool: opens one window offscreen with recording services and saves
// a picture of it, to look at a window without a display.
//   qrv_snapshot <window number 0-12 | main | help N [words]> <out.png>
// Window numbers follow the main menu (0 = Steel Shape Properties ... 11 =
// Wire and Sheet Metal Gages, 12 = About). With words, the help viewer
// searches for them and opens the best match, as Enter in its search box does.

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <string>

#include "common/program_state.h"
#include "common/qt_services.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"

int main(int argc, char* argv[]) {
  const bool help = (argc == 4 || argc == 5) && std::string(argv[1]) == "help";
  if (argc != 3 && !help) {
    std::fprintf(stderr, "usage: qrv_snapshot <0-12|main|help N [words]> <out.png>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qrv::test::RecordingServices services;
  qrv::ProgramState state;
  qrv::ToolContext context{services, state};
  qrv::WindowRegistry registry(context);
  qrv::RegisterStandardWindows(registry);
  qrv::MainMenuWindow menu(context, registry);

  QWidget* window = &menu;
  qrv::QtServices qtServices;
  if (help) {
    const int context = std::stoi(argv[2]);
    context == 0 ? qtServices.ShowHelpIndex(qrv::kHelpFile)
                 : qtServices.ShowHelpContext(qrv::kHelpFile, context);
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
