// One `quorvane-calc section - --iterations 100000` run (arguments parsed, the
// outline read and checked, the model driven and the output made) against the
// same RUN of the model driven directly, on the same outline. Each row
// reports both times and their ratio; the row's own time is the command's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/number_text.h"
#include "common/program_state.h"
#include "section_calc/section_calc.h"
#include "support/recording_services.h"

namespace {

// The four boxes of one outline line, as typed.
struct Segment {
  std::string x1, y1, x2, y2;
};

// A closed ring of `corners` lines around (5, 5), alternating between two radii.
std::vector<Segment> Ring(int corners, double outer, double inner) {
  const auto point = [&](int i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double t = 2 * 3.141592653589793 * (i % corners) / corners;
    return std::pair{qrv::FormatGeneral(5 + r * std::cos(t)),
                     qrv::FormatGeneral(5 + r * std::sin(t))};
  };
  std::vector<Segment> segments;
  for (int i = 0; i < corners; ++i) {
    const auto [x1, y1] = point(i);
    const auto [x2, y2] = point(i + 1);
    segments.push_back({x1, y1, x2, y2});
  }
  return segments;
}

void CommandAgainstModel(benchmark::State& state, int corners, double inner) {
  const std::vector<Segment> outline = Ring(corners, 4.5, inner);
  std::string file;
  for (const Segment& s : outline) {
    file += s.x1 + " " + s.y1 + " " + s.x2 + " " + s.y2 + "\n";
  }
  double commandSeconds = 0.0, modelSeconds = 0.0;
  std::string commandOutput, modelOutput;
  const auto runCommand = [&] {
    const auto start = std::chrono::steady_clock::now();
    std::istringstream in(file);
    const qrv::cli::CliResult result =
        qrv::cli::RunCli({"section", "-", "--iterations", "100000"}, in, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    commandSeconds += seconds;
    commandOutput = result.exitCode == 0 ? result.out : result.err;
    return seconds;
  };
  const auto runModel = [&] {
    const auto start = std::chrono::steady_clock::now();
    qrv::test::RecordingServices services;
    qrv::ProgramState programState;
    qrv::SectionCalc model(services, programState);
    model.Load();
    model.ChangeIterationsText("100000");
    for (const Segment& s : outline) {
      model.ChangeX1Text(s.x1);
      model.ChangeY1Text(s.y1);
      model.ChangeX2Text(s.x2);
      model.ChangeY2Text(s.y2);
      static_cast<void>(model.Enter());
    }
    static_cast<void>(model.Run());
    modelSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    modelOutput.clear();
    for (const std::string& line : model.resultsList().entries) modelOutput += line + "\n";
  };
  // Each goes first in every other round, so that neither gains from the other's warm caches.
  bool commandFirst = true;
  for (auto _ : state) {
    if (!commandFirst) runModel();
    state.SetIterationTime(runCommand());
    if (commandFirst) runModel();
    commandFirst = !commandFirst;
  }
  if (commandOutput != modelOutput) state.SkipWithError("the command and the model differ");
  const double runs = static_cast<double>(state.iterations());
  state.counters["command_ms"] = commandSeconds / runs * 1e3;
  state.counters["model_ms"] = modelSeconds / runs * 1e3;
  state.counters["ratio"] = commandSeconds / modelSeconds;
}

const bool registered = [] {
  const struct {
    const char* name;
    int corners;
    double inner;
  } rows[] = {{"polygon/40", 40, 4.5}, {"star/100", 100, 2.5}};
  for (const auto& row : rows) {
    const std::string name = std::string("SectionCommand/") + row.name + "/N:100000";
    benchmark::RegisterBenchmark(
        name.c_str(),
        [row](benchmark::State& state) { CommandAgainstModel(state, row.corners, row.inner); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  }
  return true;
}();

}  // namespace
