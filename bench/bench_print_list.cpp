// "Add to Print List" in the units conversion window, 10,000 times into one
// list, each press timed until the list is laid out and painted again. The
// reference is the same press while the list is short: the cost of the
// additions near the 10,000th is reported against those near the 100th
// (medians of a hundred each), with the total of all 10,000 and the time of
// "Clear Print List" on the full list. A second row presses 10,000 times
// before the events are processed, as when presses come faster than the
// screen is painted: the time until the list is laid out and painted once,
// per press, against one press into an empty list painted at once.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <vector>

#include "common/program_state.h"
#include "common/tool_context.h"
#include "reference/units_conversion_window.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

using namespace qrv::bench;

// The units conversion window, shown, with 12.5 to convert, and its print list.
struct UnitsWindow {
  UnitsWindow() {
    window.show();
    window.findChild<QLineEdit*>("Text1")->setText("12.5");
  }
  QApplication& app = App();  // made before the window
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::UnitsConversionWindow window{context};
  QListWidget* list = window.findChild<QListWidget*>("List3");
  QPushButton* add = window.findChild<QPushButton*>("Command3D1");
  QPushButton* clear = window.findChild<QPushButton*>("Command3D2");
};

void BM_PrintListAdditions(benchmark::State& state) {
  const int additions = static_cast<int>(state.range(0));
  UnitsWindow units;
  auto* list = units.list;
  auto* add = units.add;
  auto* clear = units.clear;
  units.window.findChild<QListWidget*>("List1")->setCurrentRow(1);
  units.window.findChild<QListWidget*>("List2")->setCurrentRow(3);
  PaintWatch painted{list->viewport()};
  painted.Settle();

  std::vector<double> seconds(additions);
  double clearSeconds = 0.0;
  for (auto _ : state) {
    double total = 0.0;
    for (int i = 0; i < additions; ++i) {
      painted.Mark();
      const auto start = std::chrono::steady_clock::now();
      add->click();
      painted.Settle();
      seconds[i] = SecondsSince(start);
      total += seconds[i];
    }
    state.SetIterationTime(total);
    if (list->count() != additions) state.SkipWithError("not every line reached the list");
    painted.Mark();
    const auto start = std::chrono::steady_clock::now();
    clear->click();
    painted.Settle();
    clearSeconds = SecondsSince(start);
  }
  const auto median = [&](int from, int to) {  // additions from … to, counted from 1
    return Median(std::vector<double>(seconds.begin() + (from - 1), seconds.begin() + to));
  };
  const double near100 = median(51, 150);
  const double nearLast = median(additions - 99, additions);
  state.counters["near100_ms"] = near100 * 1e3;
  state.counters["nearLast_ms"] = nearLast * 1e3;
  state.counters["ratio_last_to_100"] = nearLast / near100;
  state.counters["clear_ms"] = clearSeconds * 1e3;
}
BENCHMARK(BM_PrintListAdditions)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PrintListAdditionsPaintedOnce(benchmark::State& state) {
  const int additions = static_cast<int>(state.range(0));
  UnitsWindow units;
  auto* list = units.list;
  auto* add = units.add;
  auto* clear = units.clear;
  PaintWatch painted{list->viewport()};
  painted.Settle();
  std::vector<double> single, perPress;
  for (auto _ : state) {
    painted.Mark();
    auto start = std::chrono::steady_clock::now();
    add->click();
    painted.Settle();
    single.push_back(SecondsSince(start));
    state.PauseTiming();
    clear->click();
    painted.Mark();
    painted.Settle();
    state.ResumeTiming();
    painted.Mark();
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < additions; ++i) add->click();
    painted.Settle();
    const double all = SecondsSince(start);
    state.SetIterationTime(all);
    perPress.push_back(all / additions);
    if (list->count() != additions) state.SkipWithError("not every line reached the list");
    state.PauseTiming();
    clear->click();
    painted.Mark();
    painted.Settle();
    state.ResumeTiming();
  }
  state.counters["one_press_ms"] = Median(single) * 1e3;
  state.counters["per_press_ms"] = Median(perPress) * 1e3;
  state.counters["ratio_per_press_to_one_press"] = Median(perPress) / Median(single);
}
BENCHMARK(BM_PrintListAdditionsPaintedOnce)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
