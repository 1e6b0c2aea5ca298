// Loading a steel shape file of 3,000 and of 32,000 shapes: the browser's load
// (reading every field and filling its four lists), against two references
// measured in the same run: reading the file's bytes alone and a plain
// line-by-line parse; and the same load through the window's family button,
// timed from the press until its lists are laid out and painted, against the
// browser's load alone measured alternately in the same benchmark (medians).
// And a keystroke in Select Steel Shapes over 2,091 published shapes, until
// its table is painted, against a bare QListView filled with as many rows.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_state.h"
#include "common/tool_context.h"
#include "shapes/published_properties.h"
#include "shapes/published_selection_window.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_browser_window.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

// Writes "I.CSV" with `shapes` shapes - four fifths W, the rest shared by M,
// S and HP - into a temporary folder of its own; returns the folder.
std::string WriteShapeFile(long shapes) {
  const auto path =
      std::filesystem::temp_directory_path() / ("qrv_bench_shapes_" + std::to_string(shapes));
  std::filesystem::create_directories(path);
  std::ofstream file(path / "I.CSV");
  const long w = shapes * 4 / 5;
  const long counts[] = {w, (shapes - w) / 3, (shapes - w) / 3,
                         shapes - w - 2 * ((shapes - w) / 3)};
  for (int k = 0; k < 4; ++k) {
    file << counts[k];
    if (k == 0) file << ",AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy";
    file << "\n";
    for (long i = 0; i < counts[k]; ++i) {
      file << "\"W" << 8 + i % 36 << "X" << 10 + i << "\",10.3,17.7,.300,6.00,.425,1.50,510,"
           << "57.6,7.04,15.3,5.12,1.22,66.5,8.06\n";
    }
  }
  return path.string() + "/";
}

long WShapes(long shapes) { return shapes * 4 / 5; }

void BM_LoadIShapes(benchmark::State& state) {
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ShapeBrowser browser(services, program, WriteShapeFile(state.range(0)));
  browser.Load();
  for (auto _ : state) {
    browser.LoadIShapes();
    benchmark::DoNotOptimize(browser.list(1).count());
  }
  if (browser.list(1).count() != WShapes(state.range(0)) + 1)
    state.SkipWithError("the file did not load");
}
BENCHMARK(BM_LoadIShapes)->Arg(3000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The file's bytes read into memory in one read, nothing parsed.
std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Reference: the file's bytes read into memory, nothing parsed.
void BM_ReadBytesOnly(benchmark::State& state) {
  const std::string name = WriteShapeFile(state.range(0)) + "I.CSV";
  for (auto _ : state) benchmark::DoNotOptimize(FileBytes(name).data());
}
BENCHMARK(BM_ReadBytesOnly)->Arg(3000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Reference: a minimal parse, the file read at once, each line split at its
// commas in place and the numbers converted with std::from_chars.
void BM_PlainLineParse(benchmark::State& state) {
  const std::string name = WriteShapeFile(state.range(0)) + "I.CSV";
  for (auto _ : state) {
    const std::string bytes = FileBytes(name);
    std::vector<std::string> designations;
    std::vector<float> values;
    std::string_view rest(bytes);
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      bool first = true;
      while (true) {
        const std::size_t comma = std::min(line.find(','), line.size());
        const std::string_view field = line.substr(0, comma);
        float value = 0.0f;
        if (first || field.empty() || field[0] == '"' || std::isalpha(field[0])) {
          designations.emplace_back(field);
        } else {
          std::from_chars(field.data(), field.data() + field.size(), value);
          values.push_back(value);
        }
        first = false;
        if (comma == line.size()) break;
        line.remove_prefix(comma + 1);
      }
    }
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_PlainLineParse)->Arg(3000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The same load through the window: from the press of the family button until
// its four lists are laid out and painted, the lists emptied (untimed) before
// each press. Each iteration also times the browser's load alone, the
// reference: ratio = press to painted lists ÷ load alone (medians).
void BM_PressToPaintedLists(benchmark::State& state) {
  qrv::bench::App();
  const std::string folder = WriteShapeFile(state.range(0));
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::ShapeBrowserWindow window(context);
  window.model().SetDataFolder(folder);
  window.show();
  auto* shapes = window.findChild<QToolButton*>("FamilyW");
  auto* pipes = window.findChild<QToolButton*>("FamilyP");  // no file: empties the lists
  qrv::bench::PaintWatch lists{window.findChild<QListWidget*>("List1")->viewport(),
                               window.findChild<QListWidget*>("List2")->viewport(),
                               window.findChild<QListWidget*>("List3")->viewport(),
                               window.findChild<QListWidget*>("List4")->viewport()};
  qrv::ShapeBrowser alone(services, program, folder);
  alone.Load();
  std::vector<double> windowSeconds, aloneSeconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    alone.LoadIShapes();
    aloneSeconds.push_back(qrv::bench::SecondsSince(start));
    lists.Mark();
    start = std::chrono::steady_clock::now();
    shapes->click();
    lists.Settle();
    windowSeconds.push_back(qrv::bench::SecondsSince(start));
    state.SetIterationTime(windowSeconds.back());
    pipes->click();
    lists.Mark();
    lists.Settle();
  }
  shapes->click();
  if (window.findChild<QListWidget*>("List1")->count() != WShapes(state.range(0)) + 1) {
    state.SkipWithError("the file did not load");
  }
  const double windowMedian = qrv::bench::Median(windowSeconds);
  const double aloneMedian = qrv::bench::Median(aloneSeconds);
  state.counters["window_ms"] = windowMedian * 1e3;
  state.counters["load_alone_ms"] = aloneMedian * 1e3;
  state.counters["ratio"] = windowMedian / aloneMedian;
}
BENCHMARK(BM_PressToPaintedLists)
    ->Arg(3000)
    ->Arg(32000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 2,091 invented W shapes with a weight, an area and a Zx each, written as
// PROPERTIES.CSV into a folder of their own.
std::string WritePublishedShapes() {
  const auto path = std::filesystem::temp_directory_path() / "qrv_bench_published";
  std::filesystem::create_directories(path);
  qrv::PublishedTable table;
  table.usNames = table.metricNames = {"W", "A", "Zx"};
  for (int i = 0; i < 2091; ++i) {
    const std::string w = std::to_string(10 + i % 400), zx = std::to_string(5 + (i * 7) % 900);
    table.shapes.push_back(
        {"W", "WB" + std::to_string(i), "WM" + std::to_string(i), {w, "1.0", zx}, {w, "645", zx}});
  }
  std::ofstream(path / "PROPERTIES.CSV") << qrv::PublishedTableText(table);
  return path.string() + "/";
}

// A keystroke in a requirement box (Zx at least 450, then 45: about half the
// rows come and go) until the results table is painted; the reference, timed
// alternately: a bare QListView given 2,091 rows until painted. Ratio of the
// medians.
void BM_SelectionKeystrokeToPaintedTable(benchmark::State& state) {
  qrv::bench::App();
  const std::string folder = WritePublishedShapes();
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::PublishedSelectionWindow window(context, folder, nullptr);
  window.model().ChooseProperty(0, 2);
  window.Render();
  window.show();
  auto* minimum = window.findChild<QLineEdit*>("Minimum1");
  auto* table = window.findChild<QTableView*>("Results");
  QListView bare;
  QStringListModel rows;
  bare.setUniformItemSizes(true);
  bare.setModel(&rows);
  bare.resize(table->size());
  bare.show();
  QStringList texts;
  for (int i = 0; i < 2091; ++i) texts.push_back(QString("WB%1   W = %2").arg(i).arg(10 + i % 400));
  qrv::bench::PaintWatch painted{table->viewport()}, listPainted{bare.viewport()};
  std::vector<double> keystroke, reference;
  bool high = false;
  for (auto _ : state) {
    high = !high;
    painted.Mark();
    auto start = std::chrono::steady_clock::now();
    minimum->setText(high ? "450" : "45");
    emit minimum->textEdited(minimum->text());
    painted.Settle();
    keystroke.push_back(qrv::bench::SecondsSince(start));
    state.SetIterationTime(keystroke.back());

    rows.setStringList({});
    listPainted.Mark();
    listPainted.Settle();
    listPainted.Mark();
    start = std::chrono::steady_clock::now();
    rows.setStringList(texts);
    listPainted.Settle();
    reference.push_back(qrv::bench::SecondsSince(start));
  }
  state.counters["rows"] = table->model()->rowCount();
  state.counters["keystroke_ms"] = qrv::bench::Median(keystroke) * 1e3;
  state.counters["list_fill_ms"] = qrv::bench::Median(reference) * 1e3;
  state.counters["ratio"] = qrv::bench::Median(keystroke) / qrv::bench::Median(reference);
}
BENCHMARK(BM_SelectionKeystrokeToPaintedTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
