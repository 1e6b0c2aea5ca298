// What the user waits for on screen, each against its floor in the same run
// (ratio = the program's ÷ the floor's, medians):
// - ProgramStart: the program from its start to the main menu's first paint
//   (start_menu, the steps of quorvane's main()), as a whole process, against
//   a Qt program showing a bare window until its first paint;
// - ToolWindowOpen: a main menu button pressed until its tool window has been
//   painted, against a bare window with as many widgets (plain labels) shown
//   until painted;
// - Keystroke: a key typed into a box until the window shows its effect: the
//   units conversion's value box and result against a bare QLineEdit whose
//   text a QLabel shows; the help search box and its results against a bare
//   QLineEdit and a QListView given the same rows;
// - BrowserPress: a family button of the shape browser until its four lists
//   are painted, against the browser's load of the same file alone followed
//   by four bare QListViews given the same rows, in bare panels given the
//   same captions;
// - KeystrokeSelection: a key typed into a requirement box of Select Steel
//   Shapes over the whole published database until its table is painted,
//   against a bare QLineEdit and a QListView given the same rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/help_search.h"
#include "common/program_state.h"
#include "common/qt/help_viewer.h"
#include "common/tool_catalog.h"
#include "common/tool_context.h"
#include "process_timing.h"
#include "reference/units_conversion_window.h"
#include "shapes/published_selection_window.h"
#include "shapes/shape_browser_window.h"
#include "shapes/shape_import.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/published_database.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

using qrv::bench::Median;
using qrv::bench::PaintWatch;
using qrv::bench::SecondsSince;
using Clock = std::chrono::steady_clock;

void Ratio(benchmark::State& state, const std::vector<double>& program,
           const std::vector<double>& floor, const char* programName, const char* floorName) {
  state.counters[std::string(programName) + "_ms"] = Median(program) * 1e3;
  state.counters[std::string(floorName) + "_ms"] = Median(floor) * 1e3;
  state.counters["ratio"] = Median(program) / Median(floor);
}

void BM_ProgramStart(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<double> menu, bare;
  for (auto _ : state) {
    const auto m = qrv::bench::RunProcess({QRV_START_MENU});
    const auto b = qrv::bench::RunProcess({QRV_START_MENU, "--bare"});
    if (!m || !b) {
      state.SkipWithError("a process failed");
      return;
    }
    menu.push_back(*m);
    bare.push_back(*b);
    state.SetIterationTime(*m);
  }
  Ratio(state, menu, bare, "main_menu", "bare_window");
}
BENCHMARK(BM_ProgramStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Seconds from showing a bare window of `widgets` labels to its first paint.
double BareWindowSeconds(QSize size, int widgets) {
  const auto start = Clock::now();
  QWidget window;
  window.resize(size);
  for (int i = 0; i < widgets; ++i) {
    auto* label = new QLabel(QString("Label %1").arg(i), &window);
    label->move(8 + 90 * (i % 8), 8 + 20 * (i / 8 % 40));
  }
  PaintWatch painted{&window};
  window.show();
  painted.Settle();
  return SecondsSince(start);
}

void ToolWindowOpen(benchmark::State& state, int button) {
  qrv::bench::App();
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  std::vector<double> tool, bare;
  for (auto _ : state) {
    qrv::WindowRegistry registry(context);
    qrv::RegisterStandardWindows(registry);
    qrv::MainMenuWindow menu(context, registry);
    PaintWatch menuPainted{&menu};
    menu.show();
    menuPainted.Settle();
    auto* press = menu.findChild<QPushButton*>(QString("Command3D%1").arg(button + 1));
    const QWidgetList before = QApplication::topLevelWidgets();
    const auto start = Clock::now();
    press->click();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !before.contains(w)) window = w;
    }
    if (!window) {
      state.SkipWithError("no window opened");
      return;
    }
    PaintWatch painted{window};
    painted.Settle();
    tool.push_back(SecondsSince(start));
    state.SetIterationTime(tool.back());
    const QSize size = window->size();
    const int widgets = static_cast<int>(window->findChildren<QWidget*>().size());
    window->close();
    QApplication::processEvents();
    bare.push_back(BareWindowSeconds(size, widgets));
    state.counters["widgets"] = widgets;
  }
  Ratio(state, tool, bare, "tool_window", "bare_window");
}

// Types `key` (with its text) into `box`.
void Key(QWidget* box, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
}

// Seconds from each keystroke to the window repainted (the box, and `shown`
// when it changes), typing `typed` and Backspace in turn; the same for the floor.
std::vector<double> Keystrokes(benchmark::State& state, const QString& typed, QWidget* box,
                               QWidget* shown, std::vector<double>& floor, QWidget* floorBox,
                               QWidget* floorShown) {
  PaintWatch painted{box, shown}, floorPainted{floorBox, floorShown};
  std::vector<double> seconds;
  bool type = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      QWidget* target = side == 0 ? box : floorBox;
      PaintWatch& watch = side == 0 ? painted : floorPainted;
      QApplication::processEvents();
      watch.Mark();
      const auto start = Clock::now();
      if (type) {
        Key(target, typed[0].toUpper().unicode(), typed);
      } else {
        Key(target, Qt::Key_Backspace, "");
      }
      watch.SettleAfter(target);
      (side == 0 ? seconds : floor).push_back(SecondsSince(start));
    }
    state.SetIterationTime(seconds.back());
    type = !type;
  }
  return seconds;
}

void BM_KeystrokeUnits(benchmark::State& state) {
  qrv::bench::App();
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::UnitsConversionWindow window(context);
  window.show();
  auto* value = window.findChild<QLineEdit*>("Text1");
  auto* result = window.findChild<QLabel*>("Label5");
  value->setFocus();
  value->setText("12");
  QWidget bare;
  auto* box = new QLineEdit(&bare);
  auto* label = new QLabel(&bare);
  label->move(0, 40);
  label->resize(200, 20);
  QObject::connect(box, &QLineEdit::textChanged, label, &QLabel::setText);
  bare.show();
  box->setText("12");
  std::vector<double> floor;
  const std::vector<double> seconds = Keystrokes(state, "1", value, result, floor, box, label);
  if (result->text().isEmpty()) state.SkipWithError("no result shown");
  Ratio(state, seconds, floor, "units_window", "line_edit_label");
}
BENCHMARK(BM_KeystrokeUnits)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_KeystrokeHelpSearch(benchmark::State& state) {
  qrv::bench::App();
  qrv::HelpViewer viewer;
  viewer.resize(900, 700);
  viewer.show();
  viewer.findChild<QTabWidget*>()->setCurrentIndex(1);  // the search tab
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  box->setFocus();
  auto* results = viewer.findChild<QListWidget*>("helpSearchResults");
  // The floor lists the rows the viewer lists for the same text.
  QWidget bare;
  bare.resize(results->size() + QSize(0, 40));
  auto* floorBox = new QLineEdit(&bare);
  auto* list = new QListView(&bare);
  list->move(0, 40);
  list->resize(results->size());
  auto* rows = new QStringListModel(&bare);
  list->setModel(rows);
  QObject::connect(floorBox, &QLineEdit::textChanged, rows, [&](const QString&) {
    QStringList texts;
    for (int i = 0; i < results->count(); ++i) texts << results->item(i)->text();
    rows->setStringList(texts);
  });
  bare.show();
  // Typed in turn: "bar s" and "bar ", each keystroke changing the hits.
  box->setText("bar ");
  floorBox->setText("bar ");
  std::vector<double> floor;
  const std::vector<double> seconds =
      Keystrokes(state, "s", box, results->viewport(), floor, floorBox, list->viewport());
  if (results->count() == 0) state.SkipWithError("the search found nothing");
  state.counters["rows"] = results->count();
  Ratio(state, seconds, floor, "help_viewer", "line_edit_list_view");
}
BENCHMARK(BM_KeystrokeHelpSearch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BrowserPress(benchmark::State& state) {
  qrv::bench::App();
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::ShapeBrowserWindow window(context);
  window.model().SetDataFolder(QRV_SAMPLE_FOLDER);
  window.show();
  auto* shapes = window.findChild<QToolButton*>("FamilyW");
  auto* channels = window.findChild<QToolButton*>("FamilyC");
  std::vector<QListWidget*> lists;
  for (int k = 1; k <= 4; ++k)
    lists.push_back(window.findChild<QListWidget*>(QString("List%1").arg(k)));
  PaintWatch painted{lists[0]->viewport(), lists[1]->viewport(), lists[2]->viewport(),
                     lists[3]->viewport()};
  // The floor: four bare list views given the rows the browser lists.
  QWidget bare;
  bare.resize(window.size());
  std::vector<QListView*> views;
  std::vector<QStringListModel*> models;
  std::vector<QGroupBox*> frames;
  for (int k = 0; k < 4; ++k) {
    auto* frame = new QGroupBox(&bare);
    frame->setGeometry(lists[k]->parentWidget()->geometry());
    frames.push_back(frame);
    auto* view = new QListView(frame);
    view->setGeometry(lists[k]->geometry());
    auto* model = new QStringListModel(&bare);
    view->setModel(model);
    views.push_back(view);
    models.push_back(model);
  }
  PaintWatch floorPainted{views[0]->viewport(), views[1]->viewport(), views[2]->viewport(),
                          views[3]->viewport()};
  bare.show();
  // The browser's own load of the same family, timed alone.
  qrv::ShapeBrowser alone(services, program, QRV_SAMPLE_FOLDER);
  alone.Load();
  std::vector<double> browser, floor, load;
  bool wide = true;
  for (auto _ : state) {
    auto start = Clock::now();
    alone.PressFamily(wide ? 0 : 1);
    load.push_back(SecondsSince(start));
    QToolButton* family = wide ? shapes : channels;
    QApplication::processEvents();
    painted.Mark();
    start = Clock::now();
    family->click();
    painted.Settle();
    browser.push_back(SecondsSince(start));
    state.SetIterationTime(browser.back());
    std::vector<QStringList> texts(4);
    QStringList captions;
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < lists[k]->count(); ++i) texts[k] << lists[k]->item(i)->text();
      captions << static_cast<QGroupBox*>(lists[k]->parentWidget())->title();
    }
    QApplication::processEvents();
    floorPainted.Mark();
    start = Clock::now();
    for (int k = 0; k < 4; ++k) {
      frames[k]->setTitle(captions[k]);
      models[k]->setStringList(texts[k]);
    }
    floorPainted.Settle();
    floor.push_back(load.back() + SecondsSince(start));
    wide = !wide;
  }
  if (lists[0]->count() < 2) state.SkipWithError("the family did not load");
  state.counters["load_alone_ms"] = Median(load) * 1e3;
  Ratio(state, browser, floor, "browser", "load_and_list_views");
}
BENCHMARK(BM_BrowserPress)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

// The rows of a table model as a list view shows them: the cells of a row
// joined by three spaces.
QStringList RowTexts(const QAbstractItemModel& model) {
  QStringList texts;
  for (int r = 0; r < model.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
    texts << cells.join("   ");
  }
  return texts;
}

// Select Steel Shapes over the published database imported into a
// temporary folder (all 2,091 shapes): the HSS (516 shapes) with Zx at least
// 1 and at least 10 in turn (the box holding "1", "0" typed and Backspace
// in turn), so that a third of the rows come and go at every key. The
// floor: a bare QLineEdit and a QListView given the rows the window shows
// for the same text.
void BM_KeystrokeSelection(benchmark::State& state) {
  const std::string database = qrv::test::PublishedDatabasePath();
  if (database.empty()) {
    state.SkipWithError("the published shapes database is absent; set QRV_PUBLISHED_DATABASE");
    return;
  }
  const auto path = std::filesystem::temp_directory_path() / "qrv_bench_selection";
  std::filesystem::remove_all(path);
  const std::string folder = path.string() + "/";
  if (!qrv::ImportShapeDatabase(database, folder, true).ok()) {
    state.SkipWithError("the published database did not import");
    return;
  }
  qrv::bench::App();
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::PublishedSelectionWindow window(context, folder, nullptr);
  const qrv::PublishedGroup* hss = qrv::FindPublishedGroup("HSS");
  window.model().ChooseGroup(static_cast<int>(hss - qrv::PublishedGroups().data()));
  const std::vector<std::string> names = window.model().PropertyChoices();
  const auto zx = std::find(names.begin(), names.end(), "Zx (in³)");
  window.model().ChooseProperty(0, static_cast<int>(zx - names.begin()));
  window.Render();
  window.resize(800, 700);
  window.show();
  auto* box = window.findChild<QLineEdit*>("Minimum1");
  auto* table = window.findChild<QTableView*>("Results");
  box->setFocus();
  // The rows shown at "10" and at "1", for the floor.
  std::map<QString, QStringList> shown;
  for (const char* text : {"10", "1"}) {
    box->setText(text);
    emit box->textEdited(box->text());
    shown[text] = RowTexts(*table->model());
  }
  QWidget bare;
  bare.resize(window.size());
  auto* floorBox = new QLineEdit(&bare);
  auto* list = new QListView(&bare);
  list->setGeometry(table->geometry());
  list->setUniformItemSizes(true);  // one line a row, as the table's
  auto* rows = new QStringListModel(&bare);
  list->setModel(rows);
  QObject::connect(floorBox, &QLineEdit::textChanged, rows,
                   [&](const QString& text) { rows->setStringList(shown[text]); });
  bare.show();
  floorBox->setText("1");
  std::vector<double> floor;
  const std::vector<double> seconds =
      Keystrokes(state, "0", box, table->viewport(), floor, floorBox, list->viewport());
  if (shown["1"].size() == shown["10"].size()) state.SkipWithError("the key changed no row");
  state.counters["shapes"] =
      static_cast<double>(qrv::ReadPublishedTable(folder).table.shapes.size());
  state.counters["rows_at_1"] = static_cast<double>(shown["1"].size());
  state.counters["rows_at_10"] = static_cast<double>(shown["10"].size());
  Ratio(state, seconds, floor, "selection_window", "line_edit_list_view");
  window.close();
  std::filesystem::remove_all(path);
}
BENCHMARK(BM_KeystrokeSelection)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

const bool registered = [] {
  for (int b = 0; b < qrv::kToolCount; ++b) {
    std::string name(qrv::kTools[b].buttonCaption);
    for (char& c : name) {
      if (c == ' ' || c == '/') c = '_';
    }
    benchmark::RegisterBenchmark(("ToolWindowOpen/" + name).c_str(),
                                 [b](benchmark::State& state) { ToolWindowOpen(state, b); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  }
  return true;
}();

}  // namespace
