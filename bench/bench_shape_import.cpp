// The shape tables at full size: importing the published database (parse
// alone, and parse plus writing the six files), reading all six files back,
// and one selection query over every shape, each against reading the bytes
// alone in the same run; the parse also against a minimal CSV parse (every
// field split and kept as text), which the importer should stay within 1.5
// times of. The database is found as the tests find it
// (tests/support/published_database.h); every benchmark skips without it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
// reader of every property does.
void BM_MinimalCsvParse(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  for (auto _ : state) {
    const std::string text = Bytes(kDatabase);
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
    benchmark::DoNotOptimize(rows.size());
  }
}
BENCHMARK(BM_MinimalCsvParse)->Unit(benchmark::kMillisecond);

void BM_ReadShapeDatabase(benchmark::State& state) {
  if (!HaveDatabase(state)) return;
  for (auto _ : state) {
    const qrv::ShapeDatabaseRead read = qrv::ReadShapeDatabase(kDatabase);
    if (!read.ok()) state.SkipWithError(read.error.c_str());
    benchmark::DoNotOptimize(read.database.written());
  }
}
BENCHMARK(BM_ReadShapeDatabase)->Unit(benchmark::kMillisecond);

void BM_ImportShapeDatabase(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "qrv_bench_shape_import";
  const std::string folder = path.string() + "/";
  if (!HaveDatabase(state)) return;
  for (auto _ : state) {
    const qrv::ImportResult result = qrv::ImportShapeDatabase(kDatabase, folder, true);
    if (!result.ok()) state.SkipWithError(result.error.c_str());
  }
  std::filesystem::remove_all(path);
}
BENCHMARK(BM_ImportShapeDatabase)->Unit(benchmark::kMillisecond);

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
