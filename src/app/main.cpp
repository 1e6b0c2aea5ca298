// Quorvane: builds the program-wide state and the Qt services, shows the main menu.

#include <QApplication>

#include "common/program_state.h"
#include "common/qt_services.h"
#include "common/tool_window.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  QApplication::setApplicationVersion("1.0");

  qrv::QtServices services;
  qrv::ProgramState state;
  qrv::ToolContext context{services, state};
  qrv::WindowRegistry registry(context);
  qrv::RegisterStandardWindows(registry);

  qrv::MainMenuWindow menu(context, registry);
  qrv::CentreOnScreen(&menu);
  menu.show();
  return QApplication::exec();
}
