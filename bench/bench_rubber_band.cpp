// Moving the mouse with the rubber band held on the section calculator's
// drawing area, each move timed until the area is painted again: after a RUN
// at N = 1,000,000 of a 100-line star, with the drawing kept as a picture as
// the window does (cached) and with the whole drawing painted afresh on every
// move (uncached, as the area does after any other change of the drawing),
// against the reference of the same moves over the outline with no hatching.
// Ratios of the medians: cached ÷ no hatching and uncached ÷ cached.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/program_state.h"
#include "common/qt/drawing_area.h"
#include "common/tool_context.h"
#include "section_calc/section_calc_window.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

using namespace qrv::bench;

enum class Area { NoHatching, Cached, Uncached };

// Median seconds of `moves` band moves, each until the area is painted.
double BandMoves(Area kind, int moves) {
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::SectionCalcWindow window(context);
  window.show();
  const auto typeInto = [&](const char* box, const std::string& text) {
    window.findChild<QLineEdit*>(box)->setText(QString::fromStdString(text));
  };
  // A star of 100 lines around (5, 5), its points alternating between two radii.
  constexpr int kCorners = 100;
  const auto point = [](int i) {
    const double r = i % 2 == 0 ? 4.5 : 2.5;
    const double t = 2 * 3.141592653589793 * (i % kCorners) / kCorners;
    return std::pair{5 + r * std::cos(t), 5 + r * std::sin(t)};
  };
  for (int i = 0; i < kCorners; ++i) {
    const auto [x1, y1] = point(i);
    const auto [x2, y2] = point(i + 1);
    typeInto("x1Text", qrv::FormatGeneral(x1));
    typeInto("y1Text", qrv::FormatGeneral(y1));
    typeInto("x2Text", qrv::FormatGeneral(x2));
    typeInto("y2Text", qrv::FormatGeneral(y2));
    window.findChild<QPushButton*>("enterButton")->click();
  }
  typeInto("iterationsText", "1000000");
  if (kind != Area::NoHatching) window.findChild<QPushButton*>("runButton")->click();
  auto* area = window.findChild<qrv::DrawingArea*>("outline");
  PaintWatch painted{area};
  painted.Settle();
  const auto pixel = [&](double x, double y) { return area->ToPixel(x, y).toPoint(); };
  const auto button = [&](QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  };
  button(QEvent::MouseButtonPress, pixel(1, 1));
  std::vector<double> seconds;
  for (int i = 0; i < moves; ++i) {
    const QPointF at(pixel(2 + 6.0 * (i % 7) / 7, 8 - 6.0 * (i % 5) / 5));
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    painted.Mark();
    const auto start = std::chrono::steady_clock::now();
    QApplication::sendEvent(area, &move);
    if (kind == Area::Uncached) area->Refresh();
    painted.Settle();
    seconds.push_back(SecondsSince(start));
  }
  const bool banded = window.model().rubberBandActive();
  button(QEvent::MouseButtonRelease, pixel(1, 1));
  const bool hatched = window.model().resultsList().count() > 0;
  if (!banded || hatched != (kind != Area::NoHatching)) return -1.0;
  return Median(seconds);
}

void BM_RubberBandMove(benchmark::State& state) {
  App();
  constexpr int kMoves = 200;
  double none = 0.0, cached = 0.0, uncached = 0.0;
  for (auto _ : state) {
    none = BandMoves(Area::NoHatching, kMoves);
    cached = BandMoves(Area::Cached, kMoves);
    uncached = BandMoves(Area::Uncached, kMoves);
    state.SetIterationTime(cached);
  }
  if (none < 0 || cached < 0 || uncached < 0)
    state.SkipWithError("no band, or the run did not give its hatching");
  state.counters["no_hatching_ms"] = none * 1e3;
  state.counters["cached_ms"] = cached * 1e3;
  state.counters["uncached_ms"] = uncached * 1e3;
  state.counters["ratio_cached_to_no_hatching"] = cached / none;
  state.counters["ratio_uncached_to_cached"] = uncached / cached;
}
BENCHMARK(BM_RubberBandMove)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
