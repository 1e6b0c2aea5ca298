#include "shapes/shape_selection.h"

#include <algorithm>

#include "common/ascii_text.h"
#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_file.h"

namespace qrv {
namespace {

// A label without its " = ": "Zx".
std::string PropertyName(std::string_view label) {
  return std::string(label.substr(0, label.find(" = ")));
}

bool IsBlankText(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// A requirement value as the shapes' single-precision values are compared
// with it: a typed 0.44 must admit a tabulated .44.
float Single(double value) { return static_cast<float>(value); }

std::string Padded(std::string text, std::size_t width) {
  // Pads by characters, not bytes, so that UTF-8 designations line up too.
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

// The note of a requirement text that is not used.
std::string RefusalNote(const std::string& text) {
  if (IsBlankText(text) || WholeNumber(text)) return "";
  try {
    LeadingNumber(text);
  } catch (const RunTimeError&) {
    return "too large: not used";
  }
  return "not a number: not used";
}

}  // namespace

FamilyTables ReadFamilyTables(const std::string& folder, int familyIndex) {
  FamilyTables tables;
  const auto families = ShapeFamilies();
  if (familyIndex < 0 || familyIndex >= static_cast<int>(families.size())) {
    tables.error = "No such shape family.";
    return tables;
  }
  const ShapeFamily& family = families[familyIndex];
  const std::string name = folder + std::string(family.fileName);
  std::size_t k = 0, record = 0;
  try {
    ShapeFile file;
    file.OpenTable(folder, family.fileName);
    for (k = 0; k < family.captions.size(); ++k) {
      record = 0;
      const int count = std::max(ToInteger(file.ReadNumber()), 0);
      if (k == 0) {
        for (std::size_t heading = 0; heading < family.labels.size(); ++heading) file.ReadText();
      }
      ShapeSection& section = tables.lists[k];
      section.assign(static_cast<std::size_t>(count) + 1, ShapeRecord{});
      for (record = 1; record < section.size(); ++record) {
        section[record].designation = file.ReadText();
        for (std::size_t p = 0; p < family.labels.size(); ++p) {
          section[record].values[p] = ToSingle(file.ReadNumber());
        }
      }
    }
  } catch (const RunTimeError& error) {
    tables.error = name + ": " + error.what();
    if (error.code() != ErrorCode::FileNotFound && error.code() != ErrorCode::PathNotFound &&
        error.code() != ErrorCode::BadFileNameOrNumber) {
      tables.error += record == 0 ? " in the count of the "
                                  : " in record " + std::to_string(record) + " of the ";
      tables.error += std::string(family.listNames[k]) + " list";
    }
    tables.error += ".";
    tables.lists = {};
  }
  return tables;
}

std::string RequirementProblem(const ShapeFamily& family,
                               std::span<const Requirement> requirements) {
  for (const Requirement& r : requirements) {
    if (r.property < 0 || r.property >= static_cast<int>(family.labels.size())) {
      return "These shapes have no property " + std::to_string(r.property) + ".";
    }
    if (r.minimum && r.maximum && Single(*r.minimum) > Single(*r.maximum)) {
      const std::string name = PropertyName(family.labels[r.property]);
      return "No shape can meet these: " + name + " at least" + FormatGeneral(*r.minimum) +
             " is more than " + name + " at most" + FormatGeneral(*r.maximum) + ".";
    }
  }
  return "";
}

std::vector<int> SelectShapes(const ShapeSection& section,
                              std::span<const Requirement> requirements, int areaProperty) {
  std::vector<int> positions;
  for (int i = 1; i < static_cast<int>(section.size()); ++i) {
    const ShapeRecord& shape = section[i];
    const bool meets =
        std::all_of(requirements.begin(), requirements.end(), [&](const Requirement& r) {
          if (r.property < 0 || r.property >= kMaxProperties) return false;
          const float value = shape.values[r.property];
          return (!r.minimum || value >= Single(*r.minimum)) &&
                 (!r.maximum || value <= Single(*r.maximum));
        });
    if (meets) positions.push_back(i);
  }
  std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
    return section[a].values[areaProperty] < section[b].values[areaProperty];
  });
  return positions;
}

std::vector<int> ShownProperties(const ShapeFamily& family,
                                 std::span<const Requirement> requirements) {
  std::vector<int> shown = {family.area};
  for (const Requirement& r : requirements) {
    if (std::find(shown.begin(), shown.end(), r.property) == shown.end())
      shown.push_back(r.property);
  }
  return shown;
}

std::vector<std::string> SelectionRows(const ShapeFamily& family,
                                       std::span<const ShapeRecord* const> shapes,
                                       std::span<const Requirement> requirements) {
  // Columns: the designation, AREA, then each property asked about, each
  // padded to its widest entry.
  const std::vector<int> shown = ShownProperties(family, requirements);
  std::vector<std::vector<std::string>> cells;
  std::vector<std::size_t> widths(shown.size() + 1, 0);
  for (const ShapeRecord* shape : shapes) {
    std::vector<std::string> row = {shape->designation};
    for (const int p : shown) {
      row.push_back(std::string(family.labels[p]) + FormatGeneral(shape->values[p]));
    }
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    cells.push_back(std::move(row));
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += c + 1 < row.size() ? Padded(row[c], widths[c] + 3) : row[c];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string SelectionStatus(const std::string& lists, std::size_t count, bool required) {
  if (count == 0) return "No " + lists + " shape meets these requirements.";
  return std::to_string(count) + " " + lists + (count == 1 ? " shape" : " shapes") +
         (!required    ? ""
          : count == 1 ? " meets these requirements"
                       : " meet these requirements") +
         (count == 1 ? "." : ", lightest first.");
}

std::string EmptyListsStatus(const std::string& lists, bool several) {
  return "The " + lists + (several ? " lists hold no shapes." : " list holds no shapes.");
}

std::string TablesSource(const std::string& dataFolder, bool isSample) {
  std::string source = "Tables from " + FolderInWords(dataFolder);
  if (isSample) source += ": the sample shipped with the program, not a complete table";
  return source;
}

std::vector<ShapeListRef> SelectableLists() {
  std::vector<ShapeListRef> lists;
  const auto families = ShapeFamilies();
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    for (int k = 1; k <= static_cast<int>(families[f].captions.size()); ++k)
      lists.push_back({f, k});
  }
  return lists;
}

std::string ListName(ShapeListRef ref) {
  return std::string(ShapeFamilies()[ref.family].listNames[ref.list - 1]);
}

ShapeSelection::ShapeSelection(std::string dataFolder, bool isSample)
    : dataFolder_(std::move(dataFolder)), isSample_(isSample) {}

const std::vector<FaceValue<ShapeSelection>>& ShapeSelection::Face() {
  static const std::vector<FaceValue<ShapeSelection>> rows = {
      {"status", "Selection", "", [](const ShapeSelection& m) { return m.status(); }},
      {"source", "Data folder", "", [](const ShapeSelection& m) { return m.source(); }},
  };
  return rows;
}

const std::vector<FaceList<ShapeSelection>>& ShapeSelection::ListFace() {
  static const std::vector<FaceList<ShapeSelection>> rows = {
      {"results", "Shapes, lightest first",
       [](const ShapeSelection& m) -> const ListState& { return m.results(); }},
  };
  return rows;
}

void ShapeSelection::Load() { SetDataFolder(dataFolder_, isSample_); }

void ShapeSelection::SetDataFolder(std::string dataFolder, bool isSample) {
  dataFolder_ = std::move(dataFolder);
  isSample_ = isSample;
  source_ = TablesSource(dataFolder_, isSample_);
  loadedFamily_ = -1;
  Update();
}

const ShapeFamily& ShapeSelection::family() const {
  return ShapeFamilies()[SelectableLists()[listIndex_].family];
}

std::vector<std::string> ShapeSelection::PropertyNames() const {
  std::vector<std::string> names;
  for (const std::string_view label : family().labels) names.push_back(PropertyName(label));
  return names;
}

void ShapeSelection::ChooseList(int index) {
  if (index < 0 || index >= static_cast<int>(SelectableLists().size())) return;
  listIndex_ = index;
  Update();
}

void ShapeSelection::SetMinimum(int property, std::string text) {
  const std::vector<std::string> names = PropertyNames();
  if (property < 0 || property >= static_cast<int>(names.size())) return;
  minimum_[names[property]] = std::move(text);
  Update();
}

void ShapeSelection::SetMaximum(int property, std::string text) {
  const std::vector<std::string> names = PropertyNames();
  if (property < 0 || property >= static_cast<int>(names.size())) return;
  maximum_[names[property]] = std::move(text);
  Update();
}

void ShapeSelection::ClickResult(int row) {
  if (row >= 0 && row < results_.count()) results_.selected = row;
}

std::string ShapeSelection::minimumText(int property) const {
  const std::vector<std::string> names = PropertyNames();
  if (property < 0 || property >= static_cast<int>(names.size())) return "";
  const auto it = minimum_.find(names[property]);
  return it == minimum_.end() ? "" : it->second;
}

std::string ShapeSelection::maximumText(int property) const {
  const std::vector<std::string> names = PropertyNames();
  if (property < 0 || property >= static_cast<int>(names.size())) return "";
  const auto it = maximum_.find(names[property]);
  return it == maximum_.end() ? "" : it->second;
}

std::string ShapeSelection::minimumNote(int property) const {
  return RefusalNote(minimumText(property));
}

std::string ShapeSelection::maximumNote(int property) const {
  return RefusalNote(maximumText(property));
}

void ShapeSelection::ReadChosenFamily() {
  const int family = SelectableLists()[listIndex_].family;
  if (family == loadedFamily_) return;
  tables_ = ReadFamilyTables(dataFolder_, family);
  loadedFamily_ = family;
}

void ShapeSelection::Update() {
  results_.Clear();
  positions_.clear();
  shown_.clear();
  ReadChosenFamily();
  const ShapeListRef ref = SelectableLists()[listIndex_];
  const ShapeFamily& shapes = family();
  const std::string listName = ListName(ref);
  if (!tables_.ok()) {
    status_ = tables_.error;
    return;
  }

  // Requirements of the chosen list's properties; texts of properties it
  // does not have stay for another list.
  std::vector<Requirement> requirements;
  const std::vector<std::string> names = PropertyNames();
  for (int p = 0; p < static_cast<int>(names.size()); ++p) {
    Requirement r{p, std::nullopt, std::nullopt};
    const std::string minimum = minimumText(p), maximum = maximumText(p);
    try {
      // Only a text that is wholly a number is a requirement; one too large
      // for any number says so.
      if (!IsBlankText(minimum)) r.minimum = WholeNumber(minimum);
      if (!IsBlankText(maximum)) r.maximum = WholeNumber(maximum);
      if (!r.minimum && !IsBlankText(minimum)) LeadingNumber(minimum);
      if (!r.maximum && !IsBlankText(maximum)) LeadingNumber(maximum);
    } catch (const RunTimeError& error) {
      status_ = names[p] + ": " + error.what() + ".";
      return;
    }
    if (r.minimum || r.maximum) requirements.push_back(r);
  }
  if (const std::string problem = RequirementProblem(shapes, requirements); !problem.empty()) {
    status_ = problem;
    return;
  }

  const ShapeSection& section = tables_.lists[ref.list - 1];
  positions_ = SelectShapes(section, requirements, shapes.area);
  const std::size_t count = positions_.size();
  status_ = count == 0 && section.size() <= 1
                ? EmptyListsStatus(listName, false)
                : SelectionStatus(listName, count, !requirements.empty());

  shown_ = ShownProperties(shapes, requirements);
  std::vector<const ShapeRecord*> rows;
  for (const int i : positions_) rows.push_back(&section[i]);
  for (std::string& line : SelectionRows(shapes, rows, requirements)) results_.Add(std::move(line));
}

std::string ShapeSelection::TableText() const {
  const ShapeFamily& shapes = family();
  std::string text(kShapeHeading);
  for (const int p : shown_) text += "\t" + PropertyName(shapes.labels[p]);
  text += '\n';
  const ShapeSection& section = tables_.lists[SelectableLists()[listIndex_].list - 1];
  for (const int i : positions_) {
    text += section[i].designation;
    for (const int p : shown_) {
      text += '\t';
      text += std::string(Trimmed(FormatGeneral(section[i].values[p])));
    }
    text += '\n';
  }
  return text;
}

std::optional<ShapePick> ShapeSelection::Pick(int row) const {
  if (row < 0 || row >= static_cast<int>(positions_.size())) return std::nullopt;
  const ShapeListRef ref = SelectableLists()[listIndex_];
  const int position = positions_[row];
  return ShapePick{ref, position, tables_.lists[ref.list - 1][position].designation};
}

}  // namespace qrv
