// The section calculator's RUN (both scans, the properties and the hatching
// display list) with the straightforward scan - a crossing test of every line
// and an exchange sort on every scan line - and with the scan that visits
// only the lines crossing each scan line. Each row runs both on the same
// outline and N, checks that results list and drawing are identical, and
// reports both times and their ratio; the row's own time is the fast run's.
// paint_ms is the time to paint the fast run's drawing (outline, hatching and
// axes) on the drawing area's 217 x 217 pixels.
#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/drawing_area.h"
#include "common/number_text.h"
#include "common/program_state.h"
#include "common/services.h"
#include "section_calc/section_calc.h"
#include "support/recording_services.h"

namespace {

using qrv::SectionCalc;

struct Point {
  double x, y;
};

// Points around (5, 5) alternating between two radii: equal radii give a
// regular polygon (two crossings per scan line), unequal ones a star whose
// spikes give many crossings per scan line.
std::vector<Point> Ring(int corners, double outer, double inner) {
  std::vector<Point> points;
  for (int i = 0; i < corners; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double t = 2 * 3.141592653589793 * i / corners;
    points.push_back({5 + r * std::cos(t), 5 + r * std::sin(t)});
  }
  return points;
}

struct Outline {
  const char* name;
  std::vector<Point> points;  // a closed chain through them
};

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

void Load(SectionCalc& calc, const Outline& outline, long n) {
  const std::size_t count = outline.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point& a = outline.points[i];
    const Point& b = outline.points[(i + 1) % count];
    calc.x1Text = qrv::FormatGeneral(a.x);
    calc.y1Text = qrv::FormatGeneral(a.y);
    calc.x2Text = qrv::FormatGeneral(b.x);
    calc.y2Text = qrv::FormatGeneral(b.y);
    calc.Enter();
  }
  calc.IterationsChange(std::to_string(n));
}

double Seconds(SectionCalc& calc) {
  const auto start = std::chrono::steady_clock::now();
  calc.Run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SectionRun(benchmark::State& state, const Outline& outline, long n) {
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  SectionCalc straightforward(services, programState, qrv::ScanByTestingEveryLine);
  SectionCalc activeLines(services, programState);
  Load(straightforward, outline, n);
  Load(activeLines, outline, n);
  double straightforwardSeconds = 0.0, activeSeconds = 0.0, paintSeconds = 0.0;
  QImage area(217, 217, QImage::Format_RGB32);
  for (auto _ : state) {
    straightforwardSeconds += Seconds(straightforward);
    const double active = Seconds(activeLines);
    activeSeconds += active;
    state.SetIterationTime(active);
    const auto start = std::chrono::steady_clock::now();
    qrv::PaintDrawing(activeLines.drawing(), area);
    paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (!services.messages.empty() || activeLines.resultsList().count() != 16) {
    state.SkipWithError("the run did not complete");
  } else if (straightforward.resultsList() != activeLines.resultsList() ||
             straightforward.drawing().items() != activeLines.drawing().items()) {
    state.SkipWithError("the two scans differ");
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["straightforward_ms"] = straightforwardSeconds / runs * 1e3;
  state.counters["active_ms"] = activeSeconds / runs * 1e3;
  state.counters["paint_ms"] = paintSeconds / runs * 1e3;
  state.counters["ratio"] = straightforwardSeconds / activeSeconds;
}

const bool registered = [] {
  for (const Outline& outline : Outlines()) {
    for (long n : {500L, 100000L, 1000000L}) {
      const std::string name = std::string("SectionRun/") + outline.name + "/N:" + std::to_string(n);
      benchmark::RegisterBenchmark(name.c_str(), [&outline, n](benchmark::State& state) {
        SectionRun(state, outline, n);
      })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(n <= 500 ? 200 : n <= 100000 ? 3 : 1);
    }
  }
  return true;
}();

}  // namespace
