// The section builder's figures against the corner count: a star of n
// corners alone, the same star with a circular hole inside it (outlines apart
// and nested: no Boolean operation), the star crossed by a plate (union and
// difference), and the figures of a region alone; the reference in the same run is the classic
// exact integration of the same star as an outline of lines (ratio = builder time ÷ classic time).
// PartEditRepaint times one part edit in the window until its drawing and
// figures are repainted.
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <chrono>
#include <cmath>
#include <vector>

#include "common/program_state.h"
#include "section_calc/section_builder.h"
#include "section_calc/section_builder_window.h"
#include "section_calc/section_exact.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

using qrv::SectionPart;

std::vector<qrv::Point2> Star(int corners) {
  std::vector<qrv::Point2> points;
  for (int i = 0; i < corners; ++i) {
    const double r = i % 2 == 0 ? 10.0 : 9.0;
    const double t = 2 * 3.141592653589793 * i / corners;
    points.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return points;
}

std::vector<SectionPart> StarParts(int corners, bool hole) {
  SectionPart star;
  star.kind = qrv::PartKind::Polygon;
  star.corners = Star(corners);
  std::vector<SectionPart> parts = {star};
  if (hole) {
    SectionPart circle;
    circle.kind = qrv::PartKind::Circle;
    circle.diameter = 4;
    circle.hole = true;
    parts.push_back(circle);
  }
  return parts;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The classic exact integration of the same star, for the ratio.
double ClassicSeconds(int corners) {
  std::vector<qrv::Line> lines;
  const std::vector<qrv::Point2> points = Star(corners);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const qrv::Point2& a = points[i];
    const qrv::Point2& b = points[(i + 1) % points.size()];
    lines.push_back({a.x + 20, a.y + 20, b.x + 20, b.y + 20});
  }
  const auto start = std::chrono::steady_clock::now();
  int runs = 0;
  do {
    benchmark::DoNotOptimize(qrv::ComputeExactSection(lines));
    ++runs;
  } while (Seconds(start) < 0.05);
  return Seconds(start) / runs;
}

void Build(benchmark::State& state, bool hole) {
  const int corners = static_cast<int>(state.range(0));
  const std::vector<SectionPart> parts = StarParts(corners, hole);
  for (auto _ : state) benchmark::DoNotOptimize(qrv::BuildSection(parts, nullptr));
}

void BM_BuildStar(benchmark::State& state) { Build(state, false); }

// A plate across the star: its outlines cross, so the Boolean operations run.
std::vector<SectionPart> CrossedParts(int corners) {
  std::vector<SectionPart> parts = StarParts(corners, true);
  SectionPart plate;
  plate.width = 30;
  plate.thickness = 2;
  plate.y = 5;
  parts.push_back(plate);
  return parts;
}

void BM_BuildStarCrossedByPlate(benchmark::State& state) {
  const std::vector<SectionPart> parts = CrossedParts(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qrv::BuildSection(parts, nullptr));
}

// The crossed star (Boolean operations) ÷ the star with its hole (outlines
// apart, none), measured together.
void BM_CrossedToApart(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  const std::vector<SectionPart> crossed = CrossedParts(corners);
  const std::vector<SectionPart> apart = StarParts(corners, true);
  double crossedSeconds = 0, apartSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(qrv::BuildSection(crossed, nullptr));
    crossedSeconds += Seconds(start);
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(qrv::BuildSection(apart, nullptr));
    apartSeconds += Seconds(start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["crossed_ms"] = crossedSeconds / runs * 1e3;
  state.counters["apart_ms"] = apartSeconds / runs * 1e3;
  state.counters["ratio"] = crossedSeconds / apartSeconds;
}
void BM_BuildStarWithHole(benchmark::State& state) { Build(state, true); }

void BM_FiguresOfRegion(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  const qrv::BuiltSection built = qrv::BuildSection(StarParts(corners, true), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(qrv::ComputeRegionFigures(built.region));
}

// Builder time ÷ classic time on the same star, measured together.
void BM_RatioToClassic(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  const std::vector<SectionPart> parts = StarParts(corners, true);
  double builder = 0, classic = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(qrv::BuildSection(parts, nullptr));
    builder = Seconds(start);
    state.PauseTiming();
    classic = ClassicSeconds(corners);
    state.ResumeTiming();
  }
  state.counters["builder_ms"] = builder * 1e3;
  state.counters["classic_ms"] = classic * 1e3;
  state.counters["ratio"] = builder / classic;
}

void BM_PartEditRepaint(benchmark::State& state) {
  qrv::bench::App();
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  qrv::ToolContext context{services, programState};
  auto* window = new qrv::SectionBuilderWindow(context);
  window->show();
  std::vector<SectionPart> parts;
  for (int i = 0; i < 10; ++i) {
    SectionPart plate;
    plate.width = 12;
    plate.thickness = 1;
    plate.y = i * 1.5;
    plate.angle = i * 3;
    parts.push_back(plate);
  }
  window->ChangeParts(parts, 0, "start");
  QWidget* drawing = window->findChild<QWidget*>("sectionDrawing");
  qrv::bench::PaintWatch watch({drawing});
  watch.Settle();
  int n = 0;
  for (auto _ : state) {
    parts[0].width = 12 + (++n % 7);
    watch.Mark();
    window->ChangeParts(parts, 0, "edit");
    watch.Settle();
  }
  window->document().builder().SetParts({});
  delete window;
}

}  // namespace

BENCHMARK(BM_BuildStar)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStarWithHole)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStarCrossedByPlate)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossedToApart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiguresOfRegion)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioToClassic)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartEditRepaint)->Unit(benchmark::kMillisecond);
