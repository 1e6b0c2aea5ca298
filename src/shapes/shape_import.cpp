#include "shapes/shape_import.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "common/ascii_text.h"
#include "common/platform/utf8_path.h"
#include "common/run_time_error.h"
#include "shapes/shape_file.h"

namespace qrv {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxListShapes = 32767;  // a list's count is a 16-bit integer
constexpr std::size_t kMaxDesignation = 40;
constexpr std::string_view kTypeColumn = "Type";
constexpr std::string_view kLabelColumn = "AISC_Manual_Label";
constexpr std::string_view kUsOnlyColumn = "T_F";  // the metric block has no such column
constexpr std::string_view kComputedRt{};          // Rt: computed, not read

// The database columns behind each family's properties, in the order of the
// family's labels (ShapeFamilies). Angles: D is the leg along the y axis (the
// longer leg, "b" in the database), Bf the other ("d").
constexpr std::string_view kIColumns[] = {"A",  "d",  "tw", "bf", "tf", kComputedRt, "Ix",
                                          "Sx", "rx", "Iy", "Sy", "ry", "Zx",        "Zy"};
constexpr std::string_view kChannelColumns[] = {"A",  "d",  "tw", "bf", "tf", "x", "eo",
                                                "Ix", "Sx", "rx", "Iy", "Sy", "ry"};
constexpr std::string_view kAngleColumns[] = {"A",  "b",  "d",  "t",  "W",  "x",  "y",
                                              "Ix", "Sx", "rx", "Iy", "Sy", "ry", "rz"};
constexpr std::string_view kTeeColumns[] = {"A",  "d",  "tw", "bf", "tf", "y",
                                            "Ix", "Sx", "rx", "Iy", "Sy", "ry"};
constexpr std::string_view kPipeColumns[] = {"A", "OD", "ID", "tdes", "W", "Ix", "Sx", "rx"};
constexpr std::string_view kTubeColumns[] = {"A",  "Ht", "tdes", "B",  "W",  "J",  "Ix",
                                             "Sx", "rx", "Iy",   "Sy", "ry", "Zx", "Zy"};
constexpr std::span<const std::string_view> kColumns[kFamilyCount] = {
    kIColumns, kChannelColumns, kAngleColumns, kTeeColumns, kPipeColumns, kTubeColumns};

// Where the shapes of a Type go: family and list, or -1 for a family sorted by
// other columns (PIPE by its label, HSS by its dimensions).
struct TypeTarget {
  std::string_view type;
  int family, list;
};
constexpr TypeTarget kTargets[] = {
    {"W", 0, 0}, {"M", 0, 1},  {"S", 0, 2},  {"HP", 0, 3}, {"C", 1, 0},     {"MC", 1, 1},
    {"L", 2, 0}, {"WT", 3, 0}, {"MT", 3, 1}, {"ST", 3, 2}, {"PIPE", 4, -1}, {"HSS", 5, -1},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value that does not apply: an en dash (UTF-8 or code page 1252), a
// hyphen, an em dash, or nothing.
bool IsNoValue(std::string_view text) {
  return text.empty() || text == "\xE2\x80\x93" || text == "\x96" || text == "-" ||
         text == "\xE2\x80\x94";
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// A CSV text as spreadsheet programs write it: fields separated by
// `separator`, a quoted field may hold separators, line breaks and doubled
// quotes; rows end at CR, LF or CR LF. Fields are views into the text, or
// into the row's own copies where a quote was doubled; they last until the
// next row is read.
class CsvRows {
 public:
  CsvRows(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // The next row; false at the end of the text. Raises TypeMismatch for a
  // quote that is never closed.
  bool Next(std::vector<std::string_view>& fields) {
    fields.clear();
    copies_.clear();
    if (position_ >= text_.size()) return false;
    for (;;) {
      fields.push_back(NextField());
      if (position_ >= text_.size()) return true;
      const char end = text_[position_++];
      if (end == separator_) continue;
      if (end == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
      return true;
    }
  }

 private:
  // The field at the position, which is left at the separator or line end
  // after it (or at the end of the text).
  std::string_view NextField() {
    std::size_t quote = position_;
    while (quote < text_.size() && IsBlank(text_[quote])) ++quote;
    if (quote >= text_.size() || text_[quote] != '"') {
      const std::size_t end = EndOfField(position_);
      const std::string_view field = text_.substr(position_, end - position_);
      position_ = end;
      return field;
    }
    // Quoted: up to the closing quote, a doubled quote standing for one.
    std::string* copy = nullptr;
    std::size_t from = quote + 1;
    std::string_view field;
    for (;;) {
      const std::size_t close = text_.find('"', from);
      if (close == std::string_view::npos) throw RunTimeError(ErrorCode::TypeMismatch);
      if (close + 1 < text_.size() && text_[close + 1] == '"') {
        if (!copy) copy = &copies_.emplace_back();
        copy->append(text_.substr(from, close + 1 - from));
        from = close + 2;
        continue;
      }
      if (copy) copy->append(text_.substr(from, close - from));
      field = text_.substr(from, close - from);
      position_ = close + 1;
      break;
    }
    // Text after the closing quote is kept.
    const std::size_t end = EndOfField(position_);
    if (end > position_) {
      if (!copy) copy = &copies_.emplace_back(field);
      copy->append(text_.substr(position_, end - position_));
    }
    position_ = end;
    return copy ? std::string_view(*copy) : field;
  }

  // The separator or line end at or after `from`, or the end of the text.
  std::size_t EndOfField(std::size_t from) const {
    while (from < text_.size() && text_[from] != separator_ && text_[from] != '\n' &&
           text_[from] != '\r') {
      ++from;
    }
    return from;
  }

  std::string_view text_;
  char separator_;
  std::size_t position_ = 0;
  std::deque<std::string> copies_;  // stays put while it grows
};

// The separator of the header row: a comma, or else a semicolon or a tab
// (spreadsheets in some languages save CSV so).
char SeparatorOf(std::string_view text) {
  const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
  for (const char separator : {',', ';', '\t'}) {
    if (header.find(separator) != std::string_view::npos) return separator;
  }
  return ',';
}

// Reading stops at the first fault with this message.
struct ImportFault {
  std::string message;
};

class DatabaseReader {
 public:
  explicit DatabaseReader(std::string path) : path_(std::move(path)) {}

  ShapeDatabase Read() {
    const std::string text = ReadBytes();
    std::string_view rest(text);
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    if (rest.find_first_not_of(" \t\r\n,;") == std::string_view::npos)
      Fail(path_ + " is empty. Nothing was imported.");

    CsvRows rows(rest, SeparatorOf(rest));
    std::vector<std::string_view> fields;
    row_ = 1;
    NextRow(rows, fields);
    ReadHeader(fields);
    typeColumn_ = Column(kTypeColumn, "");
    labelColumn_ = Column(kLabelColumn, "");
    CheckBlocks();

    ShapeDatabase database;
    database.published.usNames = usNames_;
    database.published.metricNames = metricNames_;
    while (++row_, NextRow(rows, fields)) {
      if (std::all_of(fields.begin(), fields.end(),
                      [](std::string_view f) { return Trimmed(f, kBlanks).empty(); })) {
        continue;  // an empty row, as spreadsheets leave at the end
      }
      ReadShape(fields, database);
    }
    if (database.written() == 0) {
      Fail(path_ +
           " holds no shapes of the browser's lists (W, M, S, HP, C, MC, L, WT, MT, ST, "
           "PIPE, HSS). Nothing was imported.");
    }
    return database;
  }

 private:
  [[noreturn]] void Fail(std::string message) const { throw ImportFault{std::move(message)}; }

  // "file, row 12, column Ix: <what>. Nothing was imported."
  [[noreturn]] void FailAt(std::string_view column, const std::string& what) const {
    std::string message = path_ + ", row " + std::to_string(row_);
    if (!column.empty()) message += ", column " + std::string(column);
    Fail(message + ": " + what + ". Nothing was imported.");
  }

  // The columns of the U.S. block, up to the first name that repeats, and of
  // the metric block from there; the properties of each, which must match.
  void ReadHeader(const std::vector<std::string_view>& fields) {
    headerFields_ = fields.size();
    std::size_t metricStart = fields.size();
    std::set<std::string, std::less<>> seen;
    for (std::size_t c = 0; c < fields.size(); ++c) {
      const std::string name(Trimmed(fields[c], kBlanks));
      if (metricStart == fields.size() && !name.empty() && !seen.insert(name).second) {
        metricStart = c;
      }
      const bool metric = c >= metricStart;
      auto& columns = metric ? metricColumns_ : columns_;
      if (name.empty() || !columns.try_emplace(name, c).second) continue;
      if (name == kTypeColumn || name == kLabelColumn) continue;
      (metric ? metricNames_ : usNames_).push_back(name);
      (metric ? metricPositions_ : usPositions_).push_back(c);
    }
    hasMetricBlock_ = metricStart < fields.size();
  }

  // Each block has the other's properties (but T_F, which the metric one lacks);
  // the U.S. block is checked first, its columns being the ones the tables read.
  void CheckBlocks() const {
    if (!hasMetricBlock_) return;
    const auto lacking = [](const std::vector<std::string>& names,
                            const std::map<std::string, std::size_t, std::less<>>& other) {
      for (const std::string& name : names) {
        if (name != kTypeColumn && name != kUsOnlyColumn && !other.contains(name)) return name;
      }
      return std::string();
    };
    if (const std::string name = lacking(metricNames_, columns_); !name.empty()) {
      Fail(path_ + " has no column " + name +
           " in its U.S. block (the columns before the first name that repeats), where its "
           "metric block has one. Nothing was imported.");
    }
    if (const std::string name = lacking(usNames_, metricColumns_); !name.empty()) {
      Fail(path_ + " has no column " + name +
           " in its metric block (the columns from the first name that repeats), where its "
           "U.S. block has one. Nothing was imported.");
    }
    if (!metricColumns_.contains(kLabelColumn)) {
      Fail(path_ + " has no column " + std::string(kLabelColumn) +
           " in its metric block. Nothing was imported.");
    }
  }

  std::string ReadBytes() const {
    std::error_code error;
    const fs::file_status status = fs::status(PathFromUtf8(path_), error);
    if (!fs::exists(status)) Fail(path_ + " was not found.");
    if (!fs::is_regular_file(status)) Fail(path_ + " is no file.");
    const std::uintmax_t size = fs::file_size(PathFromUtf8(path_), error);
    if (!error && size > kMaxDatabaseBytes) {
      Fail(path_ + " is too large for a shapes database (" + std::to_string(size >> 20) +
           " MB; at most " + std::to_string(kMaxDatabaseBytes >> 20) + " MB).");
    }
    std::ifstream file(PathFromUtf8(path_), std::ios::binary);
    if (!file) Fail(path_ + " cannot be read: " + std::generic_category().message(errno) + ".");
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) Fail(path_ + " cannot be read.");
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
  }

  bool NextRow(CsvRows& rows, std::vector<std::string_view>& fields) {
    try {
      return rows.Next(fields);
    } catch (const RunTimeError&) {
      FailAt("", "a quoted field is never closed");
    }
  }

  // The position of column `name`; a missing one is a fault (`need` says who needs it).
  std::size_t Column(std::string_view name, std::string_view need) const {
    const auto it = columns_.find(name);
    if (it != columns_.end()) return it->second;
    if (need.empty()) {
      Fail(path_ + " has no column " + std::string(name) +
           ": it is not a shapes database. Nothing was imported.");
    }
    FailAt(name, "there is no such column, which " + std::string(need) + " shapes need");
  }

  std::optional<std::size_t> OptionalColumn(std::string_view name) const {
    const auto it = columns_.find(name);
    if (it == columns_.end()) return std::nullopt;
    return it->second;
  }

  static std::string_view Field(const std::vector<std::string_view>& fields, std::size_t column) {
    if (column >= fields.size()) return {};
    const std::string_view field = fields[column];
    // Most fields have no blanks at either end: no need to look for them.
    if (field.empty() || (!IsBlank(field.front()) && !IsBlank(field.back()))) return field;
    return Trimmed(field, kBlanks);
  }

  // A number the shape needs from `column`.
  float Number(const std::vector<std::string_view>& fields, std::string_view column,
               std::string_view type) const {
    return NumberAt(fields, Column(column, type), column, type);
  }

  // The same, from the column's position.
  float NumberAt(const std::vector<std::string_view>& fields, std::size_t position,
                 std::string_view column, std::string_view type) const {
    const std::string_view text = Field(fields, position);
    if (IsNoValue(text)) FailAt(column, "no value, which " + std::string(type) + " shapes need");
    try {
      const double value = FieldNumber(text);
      if (std::fabs(value) > FLT_MAX) throw RunTimeError(ErrorCode::Overflow);
      return static_cast<float>(value);
    } catch (const RunTimeError& error) {
      FailAt(column, "\"" + std::string(text) + "\" is " +
                         (error.code() == ErrorCode::Overflow ? "too large" : "not a number"));
    }
  }

  bool HasValue(const std::vector<std::string_view>& fields, std::string_view column) const {
    const std::optional<std::size_t> c = OptionalColumn(column);
    return c && !IsNoValue(Field(fields, *c));
  }

  void ReadShape(const std::vector<std::string_view>& fields, ShapeDatabase& database) {
    const std::string type(Field(fields, typeColumn_));
    if (type.empty()) FailAt(kTypeColumn, "no type");
    const std::string_view label = Field(fields, labelColumn_);
    if (label.empty()) FailAt(kLabelColumn, "no designation");
    if (label.size() > kMaxDesignation) {
      FailAt(kLabelColumn,
             "the designation is longer than " + std::to_string(kMaxDesignation) + " characters");
    }
    if (label.find_first_of("\"\r\n") != std::string_view::npos) {
      FailAt(kLabelColumn, "the designation holds a quote or a line break");
    }
    if (std::any_of(label.begin(), label.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; })) {
      FailAt(kLabelColumn, "the designation holds a control character");
    }
    if (fields.size() != headerFields_) {
      FailAt("", std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                     " where the header has " + std::to_string(headerFields_) +
                     " (the file may be cut short)");
    }
    if (const auto [it, added] = labels_[type].try_emplace(std::string(label), row_); !added) {
      FailAt(kLabelColumn, std::string(label) + " is listed twice as a " + type +
                               " shape (also in row " + std::to_string(it->second) + ")");
    }
    ++database.typeCounts[type];
    KeepPublished(fields, type, label, database.published);

    const auto target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                     [&](const TypeTarget& t) { return t.type == type; });
    if (target == std::end(kTargets)) {
      ++database.leftOut[type];
      return;
    }
    const int family = target->family;
    int list = target->list;
    if (type == "PIPE") {
      const std::string upper = Upper(label);
      list = EndsWith(upper, "XXS")   ? 2
             : EndsWith(upper, "XS")  ? 1
             : EndsWith(upper, "STD") ? 0
                                      : -1;
      if (list < 0) {
        ++database.leftOut["PIPE other than STD, XS, XXS"];
        return;
      }
    } else if (type == "HSS") {
      if (!HasValue(fields, "Ht")) {
        if (!HasValue(fields, "OD")) FailAt("Ht", "no value, which rectangular HSS need");
        ++database.leftOut["round HSS"];
        return;
      }
      list = Number(fields, "Ht", type) == Number(fields, "B", type) ? 0 : 1;
    }

    std::vector<ShapeRecord>& records = database.lists[family][list];
    if (static_cast<int>(records.size()) == kMaxListShapes) {
      FailAt(kTypeColumn, "more than " + std::to_string(kMaxListShapes) + " shapes of one list");
    }
    ShapeRecord record;
    record.designation = label;
    const std::span<const std::string_view> columns = kColumns[family];
    for (std::size_t p = 0; p < columns.size(); ++p) {
      if (columns[p] == kComputedRt) continue;
      // The column found by name once, at the first shape that needs it.
      std::size_t& position = positions_[family][p];
      if (position == kUnknown) position = Column(columns[p], type);
      record.values[p] = NumberAt(fields, position, columns[p], type);
    }
    if (family == 0) record.values[5] = Rt(record);
    records.push_back(std::move(record));
  }

  // Every property of the shape, as published.
  void KeepPublished(const std::vector<std::string_view>& fields, const std::string& type,
                     std::string_view label, PublishedTable& table) const {
    PublishedShape& shape = table.shapes.emplace_back();
    shape.type = type;
    shape.usName = label;
    if (const auto metric = metricColumns_.find(kLabelColumn); metric != metricColumns_.end())
      shape.metricName = Field(fields, metric->second);
    const auto texts = [&](const std::vector<std::size_t>& positions,
                           std::vector<std::string>& values) {
      values.reserve(positions.size());
      for (const std::size_t c : positions) {
        const std::string_view text = Field(fields, c);
        values.emplace_back(IsNoValue(text) ? std::string_view() : text);
      }
    };
    texts(usPositions_, shape.us);
    texts(metricPositions_, shape.metric);
  }

  // Rt from the record's D, Bf, Tf and Tw, to three significant digits as
  // the tables give their values.
  float Rt(const ShapeRecord& record) const {
    const double rt =
        ComputeRt(record.values[1], record.values[3], record.values[4], record.values[2]);
    if (!(rt > 0) || !std::isfinite(rt)) {
      FailAt("d", "Rt cannot be computed from d, bf, tf and tw");
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", rt);
    return std::strtof(text, nullptr);
  }

  std::string path_;
  std::map<std::string, std::size_t, std::less<>> columns_;  // the U.S. block, by name
  std::map<std::string, std::size_t, std::less<>> metricColumns_;
  std::vector<std::string> usNames_, metricNames_;  // the properties of each block
  std::vector<std::size_t> usPositions_, metricPositions_;
  std::size_t headerFields_ = 0;
  bool hasMetricBlock_ = false;
  std::map<std::string, std::map<std::string, int>> labels_;  // type -> designation -> row
  std::size_t typeColumn_ = 0, labelColumn_ = 0;
  static constexpr std::size_t kUnknown = SIZE_MAX;
  // positions_[f][p]: the column of property p of family f, once looked up.
  std::array<std::array<std::size_t, kMaxProperties>, kFamilyCount> positions_ = [] {
    std::array<std::array<std::size_t, kMaxProperties>, kFamilyCount> unknown{};
    for (auto& family : unknown) family.fill(kUnknown);
    return unknown;
  }();
  int row_ = 0;
};

// One family file: each list's count (the first followed by the headings,
// the labels without " = "), then its records.
std::string FamilyFileText(const ShapeFamily& family,
                           const std::array<std::vector<ShapeRecord>, kShapeLists>& lists) {
  std::string text;
  for (std::size_t k = 0; k < family.captions.size(); ++k) {
    text += std::to_string(lists[k].size());
    if (k == 0) {
      for (const std::string_view label : family.labels) {
        text += ',';
        text += label.substr(0, label.find(" = "));
      }
    }
    text += '\n';
    for (const ShapeRecord& record : lists[k]) {
      text += '"' + record.designation + '"';
      for (std::size_t p = 0; p < family.labels.size(); ++p) {
        char number[32];
        // The shortest text that reads back as the same single-precision value.
        const auto result = std::to_chars(number, number + sizeof number, record.values[p]);
        text += ',';
        text.append(number, result.ptr);
      }
      text += '\n';
    }
  }
  return text;
}

}  // namespace

int ShapeDatabase::written() const {
  int count = 0;
  for (const auto& family : lists) {
    for (const auto& list : family) count += static_cast<int>(list.size());
  }
  return count;
}

int ShapeDatabase::leftOutCount() const {
  int count = 0;
  for (const auto& [kind, n] : leftOut) count += n;
  return count;
}

std::string_view DatabaseColumn(int family, int property) {
  if (family < 0 || family >= kFamilyCount) return {};
  const std::span<const std::string_view> columns = kColumns[family];
  if (property < 0 || property >= static_cast<int>(columns.size())) return {};
  return columns[property];
}

int FamilyOfType(std::string_view type) {
  for (const TypeTarget& target : kTargets) {
    if (target.type == type) return target.family;
  }
  return -1;
}

double ComputeRt(double d, double bf, double tf, double tw) {
  const double web = (d / 2 - tf) / 3;  // a third of the compression web's depth
  const double area = bf * tf + web * tw;
  const double inertia = tf * bf * bf * bf / 12 + web * tw * tw * tw / 12;
  if (!(area > 0) || !(inertia >= 0)) return NAN;
  return std::sqrt(inertia / area);
}

ShapeDatabaseRead ReadShapeDatabase(const std::string& path) {
  ShapeDatabaseRead read;
  try {
    read.database = DatabaseReader(path).Read();
  } catch (const ImportFault& fault) {
    read.error = fault.message;
  } catch (const std::bad_alloc&) {
    read.error = path + " is too large to read. Nothing was imported.";
  }
  return read;
}

std::vector<std::string> ExistingShapeTables(const std::string& folder) {
  std::vector<std::string> existing;
  for (const ShapeFamily& family : ShapeFamilies()) {
    std::error_code ignored;
    const std::string name(family.fileName);
    if (fs::exists(PathFromUtf8(folder + name), ignored)) existing.push_back(name);
  }
  return existing;
}

std::vector<TableFile> ShapeTableFiles(const ShapeDatabase& database) {
  std::vector<TableFile> files;
  const auto families = ShapeFamilies();
  for (std::size_t f = 0; f < families.size(); ++f) {
    files.push_back(
        {std::string(families[f].fileName), FamilyFileText(families[f], database.lists[f])});
  }
  files.push_back({std::string(kPropertiesFile), PublishedTableText(database.published)});
  return files;
}

TableSetReplace ReplaceShapeTables(const ShapeDatabase& database, const std::string& folder,
                                   bool mayReplace, const ReplaceStop& stop) {
  std::error_code error;
  bool created = false;
  const fs::path folderPath = PathFromUtf8(folder);
  if (!folder.empty() && !fs::is_directory(folderPath, error)) {
    created = fs::create_directories(folderPath, error);
    // Another import may have made the folder meanwhile: only what stands
    // there now decides.
    if (std::error_code now; !fs::is_directory(folderPath, now)) {
      // A file by that name: "File exists" on every system, as Windows' library
      // would otherwise say "Not a directory".
      const fs::path entry = folderPath.has_filename() ? folderPath : folderPath.parent_path();
      std::error_code ignored;
      if (fs::exists(fs::symlink_status(entry, ignored))) {
        error = std::make_error_code(std::errc::file_exists);
      }
      TableSetReplace result;
      result.error = "The folder " + folder +
                     " cannot be made: " + (error ? error.message() : std::string("it is a file")) +
                     ". Nothing was imported.";
      return result;
    }
  }
  // Formatted while the folder is being locked and cleared.
  TableSetReplace result = ReplaceTableSet(
      folder, [&database] { return ShapeTableFiles(database); }, mayReplace, stop);
  if (!result.changed && !result.ok() && created) {
    std::error_code ignored;
    fs::remove(folderPath, ignored);  // only removed while empty
  }
  return result;
}

std::string WriteShapeTables(const ShapeDatabase& database, const std::string& folder,
                             bool mayReplace) {
  return ReplaceShapeTables(database, folder, mayReplace).error;
}

ImportResult ImportShapeDatabase(const std::string& csvPath, const std::string& folder,
                                 bool replaceExisting) {
  ImportResult result;
  ShapeDatabaseRead read = ReadShapeDatabase(csvPath);
  result.database = std::move(read.database);
  result.error = std::move(read.error);
  if (!result.ok()) return result;
  const TableSetReplace written = ReplaceShapeTables(result.database, folder, replaceExisting);
  result.replaceRefused = written.refused;
  result.error = written.error;
  return result;
}

std::string ImportSummary(const ShapeDatabase& database, const std::string& csvPath,
                          const std::string& folder) {
  std::ostringstream text;
  text << "Imported " << database.written() << (database.written() == 1 ? " shape" : " shapes")
       << " from " << csvPath << " into " << (folder.empty() ? "the current folder" : folder)
       << ":\n";
  const auto families = ShapeFamilies();
  for (std::size_t f = 0; f < families.size(); ++f) {
    text << families[f].fileName << ":";
    for (std::size_t k = 0; k < families[f].listNames.size(); ++k) {
      text << (k ? ", " : " ") << families[f].listNames[k] << " " << database.lists[f][k].size();
    }
    text << "\n";
  }
  if (!database.published.shapes.empty()) {
    const std::size_t count = database.published.shapes.size();
    text << kPropertiesFile << ": every published property of " << count
         << (count == 1 ? " shape" : " shapes") << ", U.S. and metric\n";
  }
  if (!database.leftOut.empty()) {
    text << "Left out, having no list in the browser:";
    bool first = true;
    for (const auto& [kind, count] : database.leftOut) {
      text << (first ? " " : ", ") << count << " " << kind;
      first = false;
    }
    text << ".\n";
  }
  text << "The steel shape browser now reads its tables from this folder.";
  return text.str();
}

}  // namespace qrv
