// The shapes database importer on any CSV text, as the browser's import runs
// it (file chosen, folder chosen, replacing asked) or in one step as
// ImportShapeDatabase: a failed read gives its message and leaves the folder
// as it was; a successful one writes tables that the browser's own loader
// reads back with the counts the import reported; reading in pieces side by
// side gives what one piece gives.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "common/program_state.h"
#include "fuzz_input.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_data.h"
#include "shapes/shape_import.h"

namespace {

namespace fs = std::filesystem;
using qrv::fuzz::Check;

// A folder of this process's own, removed at its end: the CSV file beside
// the tables' folder.
struct Scratch {
  fs::path path;
  Scratch() {
    const fs::path shm = "/dev/shm";
    const fs::path root = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    path = root / ("qrv_fuzz_import_" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& Base() {
  static const Scratch scratch;
  return scratch.path;
}

// The names and contents of the files in `folder`.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The browser's questions answered: this file, this folder, and `replace`.
class ImportServices : public qrv::fuzz::QuietServices {
 public:
  ImportServices(std::string csv, std::string folder, bool replace)
      : csv_(std::move(csv)), folder_(std::move(folder)), replace_(replace) {}
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return csv_;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return folder_;
  }
  bool AskYesNo(const std::string&) override { return replace_; }
  std::string DocumentsFolder() override { return (Base() / "documents").string() + "/"; }

 private:
  std::string csv_, folder_;
  bool replace_;
};

bool PlainText(const std::string& text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

// The tables in `folder` as the browser loads them hold `database`'s lists.
void CheckTablesReadBack(const qrv::ShapeDatabase& database, const std::string& folder) {
  const auto families = qrv::ShapeFamilies();
  for (std::size_t f = 0; f < families.size(); ++f) {
    qrv::fuzz::QuietServices services;
    qrv::ProgramState state;
    qrv::ShapeBrowser browser(services, state, folder);
    browser.Load();
    browser.PressFamily(static_cast<int>(f));
    Check(services.messages == 0,
          "imported " + std::string(families[f].fileName) + " loads with: " + services.lastMessage);
    for (std::size_t k = 0; k < families[f].captions.size(); ++k) {
      const std::vector<qrv::ShapeRecord>& records = database.lists[f][k];
      const qrv::ShapeSection& loaded = browser.section(static_cast<int>(k) + 1);
      Check(loaded.size() == records.size() + 1,
            "imported " + std::string(families[f].fileName) + " list " + std::to_string(k + 1) +
                " holds " + std::to_string(loaded.size() - 1) + " shapes, the import wrote " +
                std::to_string(records.size()));
      for (std::size_t r = 0; r < records.size(); ++r) {
        if (PlainText(records[r].designation)) {
          Check(loaded[r + 1].designation == records[r].designation,
                "designation read back differs: " + loaded[r + 1].designation);
        }
        Check(loaded[r + 1].values == records[r].values,
              "values of " + records[r].designation + " read back differ");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qrv::fuzz::Input input(data, size);
  const int mode = input.Choice(8);
  const bool throughBrowser = mode & 1;  // else ImportShapeDatabase
  const bool replace = mode & 2;         // the answer to "Replace them?"
  const bool tablesThere = mode & 4;     // the folder already holds a table

  const fs::path csv = Base() / "database.csv";
  const fs::path folder = Base() / "tables";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::remove_all(Base() / "documents", ignored);
  {
    const std::string_view text = input.Rest();
    std::ofstream file(csv, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  if (tablesThere) {
    fs::create_directories(folder);
    std::ofstream(folder / "I.CSV", std::ios::binary) << "1,A\n\"KEPT\",1\n";
  }
  const std::string folderText = folder.string() + "/";
  const auto before = Contents(folder);

  // What the importer reports for this file, read on its own.
  const qrv::ShapeDatabaseRead read = qrv::ReadShapeDatabase(csv.string());
  if (read.ok()) {
    Check(read.database.written() > 0, "a successful read holds no shapes");
    int typed = 0;
    for (const auto& [type, count] : read.database.typeCounts) typed += count;
    Check(typed == read.database.written() + read.database.leftOutCount(),
          "shapes by type are not those written and left out");
  } else {
    Check(read.error.find(csv.string()) != std::string::npos,
          "the message does not name the file: " + read.error);
  }

  // Read in pieces side by side, wherever they fall: the same result.
  for (const unsigned pieces : {2u, 7u}) {
    const qrv::ShapeDatabaseRead inPieces = qrv::ReadShapeDatabase(csv.string(), pieces);
    Check(inPieces.error == read.error,
          "read in " + std::to_string(pieces) + " pieces, the message differs: " + inPieces.error);
    if (read.ok()) {
      const std::vector<qrv::TableFile> whole = qrv::ShapeTableFiles(read.database);
      const std::vector<qrv::TableFile> files = qrv::ShapeTableFiles(inPieces.database);
      for (std::size_t f = 0; f < whole.size(); ++f) {
        Check(files[f].content == whole[f].content,
              "read in " + std::to_string(pieces) + " pieces, " + whole[f].name + " differs");
      }
    }
  }

  bool wrote = false;
  if (throughBrowser) {
    ImportServices services(csv.string(), folderText, replace);
    qrv::ProgramState state;
    qrv::ShapeBrowser browser(services, state, "");
    browser.Load();
    wrote = browser.ImportDatabase();
    Check(services.messages <= 1, "more than one message for one import");
    if (!read.ok()) {
      Check(services.lastMessage == read.error, "the browser shows another message than the read");
    } else if (wrote) {
      Check(services.lastMessage == qrv::ImportSummary(read.database, csv.string(), folderText),
            "the browser's summary is not the import's");
    }
    Check(wrote == (read.ok() && (replace || !tablesThere)),
          "the import wrote, or did not, unasked");
    if (!read.ok()) {
      Check(services.messages == 1 && !services.lastMessage.empty(),
            "a failed read shows no message");
    }
    Check(!fs::exists(Base() / "documents" / "Quorvane shapes"),
          "the suggested folder, unused, was left behind");
  } else {
    const qrv::ImportResult result = qrv::ImportShapeDatabase(csv.string(), folderText, replace);
    Check(result.ok() == read.ok() || result.replaceRefused, "the one-step import reads otherwise");
    Check(result.replaceRefused == (read.ok() && tablesThere && !replace),
          "replacing was refused, or not, unasked");
    if (!read.ok()) Check(result.error == read.error, "the one-step import says another thing");
    wrote = result.ok();
  }

  if (wrote) {
    CheckTablesReadBack(read.database, folderText);
    const auto after = Contents(folder);
    for (const qrv::ShapeFamily& family : qrv::ShapeFamilies()) {
      Check(after.count(std::string(family.fileName)) == 1,
            "the import did not write " + std::string(family.fileName));
    }
    Check(after.count(std::string(qrv::kPropertiesFile)) == 1,
          "the import did not write the published properties");
    Check(after.size() == qrv::ShapeFamilies().size() + 1, "the import left other files");
  } else {
    Check(Contents(folder) == before, "an import that failed changed the folder");
  }
  return 0;
}
