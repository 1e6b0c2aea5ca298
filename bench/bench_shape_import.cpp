// The shape tables at full size: importing the published database (parse
// alone, and parse plus writing the six tables and PROPERTIES.CSV), reading
// the six files back, and one selection query over every shape, each against
// reading the bytes alone in the same run. The parse and the whole import are
// also timed against a minimal CSV parse (every field split and kept as text)
// in the same run: counter `ratio`, medians, which the import should keep
// within 1.5. The database is found as the tests find it
// (tests/support/published_database.h); every benchmark skips without it.
//
// The import writes where a user's data folder would be: a hidden folder in
// the home folder (QRV_BENCH_DATA_FOLDER names another), not the temporary
// folder, which is often in memory (tmpfs), where the syncs a safe replace
// needs cost nothing. The label names the folder's file system.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/vfs.h>
#endif

#include "shapes/shape_data.h"
#include "shapes/shape_import.h"
#include "shapes/shape_selection.h"
#include "support/published_database.h"

namespace {

const std::string kDatabase = qrv::test::PublishedDatabasePath();

// Skips the benchmark when the database is absent; true when it is there.
bool HaveDatabase(benchmark::State& state) {
  if (!kDatabase.empty()) return true;
  state.SkipWithError("the published shapes database is absent; set QRV_PUBLISHED_DATABASE");
  return false;
}

// The reference: a file's bytes read into memory in one read, nothing parsed.
std::string Bytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The six files imported once into a temporary folder; empty when the
// database cannot be imported.
const std::string& Tables() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "qrv_bench_shape_tables";
    std::filesystem::remove_all(path);
    const std::string tables = path.string() + "/";
    return qrv::ImportShapeDatabase(kDatabase, tables, true).ok() ? tables : std::string();
  }();
  return folder;
}

void BM_DatabaseBytesOnly(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(Bytes(kDatabase).size());
}
BENCHMARK(BM_DatabaseBytesOnly)->Unit(benchmark::kMillisecond);

// The reference for the parse: the bytes read, then every row split at its
// commas (quotes honoured) into fields kept as strings, as the least a
// reader of every property does. Returns the rows.
std::size_t MinimalCsvParse(const std::string& name) {
  const std::string text = Bytes(name);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row(1);
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      row.emplace_back();
    } else if (!quoted && (c == '\n' || c == '\r')) {
      if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
      row.assign(1, std::string());
    } else {
      row.back() += c;
    }
  }
  benchmark::DoNotOptimize(rows.data());
  return rows.size();
}

void BM_MinimalCsvParse(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(MinimalCsvParse(kDatabase));
}
BENCHMARK(BM_MinimalCsvParse)->Unit(benchmark::kMillisecond);

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<long>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The minimal parse's time, `runs` times in a row.
void TimeMinimalParse(int runs, std::vector<double>& seconds) {
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(MinimalCsvParse(kDatabase));
    seconds.push_back(SecondsSince(start));
  }
}

// Times the work that `make` returns (a function giving an error message or
// "") in each iteration, with the minimal parse as its reference, timed in
// runs of its own before the work is made and after it is gone (beside what
// the work keeps, a database read once, it would run on another heap and be
// slowed by that): manual time is the work's, `ratio` the work's median over
// the reference's.
template <typename Make>
void AgainstMinimalParse(benchmark::State& state, const Make& make) {
  std::vector<double> workSeconds, parseSeconds;
  TimeMinimalParse(15, parseSeconds);
  {
    const auto work = make();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      if (const std::string error = work(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
      }
      workSeconds.push_back(SecondsSince(start));
      state.SetIterationTime(workSeconds.back());
    }
  }
  TimeMinimalParse(15, parseSeconds);
  state.counters["ms"] = Median(workSeconds) * 1e3;
  state.counters["minimal_parse_ms"] = Median(parseSeconds) * 1e3;
  state.counters["ratio"] = Median(workSeconds) / Median(parseSeconds);
}

// The work on a database read once (by `make`).
template <typename Work>
auto OnDatabase(const Work& work) {
  return [work] {
    return [work, read = std::make_shared<const qrv::ShapeDatabaseRead>(qrv::ReadShapeDatabase(
                      kDatabase))] { return read->ok() ? work(read->database) : read->error; };
  };
}

// A folder on the disk of the user's data (see the top of the file), and its
// file system as the label.
std::filesystem::path DataFolder(benchmark::State& state, const std::string& leaf) {
  std::filesystem::path base;
  if (const char* named = std::getenv("QRV_BENCH_DATA_FOLDER"); named && *named) {
    base = named;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".qrv_bench";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  std::string label = base.string();
#ifdef __linux__
  std::error_code ignored;
  std::filesystem::create_directories(base, ignored);
  if (struct statfs info{}; ::statfs(base.c_str(), &info) == 0) {
    switch (static_cast<unsigned long>(info.f_type)) {
      case 0xEF53:
        label += " (ext4)";
        break;
      case 0x58465342:
        label += " (xfs)";
        break;
      case 0x9123683E:
        label += " (btrfs)";
        break;
      case 0x01021994:
        label += " (tmpfs: syncs cost nothing)";
        break;
      case 0x794C7630:
        label += " (overlayfs)";
        break;
      default:
        break;
    }
  }
#endif
  state.SetLabel(label);
  return base / leaf;
}

void BM_ReadShapeDatabase(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  AgainstMinimalParse(state, [] {
    return [] {
      const qrv::ShapeDatabaseRead read = qrv::ReadShapeDatabase(kDatabase);
      benchmark::DoNotOptimize(read.database.written());
      return read.error;
    };
  });
}
BENCHMARK(BM_ReadShapeDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

// The import as the user starts it: the database read, and the tables
// written over the last import's as one safe replace.
void BM_ImportShapeDatabase(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  const std::filesystem::path path = DataFolder(state, "import");
  const std::string folder = path.string() + "/";
  AgainstMinimalParse(state, [&] {
    return [&] { return qrv::ImportShapeDatabase(kDatabase, folder, true).error; };
  });
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
BENCHMARK(BM_ImportShapeDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

// The import's formatting alone: the seven files' texts.
void BM_FormatShapeTables(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  AgainstMinimalParse(state, OnDatabase([](const qrv::ShapeDatabase& database) {
                        benchmark::DoNotOptimize(qrv::ShapeTableFiles(database).data());
                        return std::string();
                      }));
}
BENCHMARK(BM_FormatShapeTables)->UseManualTime()->Unit(benchmark::kMillisecond);

// The import's writing alone: the seven files formatted and replaced, one
// replace straight after the other (harder on the disk than imports, which
// a read keeps apart).
void BM_WriteShapeTables(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  const std::filesystem::path path = DataFolder(state, "write");
  const std::string folder = path.string() + "/";
  AgainstMinimalParse(state, OnDatabase([&](const qrv::ShapeDatabase& database) {
                        return qrv::WriteShapeTables(database, folder);
                      }));
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
BENCHMARK(BM_WriteShapeTables)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SixTablesBytesOnly(benchmark::State& state) {
  if (Tables().empty()) state.SkipWithError("the database did not import");
  for (auto _ : state) {
    std::size_t size = 0;
    for (const qrv::ShapeFamily& family : qrv::ShapeFamilies()) {
      size += Bytes(Tables() + std::string(family.fileName)).size();
    }
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(BM_SixTablesBytesOnly)->Unit(benchmark::kMillisecond);

void BM_ReadSixTables(benchmark::State& state) {
  if (Tables().empty()) state.SkipWithError("the database did not import");
  for (auto _ : state) {
    for (int f = 0; f < static_cast<int>(qrv::ShapeFamilies().size()); ++f) {
      const qrv::FamilyTables tables = qrv::ReadFamilyTables(Tables(), f);
      if (!tables.ok()) state.SkipWithError(tables.error.c_str());
      benchmark::DoNotOptimize(tables.lists[0].size());
    }
  }
}
BENCHMARK(BM_ReadSixTables)->Unit(benchmark::kMillisecond);

// One query on every list of every family (1,324 shapes): at least the
// middle of the list's AREA range, D at most its largest value.
void BM_SelectOverAllShapes(benchmark::State& state) {
  if (Tables().empty()) state.SkipWithError("the database did not import");
  std::vector<qrv::FamilyTables> families;
  for (int f = 0; f < static_cast<int>(qrv::ShapeFamilies().size()); ++f) {
    families.push_back(qrv::ReadFamilyTables(Tables(), f));
  }
  const qrv::Requirement requirements[] = {{0, 10.0, std::nullopt}, {1, std::nullopt, 30.0}};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (const qrv::FamilyTables& tables : families) {
      for (const qrv::ShapeSection& section : tables.lists) {
        found += qrv::SelectShapes(section, requirements).size();
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SelectOverAllShapes)->Unit(benchmark::kMicrosecond);

// A keystroke in the selection window: the W list, Zx at least 100, D at
// most 16, the rows formatted.
void BM_SelectionKeystroke(benchmark::State& state) {
  if (Tables().empty()) state.SkipWithError("the database did not import");
  qrv::ShapeSelection selection(Tables(), false);
  selection.Load();
  selection.SetMinimum(12, "100");
  int i = 0;
  for (auto _ : state) {
    selection.SetMaximum(1, ++i % 2 ? "16" : "16.");
    benchmark::DoNotOptimize(selection.results().count());
  }
  if (selection.results().count() != 32) state.SkipWithError("not the 32 shapes of the database");
}
BENCHMARK(BM_SelectionKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
