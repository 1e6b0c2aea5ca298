#include "shapes/published_shape_selection.h"

#include <algorithm>

#include "common/ascii_text.h"
#include "common/number_entry.h"
#include "common/platform/file_replace.h"
#include "common/report.h"
#include "shapes/all_properties.h"
#include "shapes/shape_import.h"
#include "shapes/shape_selection.h"

namespace qrv {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

std::string Note(const std::string& text) {
  return IsBlank(text) || WholeNumber(text) ? "" : "not a number: not used";
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

PublishedShapeSelection::PublishedShapeSelection(Services& services, ProgramState& state)
    : services_(services), state_(state) {}

void PublishedShapeSelection::Load(const std::string& dataFolder) {
  folder_ = dataFolder;
  system_ = RememberedUnitSystem(services_);
  table_ = ReadPublishedTable(folder_);
  groupShapesStale_ = true;
  ++textsVersion_;
  source_ = "Published properties from " +
            (folder_.empty() ? std::string("the current folder") : folder_);
  Update();
}

void PublishedShapeSelection::ChooseGroup(int index) {
  if (index < 0 || index >= static_cast<int>(PublishedGroups().size())) return;
  if (index != group_) groupShapesStale_ = true;
  group_ = index;
  Update();
}

void PublishedShapeSelection::ChooseSystem(UnitSystem system) {
  // A requirement stays on the property of the same name.
  std::array<std::string, kRequirementRows> names;
  const std::vector<std::string>& before = table_.table.Names(system_);
  for (int r = 0; r < kRequirementRows; ++r) {
    const int p = requirements_[r].property;
    if (p >= 0 && p < static_cast<int>(before.size())) names[r] = before[p];
  }
  if (system != system_) {
    groupShapesStale_ = true;
    ++textsVersion_;
  }
  system_ = system;
  services_.WriteSetting(kUnitSystemSetting, system == UnitSystem::Metric ? "metric" : "US");
  for (int r = 0; r < kRequirementRows; ++r) {
    if (!names[r].empty())
      requirements_[r].property = table_.table.PropertyIndex(system_, names[r]);
  }
  Update();
}

void PublishedShapeSelection::ChooseProperty(int row, int property) {
  if (row < 0 || row >= kRequirementRows) return;
  const int count = static_cast<int>(table_.table.Names(system_).size());
  requirements_[row].property = property >= 0 && property < count ? property : -1;
  Update();
}

void PublishedShapeSelection::SetMinimum(int row, std::string text) {
  if (row < 0 || row >= kRequirementRows) return;
  requirements_[row].minimum = std::move(text);
  Update();
}

void PublishedShapeSelection::SetMaximum(int row, std::string text) {
  if (row < 0 || row >= kRequirementRows) return;
  requirements_[row].maximum = std::move(text);
  Update();
}

std::vector<std::string> PublishedShapeSelection::PropertyChoices() const {
  std::vector<std::string> choices;
  for (const std::string& name : table_.table.Names(system_))
    choices.push_back(PublishedHeading(name, system_));
  return choices;
}

std::string PublishedShapeSelection::minimumNote(int row) const {
  return row < 0 || row >= kRequirementRows ? "" : Note(requirements_[row].minimum);
}

std::string PublishedShapeSelection::maximumNote(int row) const {
  return row < 0 || row >= kRequirementRows ? "" : Note(requirements_[row].maximum);
}

void PublishedShapeSelection::Update() {
  found_.clear();
  columns_.clear();
  rows_.clear();
  rowsMade_ = false;
  headings_ = {"Shape"};
  if (!table_.ok()) {
    groupShapes_.clear();
    status_ = table_.error;
    return;
  }
  const PublishedTable& table = table_.table;
  const PublishedGroup& group = PublishedGroups()[group_];
  if (groupShapesStale_) {
    groupShapes_ = PublishedGroupShapes(table, group, system_);
    groupShapesStale_ = false;
  }
  const std::vector<std::string>& names = table.Names(system_);
  std::vector<PublishedBound> bounds;
  for (const Row& r : requirements_) {
    if (r.property < 0 || r.property >= static_cast<int>(names.size())) continue;
    PublishedBound bound{names[r.property], WholeNumber(r.minimum), WholeNumber(r.maximum)};
    if (!bound.minimum && !bound.maximum) continue;
    const auto same = std::find_if(bounds.begin(), bounds.end(),
                                   [&](const PublishedBound& b) { return b.name == bound.name; });
    if (same == bounds.end()) {
      bounds.push_back(bound);
      continue;
    }
    if (bound.minimum)
      same->minimum = same->minimum ? std::max(*same->minimum, *bound.minimum) : bound.minimum;
    if (bound.maximum)
      same->maximum = same->maximum ? std::min(*same->maximum, *bound.maximum) : bound.maximum;
  }
  const std::vector<std::string> shown = ShownPublished(bounds);
  for (const std::string& name : shown) {
    headings_.push_back(PublishedHeading(name, system_));
    columns_.push_back(table.PropertyIndex(system_, name));
  }
  if (const std::string problem = PublishedBoundProblem(table, bounds, system_); !problem.empty()) {
    status_ = problem;
    return;
  }
  found_ = MeetingBounds(table, groupShapes_, bounds, system_);
  status_ = SelectionStatus(std::string(group.name), found_.size(), !bounds.empty());
}

const std::vector<std::vector<std::string>>& PublishedShapeSelection::rows() const {
  if (!rowsMade_) {
    rows_.clear();
    rows_.reserve(found_.size());
    for (std::size_t r = 0; r < found_.size(); ++r) {
      std::vector<std::string> row;
      row.reserve(columns_.size() + 1);
      for (int c = 0; c <= static_cast<int>(columns_.size()); ++c)
        row.emplace_back(Cell(found_[r], c));
      rows_.push_back(std::move(row));
    }
    rowsMade_ = true;
  }
  return rows_;
}

std::string_view PublishedShapeSelection::Cell(int shape, int column) const {
  constexpr std::string_view kNone;
  const std::vector<PublishedShape>& shapes = table_.table.shapes;
  if (shape < 0 || shape >= static_cast<int>(shapes.size()) || column < 0 ||
      column > static_cast<int>(columns_.size())) {
    return kNone;
  }
  const bool us = system_ == UnitSystem::US;
  if (column == 0) return us ? shapes[shape].usName : shapes[shape].metricName;
  const PublishedTexts& texts = us ? shapes[shape].us : shapes[shape].metric;
  const int property = columns_[column - 1];
  return property < 0 || property >= static_cast<int>(texts.size()) ? kNone : texts[property];
}

std::optional<double> PublishedShapeSelection::CellNumber(int shape, int column) const {
  const std::vector<PublishedShape>& shapes = table_.table.shapes;
  if (shape < 0 || shape >= static_cast<int>(shapes.size()) || column < 1 ||
      column > static_cast<int>(columns_.size())) {
    return PublishedNumber(Cell(shape, column));
  }
  return PublishedValue(shapes[shape], system_, columns_[column - 1]);
}

std::optional<std::pair<std::string, std::string>> PublishedShapeSelection::Pick(int row) const {
  if (row < 0 || row >= static_cast<int>(found_.size())) return std::nullopt;
  const PublishedShape& shape = table_.table.shapes[found_[row]];
  return std::make_pair(shape.type, shape.usName);
}

bool PublishedShapeSelection::BrowserLists(int row) const {
  if (row < 0 || row >= static_cast<int>(found_.size())) return false;
  const PublishedTable& table = table_.table;
  const PublishedShape& shape = table.shapes[found_[row]];
  if (FamilyOfType(shape.type) < 0 || FindPublishedGroup("HSS round")->holds(table, shape))
    return false;
  if (shape.type != "PIPE") return true;
  const std::string name = AsciiLowered(shape.usName);
  return name.ends_with("std") || name.ends_with("xs");  // "xxs" ends with "xs"
}

std::string PublishedShapeSelection::TableText() const {
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "\t" : "") + cells[c];
    text += '\n';
  };
  line(headings_);
  for (const std::vector<std::string>& row : rows()) line(row);
  return text;
}

void PublishedShapeSelection::Copy() { services_.SetClipboardText(TableText()); }

void PublishedShapeSelection::ExportCsv() {
  const std::optional<std::string> path =
      services_.ChooseSaveFile("Export the selection as CSV",
                               services_.DocumentsFolder() + "/shapes.csv", "CSV files (*.csv)");
  if (!path) return;
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "," : "") + CsvField(cells[c]);
    text += "\r\n";
  };
  line(headings_);
  for (const std::vector<std::string>& row : rows()) line(row);
  if (const std::string error = ReplaceFileAtomically(*path, text); !error.empty()) {
    services_.ShowMessage(*path + " cannot be written: " + error + ". Nothing was exported.");
  }
}

void PublishedShapeSelection::Print(ReportOutput how) {
  Report report(state_.printerFont);
  for (int line = 0; line < 3; ++line) report.EmptyLine();
  report.AtMargin(status_);
  report.EmptyLine();
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "   " : "") + cells[c];
    report.AtMargin(text);
  };
  report.Bold(true);
  line(headings_);
  report.Bold(false);
  for (const std::vector<std::string>& row : rows()) line(row);
  report.SetJob(ReportTitle(ToolId::ShapeBrowser, "Select Steel Shapes"), "shape-selection");
  SendReport(services_, report, how);
}

}  // namespace qrv
