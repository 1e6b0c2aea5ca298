// Windows on screens of other sizes: a small one, 1024 x 768 pixels shown at
// twice the size (QT_SCALE_FACTOR=2), which leaves 512 x 384 to lay windows
// out on, and a wide one. The screen is fixed when the program starts, so each
// test runs itself again on its screen.

#include <gtest/gtest.h>

#include <QAction>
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
#include "section_calc/section_calc_window.h"
#include "shapes/shape_browser_window.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

constexpr const char* kOnTestScreen = "QRV_TEST_ON_TEST_SCREEN";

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

// Runs the test `name` of this program again on a screen of `width` x
// `height` pixels shown at `scale` times the size; it fails when that run
// fails.
void RunOnScreen(int width, int height, int scale, const std::string& name) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile config(dir.filePath("screen.json"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1,
                   "height": %2, "logicalDpi": 96, "logicalDpiX": 96, "logicalDpiY": 96,
                   "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
  config.close();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kOnTestScreen, "1");
  env.insert("QT_SCALE_FACTOR", QString::number(scale));
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));  // the child's own settings
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromStdString("--gtest_filter=" + name)});
  ASSERT_TRUE(child.waitForStarted(30000));
  if (!child.waitForFinished(120000)) {
    child.kill();
    child.waitForFinished(30000);
    FAIL() << "the run on the test screen did not end";
  }
  const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// A window that belongs to `owner` lies beside it, right or left at its top
// with the gap of PlaceBeside: both on the screen, neither hiding the other.
void CheckBeside(const QWidget* window, const QWidget* owner, const char* name) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect w = window->frameGeometry(), o = owner->frameGeometry();
  const std::string where = std::string(name) + " at " + Where(w) + ", its owner at " + Where(o);
  EXPECT_TRUE(area.contains(w) && area.contains(o)) << where;
  EXPECT_FALSE(w.intersects(o)) << where;
  EXPECT_TRUE(w.left() == o.right() + 1 + 8 || o.left() == w.right() + 1 + 8) << where;
  EXPECT_EQ(w.top(), o.top()) << where;
}

// On a screen of 1280 x 1024 the calculator and its exact figures, and the
// browser and its selection, fit side by side, though not beside the centred
// windows as they open.
void CheckOwnWindowsBesideTheirOwner() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(1280, 1024)) << "the screen was not set up";
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  WindowRegistry registry(context);
  RegisterStandardWindows(registry);

  auto* calc = qobject_cast<SectionCalcWindow*>(registry.Open(ToolId::SectionCalc));
  ASSERT_NE(calc, nullptr);
  calc->findChild<QAction*>("exact")->trigger();
  ASSERT_NE(calc->exactWindow(), nullptr);
  EXPECT_TRUE(calc->exactWindow()->isVisible());
  CheckBeside(calc->exactWindow(), calc, "Exact Section Figures");

  auto* browser = qobject_cast<ShapeBrowserWindow*>(registry.Open(ToolId::ShapeBrowser));
  ASSERT_NE(browser, nullptr);
  browser->findChild<QAction*>("selectShapes")->trigger();
  ASSERT_NE(browser->selectionWindow(), nullptr);
  EXPECT_TRUE(browser->selectionWindow()->isVisible());
  CheckBeside(browser->selectionWindow(), browser, "Select Steel Shapes");
  registry.CloseAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SmallScreen, EveryWindowStaysOnAScreenOf512By384AndScrollsWhatItCannotShow) {
  if (qEnvironmentVariableIsSet(kOnTestScreen)) return CheckEveryWindowOnTheSmallScreen();
  RunOnScreen(1024, 768, 2,
              "SmallScreen.EveryWindowStaysOnAScreenOf512By384AndScrollsWhatItCannotShow");
}

TEST(OwnWindows, TheExactFiguresAndTheShapeSelectionOpenBesideTheirWindow) {
  if (qEnvironmentVariableIsSet(kOnTestScreen)) return CheckOwnWindowsBesideTheirOwner();
  RunOnScreen(1280, 1024, 1, "OwnWindows.TheExactFiguresAndTheShapeSelectionOpenBesideTheirWindow");
}

}  // namespace
}  // namespace qrv
