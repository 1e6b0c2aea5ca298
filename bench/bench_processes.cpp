// What the user waits for on the command line, as whole processes started
// and waited for, each against its floor in the same run:
// - CommandStart: a quorvane-calc command against a C program that prints
//   one line (ratio = command ÷ hello);
// - SectionLines: `section` on a 100-line outline against the same command
//   on a 4-line one, the RUN at its first N of 500 (ratio = 100 lines ÷ 4);
// - SectionRunProcess/.../cores:n: `section --iterations 1000000` on one
//   processor against the same process on the first n processors of this
//   process's affinity (process_speedup), beside the same RUN in-process on
//   one thread and on n (in_process_speedup) and the arithmetic reference on
//   one thread and on n (reference_speedup, what n cores give at best, and
//   reference_cpu_share, the share of the n cores its threads were given);
//   ratio = process_speedup ÷ in_process_speedup, speedup_per_core =
//   process_speedup ÷ n (the target: 0.6 up to 12 cores), of_reference =
//   process_speedup ÷ reference_speedup; cores = the processors of the
//   affinity the row ran on (n).
// The rounds alternate between a command and its floor; the figures are medians.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/cpu_count.h"
#include "common/program_state.h"
#include "core_counts.h"
#include "process_timing.h"
#include "section_calc/section_calc.h"
#include "section_outlines.h"
#include "support/recording_services.h"
#include "window_timing.h"

namespace {

namespace fs = std::filesystem;
using qrv::bench::Median;
using qrv::bench::Outline;
using qrv::bench::RunProcess;

const qrv::bench::Outline kRectangle{"rectangle/4", {{1, 3}, {9, 3}, {9, 7}, {1, 7}}};
const qrv::bench::Outline kPolygon{"polygon/100", qrv::bench::Ring(100, 4.5, 4.5)};
const qrv::bench::Outline kStar{"star/100", qrv::bench::Ring(100, 4.5, 2.5)};

// The outline as a file for `section`: its closed chain, one line per text line.
std::string OutlineFile(const Outline& outline) {
  static const fs::path folder =
      fs::temp_directory_path() / ("qrv-bench-processes-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::string name = outline.name;
  std::replace(name.begin(), name.end(), '/', '-');
  const fs::path path = folder / (name + ".txt");
  std::ofstream file(path);
  const std::size_t count = outline.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const qrv::bench::Point& a = outline.points[i];
    const qrv::bench::Point& b = outline.points[(i + 1) % count];
    file << qrv::FormatGeneral(a.x) << ' ' << qrv::FormatGeneral(a.y) << ' '
         << qrv::FormatGeneral(b.x) << ' ' << qrv::FormatGeneral(b.y) << '\n';
  }
  return path.string();
}

std::vector<std::string> Calc(std::vector<std::string> args) {
  args.insert(args.begin(), QRV_CALC_PROGRAM);
  return args;
}

// Times `command` and `floor` in alternate rounds; false (the row skipped) when one fails.
bool Alternate(benchmark::State& state, const std::vector<std::string>& command,
               const std::vector<std::string>& floor, std::vector<double>& commandSeconds,
               std::vector<double>& floorSeconds) {
  for (auto _ : state) {
    const auto c = RunProcess(command);
    const auto f = RunProcess(floor);
    if (!c || !f) {
      state.SkipWithError("a process failed");
      return false;
    }
    commandSeconds.push_back(*c);
    floorSeconds.push_back(*f);
    state.SetIterationTime(*c);
  }
  return true;
}

void CommandStart(benchmark::State& state, const std::vector<std::string>& args) {
  std::vector<double> command, hello;
  if (!Alternate(state, Calc(args), {QRV_FLOOR_HELLO}, command, hello)) return;
  state.counters["command_ms"] = Median(command) * 1e3;
  state.counters["hello_ms"] = Median(hello) * 1e3;
  state.counters["ratio"] = Median(command) / Median(hello);
}

void SectionLines(benchmark::State& state, const Outline& outline) {
  std::vector<double> many, four;
  if (!Alternate(state, Calc({"section", OutlineFile(outline)}),
                 Calc({"section", OutlineFile(kRectangle)}), many, four)) {
    return;
  }
  state.counters["lines_100_ms"] = Median(many) * 1e3;
  state.counters["lines_4_ms"] = Median(four) * 1e3;
  state.counters["ratio"] = Median(many) / Median(four);
}

double RunSeconds(qrv::SectionCalc& calc) {
  const auto start = std::chrono::steady_clock::now();
  static_cast<void>(calc.Run());
  return qrv::bench::SecondsSince(start);
}

// `section --iterations n` on the first `cores` processors of the affinity,
// with the same RUN in-process and the arithmetic reference in the same
// rounds, each on one processor (or thread) and on `cores`.
void SectionRunProcess(benchmark::State& state, const Outline& outline, long n, unsigned cores) {
  const std::vector<std::string> command =
      Calc({"section", OutlineFile(outline), "--iterations", std::to_string(n)});
  const qrv::bench::FirstCpus cpus(cores);
  const int oneCpu = qrv::bench::FirstCpu(qrv::bench::Affinity());
  qrv::test::RecordingServices services;
  qrv::ProgramState programState;
  qrv::SectionCalc oneThread(services, programState), allThreads(services, programState);
  oneThread.SetRunThreads(1);
  qrv::bench::LoadOutline(oneThread, outline, n);
  qrv::bench::LoadOutline(allThreads, outline, n);
  std::vector<double> processOne, processAll, modelOne, modelAll;
  qrv::bench::ReferenceRounds reference(cores);
  for (auto _ : state) {
    const auto one = RunProcess(command, {}, oneCpu);
    const auto all = RunProcess(command);
    if (!one || !all) {
      state.SkipWithError("a process failed");
      return;
    }
    processOne.push_back(*one);
    processAll.push_back(*all);
    modelOne.push_back(RunSeconds(oneThread));
    modelAll.push_back(RunSeconds(allThreads));
    reference.Run();
    state.SetIterationTime(*all);
  }
  benchmark::DoNotOptimize(reference.sum());
  if (oneThread.resultsList() != allThreads.resultsList() ||
      allThreads.resultsList().count() != 16) {
    state.SkipWithError("the runs differ");
  }
  const double processSpeedup = Median(processOne) / Median(processAll);
  const double modelSpeedup = Median(modelOne) / Median(modelAll);
  const double referenceSpeedup = reference.Speedup();
  state.counters["one_core_process_ms"] = Median(processOne) * 1e3;
  state.counters["all_cores_process_ms"] = Median(processAll) * 1e3;
  state.counters["one_core_in_process_ms"] = Median(modelOne) * 1e3;
  state.counters["all_cores_in_process_ms"] = Median(modelAll) * 1e3;
  state.counters["process_speedup"] = processSpeedup;
  state.counters["in_process_speedup"] = modelSpeedup;
  state.counters["reference_speedup"] = referenceSpeedup;
  state.counters["ratio"] = processSpeedup / modelSpeedup;
  state.counters["cores"] = qrv::UsableCpuCount();
  state.counters["speedup_per_core"] = processSpeedup / cores;
  state.counters["in_process_per_core"] = modelSpeedup / cores;
  state.counters["reference_per_core"] = referenceSpeedup / cores;
  state.counters["of_reference"] = processSpeedup / referenceSpeedup;
  state.counters["in_process_of_reference"] = modelSpeedup / referenceSpeedup;
  state.counters["reference_cpu_share"] = reference.CpuShare();
}

const bool registered = [] {
  const struct {
    const char* name;
    std::vector<std::string> args;
  } commands[] = {
      {"units", {"units", "length", "12", "in", "ft"}},
      {"version", {"--version"}},
      {"help", {"--help"}},
      {"kvalue", {"kvalue", "1"}},
      {"section_help", {"section", "--help"}},
  };
  for (const auto& command : commands) {
    benchmark::RegisterBenchmark(
        (std::string("CommandStart/") + command.name).c_str(),
        [args = command.args](benchmark::State& state) { CommandStart(state, args); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
  }
  for (const Outline* outline : {&kPolygon, &kStar}) {
    benchmark::RegisterBenchmark(
        (std::string("SectionLines/") + outline->name).c_str(),
        [outline](benchmark::State& state) { SectionLines(state, *outline); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
  }
  for (const Outline* outline : {&kPolygon, &kStar}) {
    for (unsigned cores : qrv::bench::CoreCounts()) {
      benchmark::RegisterBenchmark((std::string("SectionRunProcess/") + outline->name +
                                    "/N:1000000/cores:" + std::to_string(cores))
                                       .c_str(),
                                   [outline, cores](benchmark::State& state) {
                                     SectionRunProcess(state, *outline, 1000000, cores);
                                   })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(7);
    }
  }
  return true;
}();

}  // namespace
