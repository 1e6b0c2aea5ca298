// Loading a steel shape file of 3,000 shapes: the browser's load (reading
// every field and filling its four lists), and the same load through the
// window's family button (filling its list boxes), against two references
// measured in the same run: reading the file's bytes alone and a plain
// line-by-line parse. The window part links the Qt window library (see
// src/shapes/CMakeLists.txt).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/tool_context.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_browser_window.h"
#include "support/recording_services.h"

namespace {

// Writes "I.CSV" with 2,400 W shapes and 200 each of M, S and HP into a
// temporary folder; returns the folder.
std::string WriteShapeFile() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "qrv_bench_shapes";
    std::filesystem::create_directories(path);
    std::ofstream file(path / "I.CSV");
    const int counts[] = {2400, 200, 200, 200};
    for (int k = 0; k < 4; ++k) {
      file << counts[k];
      if (k == 0) file << ",AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy";
      file << "\n";
      for (int i = 0; i < counts[k]; ++i) {
        file << "\"W" << 8 + i % 36 << "X" << 10 + i << "\",10.3,17.7,.300,6.00,.425,1.50,510,"
             << "57.6,7.04,15.3,5.12,1.22,66.5,8.06\n";
      }
    }
    return path.string() + "/";
  }();
  return folder;
}

void BM_LoadIShapes(benchmark::State& state) {
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ShapeBrowser browser(services, program, WriteShapeFile());
  for (auto _ : state) {
    browser.LoadIShapes();
    benchmark::DoNotOptimize(browser.list(1).count());
  }
  if (browser.list(1).count() != 2401) state.SkipWithError("the file did not load");
}
BENCHMARK(BM_LoadIShapes)->Unit(benchmark::kMillisecond);

// Reference: the file's bytes read into memory, nothing parsed.
void BM_ReadBytesOnly(benchmark::State& state) {
  const std::string name = WriteShapeFile() + "I.CSV";
  for (auto _ : state) {
    std::ifstream file(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);

// Reference: a straightforward parse, each line split at its commas with
// getline and the numbers converted with std::stof.
void BM_PlainLineParse(benchmark::State& state) {
  const std::string name = WriteShapeFile() + "I.CSV";
  for (auto _ : state) {
    std::ifstream file(name);
    std::vector<std::string> designations;
    std::vector<float> values;
    std::string line, field;
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      bool first = true;
      while (std::getline(fields, field, ',')) {
        if (first || field.empty() || field[0] == '"' || std::isalpha(field[0])) {
          designations.push_back(field);
        } else {
          values.push_back(std::stof(field));
        }
        first = false;
      }
    }
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_PlainLineParse)->Unit(benchmark::kMillisecond);

// The same load through the window: the family button loads the file and
// fills the four list boxes, emptied (untimed) before each press.
void BM_LoadIntoWindow(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_shapes";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  qrv::test::RecordingServices services;
  qrv::ProgramState program;
  qrv::ToolContext context{services, program};
  qrv::ShapeBrowserWindow window(context);
  window.model().SetDataFolder(WriteShapeFile());
  auto* shapes = window.findChild<QToolButton*>("FamilyW");
  auto* pipes = window.findChild<QToolButton*>("FamilyP");  // no file: empties the lists
  for (auto _ : state) {
    shapes->click();
    state.PauseTiming();
    pipes->click();
    state.ResumeTiming();
  }
  shapes->click();
  if (window.model().list(1).count() != 2401) state.SkipWithError("the file did not load");
}
BENCHMARK(BM_LoadIntoWindow)->Unit(benchmark::kMillisecond);

}  // namespace
