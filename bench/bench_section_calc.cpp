// The section calculator's RUN (both scans, the properties and the hatching
// display list) with the straightforward scan - a crossing test of every line
// and an exchange sort on every scan line - and with the scan that visits
// only the lines crossing each scan line, the latter on one core (every step
// in turn, SetRunThreads(1)) and on all cores (the scans shared among them,
// the sums across beside the scan down). Each row runs all three on the same
// outline and N, checks that results list and drawing are identical, and
// reports the median times: ratio = straightforward ÷ one core,
// cores_speedup = one core ÷ all cores (cores = the processors of the
// process's CPU affinity); the row's own time is the all-cores run's.
// paint_ms is the time to paint the drawing (outline, hatching and axes) on
// the drawing area's 217 x 217 pixels. SectionScans rows time the two scans alone, and
// BM_ParallelArithmeticReference/cores:n gives the speedup n of this machine's
// cores allow at best, and why it falls short when it does.
#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/platform/cpu_count.h"
#include "common/program_state.h"
#include "common/qt/drawing_area.h"
#include "common/services.h"
#include "core_counts.h"
#include "section_calc/section_calc.h"
#include "section_outlines.h"
#include "support/recording_services.h"

namespace {

using qrv::bench::LoadOutline;
using qrv::bench::Outline;
using qrv::bench::Ring;

using qrv::SectionCalc;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

const std::vector<Outline>& Outlines() {
  static const std::vector<Outline> outlines = {
      {"rectangle/4", {{1, 3}, {9, 3}, {9, 7}, {1, 7}}},
      {"polygon/40", Ring(40, 4.5, 4.5)},
      {"star/40", Ring(40, 4.5, 2.5)},
      {"polygon/100", Ring(100, 4.5, 4.5)},
      {"star/100", Ring(100, 4.5, 2.5)},
  };
  return outlines;
}

double Seconds(SectionCalc& calc) {
  const auto start = std::chrono::steady_clock::now();
  static_cast<void>(calc.Run());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SectionRun(benchmark::State& state, const Outline& outline, long n) {
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  SectionCalc straightforward(services, programState, qrv::ScanByTestingEveryLine);
  SectionCalc oneCore(services, programState);
  SectionCalc allCores(services, programState);
  straightforward.SetRunThreads(1);
  oneCore.SetRunThreads(1);
  LoadOutline(straightforward, outline, n);
  LoadOutline(oneCore, outline, n);
  LoadOutline(allCores, outline, n);
  std::vector<double> straightforwardSeconds, oneCoreSeconds, allCoresSeconds, paintSeconds;
  QImage area(217, 217, QImage::Format_RGB32);
  for (auto _ : state) {
    straightforwardSeconds.push_back(Seconds(straightforward));
    oneCoreSeconds.push_back(Seconds(oneCore));
    allCoresSeconds.push_back(Seconds(allCores));
    state.SetIterationTime(allCoresSeconds.back());
    const auto start = std::chrono::steady_clock::now();
    qrv::PaintDrawing(allCores.drawing(), area);
    paintSeconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (!services.messages.empty() || allCores.resultsList().count() != 16) {
    state.SkipWithError("the run did not complete");
  } else if (straightforward.resultsList() != allCores.resultsList() ||
             oneCore.resultsList() != allCores.resultsList() ||
             straightforward.drawing().items() != allCores.drawing().items() ||
             oneCore.drawing().items() != allCores.drawing().items()) {
    state.SkipWithError("the scans differ");
  }
  const double straightforwardMedian = Median(straightforwardSeconds);
  const double oneCoreMedian = Median(oneCoreSeconds);
  const double allCoresMedian = Median(allCoresSeconds);
  state.counters["straightforward_ms"] = straightforwardMedian * 1e3;
  state.counters["one_core_ms"] = oneCoreMedian * 1e3;
  state.counters["all_cores_ms"] = allCoresMedian * 1e3;
  state.counters["paint_ms"] = Median(paintSeconds) * 1e3;
  state.counters["ratio"] = straightforwardMedian / oneCoreMedian;
  state.counters["cores_speedup"] = oneCoreMedian / allCoresMedian;
  state.counters["cores"] = qrv::UsableCpuCount();
}

// The outline's closed chain, prepared for scanning.
std::vector<qrv::PreparedLine> Prepared(const Outline& outline) {
  std::vector<qrv::OutlineLine> lines;
  const std::size_t count = outline.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const qrv::bench::Point& a = outline.points[i];
    const qrv::bench::Point& b = outline.points[(i + 1) % count];
    lines.push_back({static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                     static_cast<float>(b.y)});
  }
  return qrv::PrepareLines(lines.data(), static_cast<int>(lines.size()));
}

// The two scans of a RUN alone (across and down, on the RUN's grid), on one
// core and on all cores, checked to give the same output: the part of the
// RUN that runs in parallel, without the sums that must run in row order.
void SectionScans(benchmark::State& state, const Outline& outline, long n) {
  const std::vector<qrv::PreparedLine> prepared = Prepared(outline);
  const qrv::ScanGrid allCores = SectionCalc::RunGrid(10.0f, static_cast<float>(n));
  qrv::ScanGrid oneCore = allCores;
  oneCore.threads = 1;
  const auto scans = [&](const qrv::ScanGrid& grid) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<qrv::ScanOutput> out;
    out.push_back(qrv::ScanActiveLines(qrv::ScanDirection::Horizontal, prepared, grid));
    out.push_back(qrv::ScanActiveLines(qrv::ScanDirection::Vertical, prepared, grid));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::pair(std::move(out), seconds);
  };
  std::vector<double> oneCoreSeconds, allCoresSeconds;
  bool same = true;
  for (auto _ : state) {
    const auto [one, oneSeconds] = scans(oneCore);
    const auto [all, allSeconds] = scans(allCores);
    same = same && one == all;
    oneCoreSeconds.push_back(oneSeconds);
    allCoresSeconds.push_back(allSeconds);
    state.SetIterationTime(allSeconds);
  }
  if (!same) state.SkipWithError("the scans differ");
  state.counters["one_core_ms"] = Median(oneCoreSeconds) * 1e3;
  state.counters["all_cores_ms"] = Median(allCoresSeconds) * 1e3;
  state.counters["cores_speedup"] = Median(oneCoreSeconds) / Median(allCoresSeconds);
  state.counters["cores"] = qrv::UsableCpuCount();
}

// The reference for cores_speedup on the first `cores` processors of the
// affinity: what they give to perfectly parallel work, with cpu_share,
// step_ns_one and step_ns_all to tell why it falls short (core_counts.h).
void ParallelArithmeticReference(benchmark::State& state, unsigned cores) {
  const qrv::bench::FirstCpus cpus(cores);
  qrv::bench::ReferenceRounds reference(cores);
  for (auto _ : state) state.SetIterationTime(reference.Run());
  benchmark::DoNotOptimize(reference.sum());
  state.counters["one_core_ms"] = reference.OneSeconds() * 1e3;
  state.counters["all_cores_ms"] = reference.AllSeconds() * 1e3;
  state.counters["cores_speedup"] = reference.Speedup();
  state.counters["speedup_per_core"] = reference.Speedup() / cores;
  state.counters["cpu_share"] = reference.CpuShare();
  state.counters["step_ns_one"] = reference.StepNsOne();
  state.counters["step_ns_all"] = reference.StepNsAll();
  state.counters["cores"] = qrv::UsableCpuCount();
}

const bool registered = [] {
  for (unsigned cores : qrv::bench::CoreCounts()) {
    benchmark::RegisterBenchmark(
        ("BM_ParallelArithmeticReference/cores:" + std::to_string(cores)).c_str(),
        [cores](benchmark::State& state) { ParallelArithmeticReference(state, cores); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  for (const Outline& outline : Outlines()) {
    for (long n : {500L, 100000L, 1000000L}) {
      const std::string name =
          std::string("SectionRun/") + outline.name + "/N:" + std::to_string(n);
      benchmark::RegisterBenchmark(
          name.c_str(), [&outline, n](benchmark::State& state) { SectionRun(state, outline, n); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(n <= 500      ? 200
                       : n <= 100000 ? 5
                                     : 3);
    }
  }
  for (const Outline& outline : Outlines()) {
    const std::string name = std::string("SectionScans/") + outline.name + "/N:1000000";
    benchmark::RegisterBenchmark(
        name.c_str(),
        [&outline](benchmark::State& state) { SectionScans(state, outline, 1000000); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  return true;
}();

}  // namespace
