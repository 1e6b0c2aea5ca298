#include "shapes/shape_browser.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "common/number_text.h"
#include "common/report.h"
#include "common/run_time_error.h"
#include "shapes/shape_file.h"

namespace qrv {
namespace {

// Leaves the read of a data file that could not be opened: the loader asks
// for the folder and starts again.
struct FolderNeeded {};

// Runs the steps of a load. A missing file or a bad file name (also a read
// from a file that failed to open) asks for the folder; any other error shows
// its description and the load goes on with the next step. Each kind of error
// is shown once per load: a file shorter than its counts, or one whose fields
// have slipped out of step, would otherwise bring up a message for every record.
class LoadSteps {
 public:
  explicit LoadSteps(Services& services) : report_(services) {}

  template <class Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (const RunTimeError& error) {
      const ErrorCode code = error.code();
      if (code == ErrorCode::FileNotFound || code == ErrorCode::BadFileNameOrNumber) {
        throw FolderNeeded{};
      }
      if (code == ErrorCode::InputPastEndOfFile) endReached_ = true;
      if (shown_.insert(code).second) report_.Show(error);
    }
  }

  // The end of the file has been reached: every later read would fail silently.
  bool endReached() const { return endReached_; }

 private:
  ErrorReport report_;
  std::set<ErrorCode> shown_;
  bool endReached_ = false;
};

// Reads the designation and the properties of one record. A field that is no
// number, or too large, reads as 0; the rest of the record is still read, so
// that the records after it stay in step, and the first such error is raised
// at the end.
void ReadRecord(ShapeFile& file, const ShapeFamily& family, ShapeRecord& record) {
  record.designation = file.ReadText();
  std::optional<RunTimeError> fieldError;
  for (std::size_t p = 0; p < family.labels.size(); ++p) {
    try {
      record.values[p] = ToSingle(file.ReadNumber());
    } catch (const RunTimeError& error) {
      if (error.code() == ErrorCode::InputPastEndOfFile) throw;
      if (!fieldError) fieldError = error;
    }
  }
  if (fieldError) throw *fieldError;
}

bool IsFile(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(name, ignored);
}

}  // namespace

std::string DefaultDataFolder() {
  if (IsFile("I.CSV")) return "";
#ifdef QRV_SHAPE_DATA_FOLDER
  if (IsFile(QRV_SHAPE_DATA_FOLDER "I.CSV")) return QRV_SHAPE_DATA_FOLDER;
#endif
  return "";
}

std::string NumberText(float value) { return FormatGeneral(value); }

ShapeBrowser::ShapeBrowser(Services& services, ProgramState& state, std::string dataFolder)
    : services_(services), state_(state), dataFolder_(std::move(dataFolder)) {
  state_.printerFont.size = 10;
}

void ShapeBrowser::ClearDisplay() {
  for (int k = 0; k < kShapeLists; ++k) {
    sections_[k].clear();
    lists_[k].Clear();
    listCaptions_[k].clear();
  }
  propertyList_.Clear();
  propertyCaption_.clear();
}

void ShapeBrowser::PressFamily(int index) {
  const auto families = ShapeFamilies();
  if (index < 0 || index >= static_cast<int>(families.size())) return;
  const ShapeFamily& family = families[index];

  ClearDisplay();
  const BusyPointer hourglass(services_);
  shapeFamily_ = family.code;
  for (;;) {
    try {
      ReadFamilyFile(family);
      break;
    } catch (const FolderNeeded&) {
      ClearDisplay();  // nothing of the failed attempt stays listed
      const std::optional<std::string> folder = services_.InputBox(kFolderPrompt, kFolderTitle, "");
      if (!folder) break;  // Cancel gives up, leaving the lists empty
      dataFolder_ = *folder;
    }
  }
  ++loadCount_;
}

void ShapeBrowser::ReadFamilyFile(const ShapeFamily& family) {
  ShapeFile file;
  LoadSteps steps(services_);
  steps.Run([&] { file.Open(dataFolder_ + std::string(family.fileName)); });

  for (std::size_t k = 0; k < family.captions.size(); ++k) {
    int count = 0;
    steps.Run([&] { count = ToInteger(file.ReadNumber()); });
    if (k == 0) {
      steps.Run([&] {
        for (std::size_t heading = 0; heading < family.labels.size(); ++heading) file.ReadText();
      });
    }
    ShapeSection& section = sections_[k];
    ListState& list = lists_[k];
    section.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, ShapeRecord{});
    list.entries.reserve(section.size());
    list.Add(" ");
    for (std::size_t i = 1; i < section.size(); ++i) {
      if (!steps.endReached()) steps.Run([&] { ReadRecord(file, family, section[i]); });
      list.Add(section[i].designation);
    }
    listCaptions_[k] = family.captions[k];
  }
}

void ShapeBrowser::ClickList(int k, int position) {
  if (k < 1 || k > kShapeLists) return;
  ListState& list = lists_[k - 1];
  if (position < 0 || position >= list.count()) return;
  list.selected = position;
  ShowShape(k);
}

void ShapeBrowser::ShowShape(int k) {
  propertyList_.Clear();
  const ShapeFamily* family = FindShapeFamily(shapeFamily_);
  if (!family || k < 1 || k > static_cast<int>(family->captions.size())) return;
  const ShapeSection& section = sections_[k - 1];
  const int i = lists_[k - 1].selected;
  if (i < 0 || i >= static_cast<int>(section.size())) return;

  const ShapeRecord& record = section[i];
  propertyCaption_ = record.designation;
  for (std::size_t p = 0; p < family->labels.size(); ++p) {
    propertyList_.Add(std::string(family->labels[p]) + NumberText(record.values[p]));
  }
  state_.selectedShape = {record.values[family->ix], record.values[family->iy],
                          record.values[family->area]};
}

void ShapeBrowser::PrintShape(ReportOutput how) {
  Report report(state_.printerFont);
  for (int line = 0; line < 3; ++line) report.EmptyLine();
  if (propertyCaption_.empty()) {
    report.EmptyLine();
  } else {
    report.AtZone(propertyCaption_);
  }
  report.EmptyLine();
  for (const std::string& line : propertyList_.entries) report.AtZone(line);
  report.SetJob(ReportTitle(ToolId::ShapeBrowser, propertyCaption_),
                PdfFileName(propertyCaption_, "shape-report"));
  SendReport(services_, report, how);
}

void ShapeBrowser::ChooseFonts() { ChoosePrinterFont(services_, state_.printerFont, true); }

void ShapeBrowser::Done() { state_.shapeReady = true; }

}  // namespace qrv
