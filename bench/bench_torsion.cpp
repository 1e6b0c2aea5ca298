// Torsion and warping by finite elements.
//
// RectangleBySize: a 2 × 1 rectangle meshed once with no edge longer than
// 1/2^k (not refined): time against mesh size, and error_J, the relative
// error of J against the series solution (Timoshenko & Goodier §109).
// W14Like/k: a rolled-I-like section (14 deep, 14.5 wide, fillets of k
// segments) solved to 0.1 % as the program does, beside two references in
// the same run: its mesh alone (MeshOnly) and its exact area figures
// (ExactFigures). ratio_to_exact = torsion time ÷ exact-figures time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "section_calc/section_exact.h"
#include "section_calc/section_torsion.h"
#include "support/torsion_closed_forms.h"

namespace {

void RectangleBySize(benchmark::State& state) {
  const qrv::Region rect = {{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {}}};
  qrv::TorsionOptions options;
  options.elementSize = std::ldexp(1.0, -static_cast<int>(state.range(0)));
  qrv::TorsionResult r;
  for (auto _ : state) {
    r = qrv::ComputeTorsion(rect, options);
    benchmark::DoNotOptimize(r);
  }
  state.counters["triangles"] = r.triangles;
  state.counters["nodes"] = r.nodes;
  state.counters["error_J"] = std::abs(r.j / qrv::test::RectangleJ(2, 1) - 1.0);
}
BENCHMARK(RectangleBySize)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// A W14X90-like outline (fillets of radius 0.6), counterclockwise, centred
// on the origin.
qrv::Ring W14LikeRing(int arcSegments) {
  return qrv::test::RolledIRing(14.0, 14.5, 0.45, 0.7, 0.6, arcSegments);
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void W14Like(benchmark::State& state) {
  const qrv::Region region = {{W14LikeRing(static_cast<int>(state.range(0))), {}}};
  std::vector<qrv::Line> lines;
  for (const qrv::Segment2& s : qrv::RegionSegments(region))
    lines.push_back({s.a.x, s.a.y, s.b.x, s.b.y});
  double torsion = 0.0, exact = 0.0, mesh = 0.0;
  qrv::TorsionResult r;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    r = qrv::ComputeTorsion(region);
    auto t1 = std::chrono::steady_clock::now();
    const qrv::MeshResult m = qrv::MeshEvenOdd(qrv::RegionSegments(region), 0.0);
    auto t2 = std::chrono::steady_clock::now();
    constexpr int kExactRepeats = 100;
    for (int i = 0; i < kExactRepeats; ++i)
      benchmark::DoNotOptimize(qrv::ComputeExactSection(lines));
    auto t3 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(m.mesh.triangles.size());
    torsion += Seconds(t1 - t0);
    mesh += Seconds(t2 - t1);
    exact += Seconds(t3 - t2) / kExactRepeats;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["torsion_ms"] = 1e3 * torsion / n;
  state.counters["first_mesh_ms"] = 1e3 * mesh / n;
  state.counters["exact_us"] = 1e6 * exact / n;
  state.counters["ratio_to_exact"] = torsion / exact;
  state.counters["triangles"] = r.triangles;
  state.counters["nodes"] = r.nodes;
  state.counters["refinements"] = r.refinements;
  state.counters["change"] = r.change;
}
BENCHMARK(W14Like)->Arg(12)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
