// The command-line calculator on any command line, run in-process: the
// input's lines are the arguments, one a line ("''" for an empty one), and
// whatever follows the first empty line is standard input. The exit status
// is 0, 1 or 2; a refusal or usage error says why on standard error; a
// result asked for with --json is one JSON object.
//
// The command runs in a folder of this target's own, which holds its
// fixtures ("outline", "masses", "frequencies", "large", "database.csv", the
// data folder "tables/"; "@NAME" gives a fixture's whole path and "@missing" a missing
// file's), and which is emptied of everything else after each run, so that
// what a command writes stays there. A word that reaches out of it (an
// absolute path, "..") names a missing file instead. Iteration counts are
// capped, so that one input runs in milliseconds.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/cli.h"
#include "fuzz_input.h"
#include "shapes/shape_data.h"
#include "shapes/shape_import.h"

namespace {

namespace fs = std::filesystem;
using qrv::fuzz::Check;

constexpr double kMaxFuzzIterations = 5000;

// The fixtures, made once in a folder of this process's own.
struct Fixtures {
  fs::path base;
  std::string tables;  // a data folder, ending in "/"

  Fixtures() {
    const fs::path shm = "/dev/shm";
    const fs::path root = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    base = root / ("qrv_fuzz_cli_" + std::to_string(::getpid()));
    fs::create_directories(base);
    Write("outline", "# a 4 x 6 rectangle\n0 0 4 0\n4 0 4 6\n4 6 0 6\n0 6 0 0\n");
    Write("masses", "500 5\n250, 12.5\n");
    Write("frequencies", "14.38\n32.36 8\n");
    Write("large", std::string((1 << 20) + 1, '1'));
    Write("database.csv",
          "Type,AISC_Manual_Label,A,d,tw,bf,tf,Ix,Sx,rx,Iy,Sy,ry,Zx,Zy\n"
          "W,W8X10,3.17,8.44,0.18,4.22,0.219,33.0,8.36,3.45,2.24,1.13,0.900,9.49,1.78\n");
    tables = (base / "tables").string() + "/";
    const std::string error = qrv::WriteShapeTables(SmallDatabase(), tables);
    Check(error.empty(), "fixture tables: " + error);
  }

  ~Fixtures() {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }

  std::string Path(std::string_view name) const { return (base / name).string(); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(base / name, std::ios::binary) << text;
  }

  // A shape or two in every family, with made-up properties.
  static qrv::ShapeDatabase SmallDatabase() {
    qrv::ShapeDatabase database;
    const auto families = qrv::ShapeFamilies();
    const char* names[qrv::kFamilyCount][2] = {
        {"W10X12", "W8X10"}, {"C6X8.2", "C4X5.4"}, {"L4X4X1/2", "L3X2X1/4"},
        {"WT5X6", "WT4X5"},  {"P2STD", "P3STD"},   {"HSS4X4X1/4", "HSS3X3X1/8"}};
    for (int f = 0; f < qrv::kFamilyCount; ++f) {
      for (std::size_t k = 0; k < families[f].captions.size(); ++k) {
        for (int r = 0; r < (k == 0 ? 2 : 1); ++r) {
          qrv::ShapeRecord record;
          record.designation = std::string(names[f][r]) + (k ? "-" + std::to_string(k) : "");
          for (int p = 0; p < qrv::kMaxProperties; ++p) record.values[p] = 1.5f + p + r;
          database.lists[f][k].push_back(record);
        }
      }
    }
    return database;
  }
};

const Fixtures& TheFixtures() {
  static const Fixtures fixtures;
  return fixtures;
}

// Whether `text`, with blanks and quotes around it removed, is a path out
// of the current folder.
bool ReachesOut(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\"'");
  return text.find("..") != std::string_view::npos ||
         (first != std::string_view::npos && (text[first] == '/' || text[first] == '~'));
}

// A word that may be read as a path: a fixture's name with '@' becomes its
// path, and a word (or its value after '=') reaching out of the fixtures'
// folder becomes a missing file.
std::string Safe(const std::string& word, const Fixtures& fixtures) {
  static constexpr std::string_view kFixtures[] = {"outline", "masses",       "frequencies",
                                                   "large",   "database.csv", "missing"};
  if (word == "''") return "";
  if (word == "@tables") return fixtures.tables;
  for (const std::string_view name : kFixtures) {
    if (word == "@" + std::string(name)) return fixtures.Path(name);
  }
  const std::size_t equals = word.find('=');
  if (equals != std::string::npos) {
    const std::string value = word.substr(equals + 1);
    if (value.starts_with("@") || ReachesOut(value)) {
      return word.substr(0, equals + 1) +
             Safe(value.starts_with("@") ? value : "@missing", fixtures);
    }
  }
  return ReachesOut(word) ? fixtures.Path("missing") : word;
}

// Removes what a command left in the fixtures' folder.
void Tidy(const Fixtures& fixtures) {
  static const std::set<std::string> kKept = {"outline", "masses",       "frequencies",
                                              "large",   "database.csv", "tables"};
  std::error_code error;
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(fixtures.base, error)) {
    if (!kKept.count(entry.path().filename().string())) left.push_back(entry.path());
  }
  for (const fs::path& path : left) fs::remove_all(path, error);
}

// An iteration count beyond the bound is given as the bound.
std::string Capped(const std::string& value) {
  char* end = nullptr;
  const double count = std::strtod(value.c_str(), &end);
  if (end != value.c_str() && !(std::fabs(count) <= kMaxFuzzIterations)) {
    return std::to_string(static_cast<int>(kMaxFuzzIterations));
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fixtures& fixtures = TheFixtures();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t blank = text.find("\n\n");
  const std::string_view words = text.substr(0, blank);
  const std::string standardInput(blank == std::string_view::npos ? std::string_view{}
                                                                  : text.substr(blank + 2));
  std::vector<std::string> args;
  // One word a line; a line end after the last word ends it.
  for (std::size_t from = 0; from < words.size();) {
    const std::size_t end = std::min(words.find('\n', from), words.size());
    // An argument of a real command line ends at its first zero byte.
    const std::string_view word = words.substr(from, end - from);
    args.push_back(Safe(std::string(word.substr(0, word.find('\0'))), fixtures));
    from = end + 1;
    if (args.size() >= 64) break;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].starts_with("--iterations=")) {
      args[i] = "--iterations=" + Capped(args[i].substr(13));
    } else if (args[i] == "--iterations" && i + 1 < args.size()) {
      args[i + 1] = Capped(args[i + 1]);
    }
  }

  // --json asks for JSON when it is an option (before any "--"), unless help
  // or the version is asked for.
  bool json = false;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--json") json = true;
    if (arg.starts_with("--json=") || arg == "--help" || arg == "--version" ||
        (arg.starts_with("-") && !arg.starts_with("--") && arg.find('h') != std::string::npos)) {
      json = false;
      break;
    }
  }

  std::istringstream in(standardInput);
  const fs::path home = fs::current_path();
  fs::current_path(fixtures.base);
  const qrv::cli::CliResult result = qrv::cli::RunCli(args, in, {fixtures.tables});
  fs::current_path(home);
  Tidy(fixtures);
  Check(result.exitCode == 0 || result.exitCode == 1 || result.exitCode == 2,
        "exit status " + std::to_string(result.exitCode));
  if (result.exitCode == 0) {
    Check(!result.out.empty(), "a command that was done printed nothing");
  } else {
    Check(!result.err.empty(), "status " + std::to_string(result.exitCode) + " without a reason");
  }
  if (json && result.exitCode == 0) {
    const nlohmann::json parsed = nlohmann::json::parse(result.out, nullptr, false);
    Check(!parsed.is_discarded() && parsed.is_object(),
          "--json printed no JSON object: " + result.out);
  }
  return 0;
}
