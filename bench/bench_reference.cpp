// The reference tools recompute on every keystroke (units conversion) and on
// every click (thermal expansion): each must stay far below a millisecond.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/services.h"
#include "reference/thermal_expansion.h"
#include "reference/units_conversion.h"
#include "support/recording_services.h"

namespace {

const char* const kValues[] = {"1", "12", "16.500000528", "3 ft", "-40", "1e10"};

// One keystroke: km^3 to Gallons(US), the longest formulas.
void BM_ConvertUnitsKeystroke(benchmark::State& state) {
  qrv::test::RecordingServices services;
  qrv::UnitsConversion model(services);
  model.Load();
  model.ClickCategory(4);
  static_cast<void>(model.ClickFromList(6));
  static_cast<void>(model.ClickToList(7));
  std::size_t i = 0;
  for (auto _ : state) {
    static_cast<void>(model.ChangeValueText(kValues[i++ % std::size(kValues)]));
    benchmark::DoNotOptimize(model.resultText());
  }
}
BENCHMARK(BM_ConvertUnitsKeystroke);

// Reference: read the text with strtod, two multiplications, print with %.15G.
void BM_PlainConversion(benchmark::State& state) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    const double x = std::strtod(kValues[i++ % std::size(kValues)], nullptr);
    std::snprintf(buffer, sizeof buffer, " %.15G", x * 3.5314e10 / 0.1336816);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_PlainConversion);

// One RECALC with both fields filled.
void BM_RecalcExpansion(benchmark::State& state) {
  qrv::test::RecordingServices services;
  qrv::ThermalExpansion model(services);
  model.Load();
  model.SetOrigLengthText("100");
  model.SetTempChangeText("100");
  static_cast<void>(model.ClickMaterial(11));
  for (auto _ : state) {
    static_cast<void>(model.RecalcExpansion());
    benchmark::DoNotOptimize(model.newLengthText());
  }
}
BENCHMARK(BM_RecalcExpansion);

// Reference: two strtod reads, the formula in float, two %.Nf prints.
void BM_PlainExpansion(benchmark::State& state) {
  char length[32];
  char coefficient[32];
  for (auto _ : state) {
    const float l0 = static_cast<float>(std::strtod("100", nullptr));
    const float dt = static_cast<float>(std::strtod("100", nullptr));
    const float e = 0.00065f;
    const float l1 = static_cast<float>((l0 * 12.0 + l0 * 12.0 * (e / 100.0) * dt) / 12.0);
    std::snprintf(length, sizeof length, "%.5f", l1);
    std::snprintf(coefficient, sizeof coefficient, "%.6f", e);
    benchmark::DoNotOptimize(length);
    benchmark::DoNotOptimize(coefficient);
  }
}
BENCHMARK(BM_PlainExpansion);

}  // namespace
