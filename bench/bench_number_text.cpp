// Number text formatting is on every keystroke's path.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/number_text.h"

static void BM_FormatFixed(benchmark::State& state) {
  double v = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qrv::FormatFixed(v, 2));
    v += 0.001;
  }
}
BENCHMARK(BM_FormatFixed);

// Reference: plain printf rounding (not half away from zero on the decimal form).
static void BM_PrintfFixed(benchmark::State& state) {
  double v = 1234.5678;
  char buffer[64];
  for (auto _ : state) {
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    benchmark::DoNotOptimize(buffer);
    v += 0.001;
  }
}
BENCHMARK(BM_PrintfFixed);

static void BM_FormatGeneral(benchmark::State& state) {
  double v = 0.3047999902464;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qrv::FormatGeneral(v));
    v *= 1.0000001;
  }
}
BENCHMARK(BM_FormatGeneral);
