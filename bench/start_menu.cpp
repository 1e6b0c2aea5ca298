// The program's start as the user sees it, for bench_windows: the steps of
// quorvane's main() up to the main menu shown, then an exit once the menu has
// been painted for the first time. With --bare, a bare Qt window instead: the
// floor of any Qt program's first paint.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "common/program_state.h"
#include "common/qt/qt_services.h"
#include "common/qt/tool_window.h"
#include "common/qt/widgets.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"

namespace {

// Quits once `window` has handled its first paint.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  QApplication app(argc, argv);
  if (bare) {
    QWidget window;
    const FirstPaint paint(&window);
    window.show();
    return QApplication::exec();
  }
  qrv::InstallAccessibility();
  QApplication::setApplicationName("Quorvane");
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
  qrv::QtServices services;
  qrv::ProgramState state;
  qrv::ToolContext context{services, state};
  qrv::WindowRegistry registry(context);
  qrv::RegisterStandardWindows(registry);
  qrv::MainMenuWindow menu(context, registry);
  qrv::PlaceWindow(&menu, services, "main");
  const FirstPaint paint(&menu);
  menu.show();
  return QApplication::exec();
}
