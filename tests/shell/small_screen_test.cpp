// Every window on a small screen: 1024 x 768 pixels shown at twice the size
// (QT_SCALE_FACTOR=2), which leaves 512 x 384 to lay windows out on. The
// scale is fixed when the program starts, so the test runs itself again on
// such a screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>

#include "common/program_state.h"
#include "common/qt/qt_services.h"
#include "common/qt/tool_window.h"
#include "common/qt/twips.h"
#include "common/report.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

constexpr const char* kOnSmallScreen = "QRV_TEST_ON_SMALL_SCREEN";

std::string Where(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The checks, made in the program started on the small screen.
void CheckEveryWindowOnTheSmallScreen() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(512, 384)) << "the small screen was not set up";
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  WindowRegistry registry(context);
  RegisterStandardWindows(registry);

  MainMenuWindow menu(context, registry);
  PlaceWindow(&menu, services, "main");
  menu.show();
  EXPECT_TRUE(area.contains(menu.frameGeometry()))
      << "main menu at " << Where(menu.frameGeometry());

  int scrolled = 0;
  for (const ToolSettings& tool : kTools) {
    auto* window = qobject_cast<ToolWindow*>(registry.Open(tool.id));
    ASSERT_NE(window, nullptr) << tool.caption;
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << tool.caption << " at " << Where(window->frameGeometry());
    // The client keeps its designed size; where the window is smaller, it scrolls.
    const QSize client = window->client()->size();
    EXPECT_EQ(client, window->client()->minimumSize()) << tool.caption;
    const auto* scroll = window->findChild<QScrollArea*>("clientScroll");
    if (client.width() > area.width() || client.height() > area.height()) {
      EXPECT_NE(scroll, nullptr) << tool.caption << " does not scroll";
    }
    if (scroll) ++scrolled;
    window->close();
  }
  // At least the section calculator (9060 x 8400 twips) does not fit.
  EXPECT_GE(scrolled, 1);

  // The print preview and the help viewer, through the program's own services.
  QtServices qt;
  QRect preview;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      preview = dialog->frameGeometry();
      dialog->reject();
    }
  });
  Report report(PrinterFont{"DejaVu Sans", 10});
  report.AtZone("AREA = 26.5");
  qt.PreviewReport(report);
  EXPECT_FALSE(preview.isEmpty()) << "no preview was shown";
  EXPECT_TRUE(area.contains(preview)) << "print preview at " << Where(preview);

  qt.ShowHelpIndex(kHelpFile);
  if (QWidget* viewer = qt.helpViewer(); viewer && viewer->isVisible()) {
    EXPECT_TRUE(area.contains(viewer->frameGeometry()))
        << "help viewer at " << Where(viewer->frameGeometry());
  }
  menu.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SmallScreen, EveryWindowStaysOnAScreenOf512By384AndScrollsWhatItCannotShow) {
  if (qEnvironmentVariableIsSet(kOnSmallScreen)) {
    CheckEveryWindowOnTheSmallScreen();
    return;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile config(dir.filePath("screen.json"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                   "logicalDpi": 96, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
  config.close();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kOnSmallScreen, "1");
  env.insert("QT_SCALE_FACTOR", "2");
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));  // the child's own settings
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_filter=SmallScreen.EveryWindowStaysOnAScreenOf512By384AndScrollsWhatItCannotShow"});
  ASSERT_TRUE(child.waitForStarted(30000));
  if (!child.waitForFinished(120000)) {
    child.kill();
    child.waitForFinished(30000);
    FAIL() << "the run on the small screen did not end";
  }
  const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
}  // namespace qrv
