// Quorvane: reads the command line, builds the program-wide state and the Qt
// services, shows the main menu (or the one tool asked for).

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "common/program_state.h"
#include "common/qt/qt_services.h"
#include "common/qt/tool_window.h"
#include "common/qt/widgets.h"
#include "common/version.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// While the GUI application starts: Qt aborts the program when it finds no
// display (or no platform plugin it can start); end it with a message and the
// status of a usage error instead. Other messages go on as before.
void StartingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler != nullptr) {
      previousHandler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    return;
  }
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  std::fprintf(stderr, "quorvane: no window can be opened: %s\n",
               noDisplay ? "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)"
                         : "the display or the Qt platform could not be started");
  std::fflush(stderr);
  std::_Exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
  qrv::CommandLine commandLine;
  {
    // --help, --version and usage errors need no display: they are handled
    // before the GUI application connects to one.
    QCoreApplication core(argc, argv);
    commandLine = qrv::ParseCommandLine(QCoreApplication::arguments());
    if (commandLine.listDataFolders && !commandLine.exitCode) {
      commandLine.exitCode = 0;
      for (const std::string& folder : qrv::QtServices().ShippedDataFolders()) {
        commandLine.out += folder + "\n";
      }
    }
    if (commandLine.exitCode) {
      std::fputs(commandLine.out.c_str(), stdout);
      std::fputs(commandLine.err.c_str(), stderr);
      return *commandLine.exitCode;
    }
  }

  previousHandler = qInstallMessageHandler(StartingHandler);
  QApplication app(argc, argv);
  qInstallMessageHandler(previousHandler);
  qrv::InstallAccessibility();
  QApplication::setApplicationName("Quorvane");
  QApplication::setApplicationVersion(qrv::kVersion);
  QGuiApplication::setDesktopFileName("org.quorvane.Quorvane");
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);

  qrv::QtServices services;
  qrv::ProgramState state;
  state.dataFolderOption = commandLine.dataFolder;
  qrv::ToolContext context{services, state};
  qrv::WindowRegistry registry(context);
  qrv::RegisterStandardWindows(registry);

  std::unique_ptr<qrv::MainMenuWindow> menu;
  if (commandLine.tool) {
    registry.Open(*commandLine.tool);
  } else {
    menu = std::make_unique<qrv::MainMenuWindow>(context, registry);
    qrv::PlaceWindow(menu.get(), services, "main");
    menu->show();
  }
  return QApplication::exec();
}
