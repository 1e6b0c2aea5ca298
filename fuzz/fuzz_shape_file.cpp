// The shape data files as the browser reads them: any bytes in any of the six
// family files load what they can, show each kind of error once, and leave
// lists and sections in agreement; every entry can then be shown and printed.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/program_state.h"
#include "fuzz_input.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_data.h"
#include "shapes/shape_file.h"

namespace {

using qrv::fuzz::Check;

// A folder of this process's own for the file under test, removed at its end.
struct Scratch {
  std::string folder;
  Scratch() {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const std::filesystem::path path = base / ("qrv_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    folder = path.string() + "/";
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const std::string& Folder() {
  static const Scratch scratch;
  return scratch.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qrv::fuzz::Input input(data, size);
  const auto families = qrv::ShapeFamilies();
  const int family = input.Choice(static_cast<int>(families.size()));
  const std::string_view contents = input.Rest();
  {
    std::ofstream file(Folder() + std::string(families[family].fileName),
                       std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }

  qrv::fuzz::QuietServices services;
  qrv::ProgramState state;
  qrv::ShapeBrowser browser(services, state, Folder());
  browser.Load();
  browser.PressFamily(family);
  // Every kind of error at most once: four kinds a file can raise, and the end.
  Check(services.messages <= 8, "more messages than kinds of error");

  const std::size_t lists = families[family].captions.size();
  for (int k = 1; k <= qrv::kShapeLists; ++k) {
    const auto& list = browser.list(k);
    if (static_cast<std::size_t>(k) > lists) {
      Check(list.count() == 0, "a list beyond the family's holds entries");
      continue;
    }
    Check(list.count() >= 1 && static_cast<std::size_t>(list.count()) == browser.section(k).size(),
          "list and section disagree");
    // Show the first, a middle and the last entry.
    for (const int i : {0, list.count() / 2, list.count() - 1}) {
      browser.ClickList(k, i);
      Check(static_cast<std::size_t>(browser.propertyList().count()) ==
                families[family].labels.size(),
            "a shown shape lacks properties");
      for (const std::string& line : browser.propertyList().entries) {
        Check(line.size() < 64, "a property line is too long: " + line);
      }
      // Code page text grows by up to three bytes a character in UTF-8.
      Check(browser.propertyCaption().size() <= 3 * qrv::kMaxTextField, "caption beyond the limit");
    }
  }
  browser.PrintShape();
  return 0;
}
