// The exact figures of an outline against the calculator's RUN with the fast
// scan (the one the calculator uses) at N = 500 and N = 1,000,000, on the same
// outline in the same run: exact_us is one ComputeExactSection, scan_ms one
// RUN, ratio = scan time ÷ exact time. The FollowAfterEachLine rows time what
// the exact figures window does after each line the user adds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/program_state.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_exact.h"
#include "section_calc/section_exact_view.h"
#include "section_outlines.h"
#include "support/recording_services.h"

namespace {

using qrv::bench::LoadOutline;
using qrv::bench::Outline;
using qrv::bench::Ring;

using qrv::SectionCalc;

const std::vector<Outline>& Outlines() {
  static const std::vector<Outline> outlines = {
      {"rectangle/4", {{1, 3}, {9, 3}, {9, 7}, {1, 7}}},
      {"polygon/100", Ring(100, 4.5, 4.5)},
      {"star/100", Ring(100, 4.5, 2.5)},
  };
  return outlines;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ExactAgainstScan(benchmark::State& state, const Outline& outline, long n) {
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  SectionCalc calc(services, programState);
  LoadOutline(calc, outline, n);
  const std::vector<qrv::Line> lines = qrv::ToLines(&calc.line(1), calc.lineCount());
  // Exact figures are cheap: time many per scan so the clock resolves them.
  constexpr int kExactPerScan = 200;
  double exactSeconds = 0.0, scanSeconds = 0.0;
  qrv::ExactSection section;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kExactPerScan; ++i) {
      section = qrv::ComputeExactSection(lines);
      benchmark::DoNotOptimize(section);
    }
    const double exact = Since(start) / kExactPerScan;
    exactSeconds += exact;
    state.SetIterationTime(exact);
    start = std::chrono::steady_clock::now();
    static_cast<void>(calc.Run());
    scanSeconds += Since(start);
  }
  if (section.status != qrv::ExactStatus::Closed || !services.messages.empty() ||
      calc.resultsList().count() != 16) {
    state.SkipWithError("the figures were not found");
  } else if (std::fabs(calc.results().area - section.area) > 0.05 * section.area) {
    state.SkipWithError("the scan and the exact area disagree");
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["exact_us"] = exactSeconds / runs * 1e6;
  state.counters["scan_ms"] = scanSeconds / runs * 1e3;
  state.counters["ratio"] = scanSeconds / exactSeconds;
}

// The window's work as the user adds the lines one by one: after each line,
// the exact figures of the lines so far and the rows (follow_us, per line),
// beside the calculator's own work on the line (enter_us, per line), against
// one RUN at N = 500.
void FollowAfterEachLine(benchmark::State& state, const Outline& outline) {
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  SectionCalc full(services, programState);
  LoadOutline(full, outline, 500);
  double followSeconds = 0.0, enterSeconds = 0.0, scanSeconds = 0.0;
  for (auto _ : state) {
    SectionCalc calc(services, programState);
    calc.Load();
    qrv::SectionExactView view;
    double follow = 0.0;
    for (int i = 1; i <= full.lineCount(); ++i) {
      const qrv::OutlineLine& l = full.line(i);
      calc.ChangeX1Text(qrv::FormatGeneral(l.X1));
      calc.ChangeY1Text(qrv::FormatGeneral(l.Y1));
      calc.ChangeX2Text(qrv::FormatGeneral(l.X2));
      calc.ChangeY2Text(qrv::FormatGeneral(l.Y2));
      auto start = std::chrono::steady_clock::now();
      static_cast<void>(calc.Enter());
      enterSeconds += Since(start);
      start = std::chrono::steady_clock::now();
      view.Follow(calc);
      follow += Since(start);
    }
    followSeconds += follow;
    state.SetIterationTime(follow / full.lineCount());
    const auto start = std::chrono::steady_clock::now();
    static_cast<void>(full.Run());
    scanSeconds += Since(start);
    if (view.section().status != qrv::ExactStatus::Closed)
      state.SkipWithError("the outline did not close");
  }
  const double perLine = static_cast<double>(state.iterations()) * full.lineCount();
  state.counters["follow_us"] = followSeconds / perLine * 1e6;
  state.counters["enter_us"] = enterSeconds / perLine * 1e6;
  state.counters["scan500_ms"] = scanSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio"] = scanSeconds / (followSeconds / full.lineCount());
}

const bool registered = [] {
  for (const Outline& outline : Outlines()) {
    for (long n : {500L, 1000000L}) {
      const std::string name =
          std::string("ExactAgainstScan/") + outline.name + "/N:" + std::to_string(n);
      benchmark::RegisterBenchmark(
          name.c_str(),
          [&outline, n](benchmark::State& state) { ExactAgainstScan(state, outline, n); })
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(n <= 500 ? 50 : 1);
    }
    const std::string name = std::string("FollowAfterEachLine/") + outline.name;
    benchmark::RegisterBenchmark(
        name.c_str(), [&outline](benchmark::State& state) { FollowAfterEachLine(state, outline); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(20);
  }
  return true;
}();

}  // namespace
