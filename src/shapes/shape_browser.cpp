#include "shapes/shape_browser.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "common/data_folders.h"
#include "common/number_text.h"
#include "common/platform/same_file.h"
#include "common/platform/utf8_path.h"
#include "common/report.h"
#include "common/run_time_error.h"
#include "shapes/shape_file.h"
#include "shapes/shape_import.h"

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
      if (shown_.insert(code).second) {
        report_.Show(error);
        messages_.emplace_back(error.what());
      }
    }
  }

  // The end of the file has been reached: every later read would fail silently.
  bool endReached() const { return endReached_; }
  // The messages shown, in order.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  ErrorReport report_;
  std::set<ErrorCode> shown_;
  std::vector<std::string> messages_;
  bool endReached_ = false;
};

// What refused a load that showed `messages`: the file, then the messages,
// each once in a row, one a line.
Refusal LoadRefusal(const std::string& fileName, const std::vector<std::string>& messages) {
  if (messages.empty()) return {};
  std::string text = fileName + ": " + messages.front();
  for (std::size_t m = 1; m < messages.size(); ++m) {
    if (messages[m] != messages[m - 1]) text += "\n" + messages[m];
  }
  return Refusal::Because(std::move(text));
}

// Reads the designation and the properties of one record. A field that is no
// number, too large or too long reads as 0 (a designation as empty); the rest
// of the record is still read, so that the records after it stay in step,
// and the first such error is raised at the end.
void ReadRecord(ShapeFile& file, const ShapeFamily& family, ShapeRecord& record) {
  std::optional<RunTimeError> fieldError;
  const auto readField = [&](auto&& read) {
    try {
      read();
    } catch (const RunTimeError& error) {
      if (error.code() == ErrorCode::InputPastEndOfFile) throw;
      if (!fieldError) fieldError = error;
    }
  };
  readField([&] { record.designation = file.ReadText(); });
  for (std::size_t p = 0; p < family.labels.size(); ++p) {
    readField([&] { record.values[p] = ToSingle(file.ReadNumber()); });
  }
  if (fieldError) throw *fieldError;
}

// Runs `read`; an error it raises is raised again with a second line saying
// where in the file it arose (`place()`). The end of the file needs no place.
template <class Place, class Read>
void ReadAt(Place&& place, Read&& read) {
  try {
    read();
  } catch (const RunTimeError& error) {
    if (error.code() == ErrorCode::InputPastEndOfFile) throw;
    throw RunTimeError(error.code(), place());
  }
}

// "In I.CSV: record 3 of 'W' MEMBERS ("W14X90")": the file, the list, the
// record's number in it and its designation where it has one.
std::string RecordPlace(const std::string& fileName, std::string_view list, std::size_t number,
                        const std::string& designation) {
  std::string place =
      "In " + fileName + ": record " + std::to_string(number) + " of " + std::string(list);
  if (!designation.empty()) place += " (\"" + designation + "\")";
  return place;
}

bool IsFile(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathFromUtf8(name), ignored);
}

// A folder as a data folder: with its trailing separator.
std::string AsFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool SameFolder(const std::string& a, const std::string& b) {
  return SameFile(AsFolder(a), AsFolder(b));
}

// A folder made for the user's convenience, removed again on leaving the
// scope unless something was put into it.
struct RemovedIfEmpty {
  explicit RemovedIfEmpty(std::string madeFolder) : folder(std::move(madeFolder)) {}
  ~RemovedIfEmpty() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove(PathFromUtf8(folder), ignored);  // unless empty
  }
  std::string folder;
};

}  // namespace

std::string FindDataFolder(Services& services, const std::optional<std::string>& given) {
  DataFolderSearch search;
  search.given = given;
  search.remembered = services.ReadSetting(kDataFolderSetting).value_or("");
  search.shipped = services.ShippedDataFolders();
  return FirstDataFolder(search, "I.CSV");
}

std::string FindDataFolder(Services& services, const ProgramState& state) {
  return FindDataFolder(services, state.dataFolderOption.empty()
                                      ? std::nullopt
                                      : std::optional<std::string>(state.dataFolderOption));
}

bool IsSampleFolder(Services& services, const std::string& folder) {
  const std::vector<std::string> shipped = services.ShippedDataFolders();
  return std::any_of(shipped.begin(), shipped.end(),
                     [&](const std::string& sample) { return SameFolder(sample, folder); });
}

std::string SampleFolderRefusal(const std::string& folder) {
  return folder +
         " holds the sample shipped with the program. "
         "Choose another folder for the complete tables.";
}

std::string FolderInWords(const std::string& folder) {
  return folder.empty() ? std::string("the current folder") : folder;
}

std::string ImportFolderSuggestion(Services& services, const std::string& dataFolder) {
  if (!dataFolder.empty() && IsFile(AsFolder(dataFolder) + "I.CSV") &&
      !IsSampleFolder(services, dataFolder)) {
    return AsFolder(dataFolder);
  }
  return AsFolder(services.DocumentsFolder()) + "Quorvane shapes/";
}

std::string NumberText(float value) { return FormatGeneral(value); }

int TypedSearchRow(std::span<const std::string> entries, std::string_view typed, int current) {
  if (typed.empty() || entries.empty()) return -1;
  const auto fold = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  const auto startsWith = [&](const std::string& entry) {
    return entry.size() >= typed.size() &&
           std::equal(typed.begin(), typed.end(), entry.begin(),
                      [&](char a, char b) { return fold(a) == fold(b); });
  };
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    if (entries[i].size() == typed.size() && startsWith(entries[i])) return i;
  }
  const int start = current >= 0 && current < count ? current : 0;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count;
    if (startsWith(entries[i])) return i;
  }
  return -1;
}

ShapeBrowser::ShapeBrowser(Services& services, ProgramState& state, std::string dataFolder)
    : services_(services), state_(state), dataFolder_(std::move(dataFolder)) {}

const std::vector<FaceList<ShapeBrowser>>& ShapeBrowser::ListFace() {
  static const std::vector<FaceList<ShapeBrowser>> rows = {
      {"properties", "Shape properties",
       [](const ShapeBrowser& m) -> const ListState& { return m.propertyList(); }},
  };
  return rows;
}

void ShapeBrowser::Load() { state_.printerFont.size = 10; }

void ShapeBrowser::ClearDisplay() {
  for (int k = 0; k < kShapeLists; ++k) {
    sections_[k].clear();
    lists_[k].Clear();
    listCaptions_[k].clear();
  }
  propertyList_.Clear();
  propertyCaption_.clear();
}

Refusal ShapeBrowser::LoadFamily(int index) {
  const auto families = ShapeFamilies();
  if (index < 0 || index >= static_cast<int>(families.size())) return {};
  const ShapeFamily& family = families[index];

  ClearDisplay();
  const BusyPointer hourglass(services_);
  shapeFamily_ = family.code;
  Refusal refusal;
  bool answered = false;
  for (;;) {
    try {
      refusal = LoadRefusal(dataFolder_ + std::string(family.fileName), ReadFamilyFile(family));
      // A folder answered in the prompt that held the file is kept for the next start.
      if (answered) services_.WriteSetting(kDataFolderSetting, dataFolder_);
      break;
    } catch (const FolderNeeded&) {
      ClearDisplay();  // nothing of the failed attempt stays listed
      const std::optional<std::string> folder = services_.InputBox(kFolderPrompt, kFolderTitle, "");
      if (!folder) {  // Cancel gives up, leaving the lists empty
        refusal = Refusal::Because(dataFolder_ + std::string(family.fileName) +
                                   ": the file cannot be opened");
        break;
      }
      dataFolder_ = *folder;
      answered = true;
    }
  }
  ++loadCount_;
  return refusal;
}

std::vector<std::string> ShapeBrowser::ReadFamilyFile(const ShapeFamily& family) {
  ShapeFile file;
  LoadSteps steps(services_);
  const std::string fileName = dataFolder_ + std::string(family.fileName);
  steps.Run([&] { file.OpenTable(dataFolder_, family.fileName); });

  for (std::size_t k = 0; k < family.captions.size(); ++k) {
    const std::string_view listName = family.captions[k];
    int count = 0;
    steps.Run([&] {
      ReadAt([&] { return "In " + fileName + ": the count of " + std::string(listName); },
             [&] { count = ToInteger(file.ReadNumber()); });
    });
    if (k == 0) {
      steps.Run([&] {
        for (std::size_t heading = 0; heading < family.labels.size(); ++heading) file.SkipText();
      });
    }
    ShapeSection& section = sections_[k];
    ListState& list = lists_[k];
    section.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, ShapeRecord{});
    list.entries.reserve(section.size());
    list.Add(" ");
    for (std::size_t i = 1; i < section.size(); ++i) {
      ShapeRecord& record = section[i];
      if (!steps.endReached()) {
        steps.Run([&] {
          ReadAt([&] { return RecordPlace(fileName, listName, i, record.designation); },
                 [&] { ReadRecord(file, family, record); });
        });
      }
      list.Add(record.designation);
    }
    listCaptions_[k] = family.captions[k];
  }
  return steps.messages();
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

void ShapeBrowser::ChoosePrinterFont() {
  qrv::ChoosePrinterFont(services_, state_.printerFont, true);
}

void ShapeBrowser::Done() { state_.shapeReady = true; }

bool ShapeBrowser::ImportDatabase() {
  const std::optional<std::string> csv =
      services_.ChooseOpenFile("Import shapes database", services_.DocumentsFolder(),
                               "CSV files (*.csv *.CSV);;All files (*)");
  if (!csv) return false;
  ShapeDatabaseRead read;
  {
    const BusyPointer hourglass(services_);
    read = ReadShapeDatabase(*csv);
  }
  if (!read.ok()) {
    services_.ShowMessage(read.error);
    return false;
  }
  // The suggested folder is made, so that the folder dialog opens in it and
  // choosing it is one click; it goes again unless the tables went there.
  const std::string suggestion = ImportFolderSuggestion(services_, dataFolder_);
  std::error_code ignored;
  const bool made = std::filesystem::create_directories(PathFromUtf8(suggestion), ignored);
  const RemovedIfEmpty unused(made ? suggestion : "");
  const std::optional<std::string> chosen =
      services_.ChooseFolder("Folder for the shape tables", suggestion);
  if (!chosen) return false;
  const std::string folder = AsFolder(*chosen);
  if (IsSampleFolder(services_, folder)) {
    services_.ShowMessage(SampleFolderRefusal(folder));
    return false;
  }
  const std::vector<std::string> existing = ExistingShapeTables(folder);
  if (!existing.empty()) {
    std::string names;
    for (const std::string& name : existing) names += (names.empty() ? "" : ", ") + name;
    if (!services_.AskYesNo(folder + " already holds " + names + ". Replace them?")) return false;
  }
  TableSetReplace written;
  {
    const BusyPointer hourglass(services_);
    // Replacing was asked about only for the tables seen; others put there
    // meanwhile are refused.
    written = ReplaceShapeTables(read.database, folder, !existing.empty());
  }
  if (!written.changed) {
    services_.ShowMessage(written.error);
    return false;
  }
  if (!written.ok()) services_.ShowMessage(written.error);  // written, not all in place yet
  dataFolder_ = folder;
  services_.WriteSetting(kDataFolderSetting, folder);
  const ShapeFamily* shown = FindShapeFamily(shapeFamily_);
  PressFamily(shown ? static_cast<int>(shown - ShapeFamilies().data()) : 0);
  services_.ShowMessage(ImportSummary(read.database, *csv, folder));
  return true;
}

Refusal ShapeBrowser::ShowNamed(const std::string& type, const std::string& designation) {
  const int family = FamilyOfType(type);
  const auto find = [&]() -> std::pair<int, int> {
    for (int k = 1; k <= kShapeLists; ++k) {
      const std::vector<std::string>& entries = lists_[k - 1].entries;
      for (int p = 1; p < static_cast<int>(entries.size()); ++p) {
        if (entries[p] == designation) return {k, p};
      }
    }
    return {0, 0};
  };
  if (family >= 0) {
    if (shapeFamily_ != ShapeFamilies()[family].code || find().first == 0) PressFamily(family);
    if (const auto [k, position] = find(); k > 0) {
      ClickList(k, position);
      return {};
    }
  }
  const std::string message = designation + " has no list in this window; All Properties shows it.";
  services_.ShowMessage(message);
  return Refusal::Because(message);
}

void ShapeBrowser::ShowPick(int family, int k, int position, const std::string& designation) {
  const auto families = ShapeFamilies();
  if (family < 0 || family >= static_cast<int>(families.size()) || k < 1 || k > kShapeLists) return;
  const auto holds = [&] {
    const ShapeSection& shapes = sections_[k - 1];
    return shapeFamily_ == families[family].code && position >= 1 &&
           position < static_cast<int>(shapes.size()) &&
           shapes[position].designation == designation;
  };
  if (!holds()) PressFamily(family);
  if (holds()) {
    ClickList(k, position);
  } else {
    services_.ShowMessage(designation + " is no longer in " + dataFolder_ +
                          std::string(families[family].fileName) + ".");
  }
}

}  // namespace qrv
