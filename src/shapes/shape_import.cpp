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
#include <unordered_map>

#include "common/ascii_text.h"
#include "common/parallel_pieces.h"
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
  CsvRows(std::string_view text, char separator, std::size_t start = 0)
      : text_(text), separator_(separator), position_(start) {}

  // Where the next row starts.
  std::size_t position() const { return position_; }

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

// A fault of one row, named before the row's number is known.
struct RowFault {
  std::string_view column;
  std::string what;
};

// One row read on its own, to be taken into the database in row order
// (DatabaseReader::Take), where what depends on the rows before it is judged.
struct PreparedRow {
  // Where a fault of the row comes in the order of its checks.
  enum Stage { BeforeDuplicate, BeforeListSize, AfterListSize };
  bool blank = false;  // every field empty, as spreadsheets leave at the end
  std::optional<RowFault> fault;
  Stage faultStage = BeforeDuplicate;
  std::string type, label;
  PublishedShape published;
  std::string leftOut;  // the kind it is left out as, or ""
  int family = -1, list = -1;
  ShapeRecord record;
};

// The rows of one piece of the text: from a row's start up to the first row
// that starts at or after `end` (or the first fault).
struct RowPiece {
  std::size_t begin = 0, end = 0;
  std::vector<PreparedRow> rows;
  std::size_t reached = 0;  // where the row after the last one starts (unset after a fault)
};

// A piece of at least this many bytes is worth a thread of its own.
constexpr std::size_t kPieceBytes = 64 << 10;

class DatabaseReader {
 public:
  DatabaseReader(std::string path, unsigned pieces) : path_(std::move(path)), pieces_(pieces) {}

  ShapeDatabase Read() {
    const std::string text = ReadBytes();
    std::string_view rest(text);
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    if (rest.find_first_not_of(" \t\r\n,;") == std::string_view::npos)
      Fail(path_ + " is empty. Nothing was imported.");

    separator_ = SeparatorOf(rest);
    CsvRows rows(rest, separator_);
    std::vector<std::string_view> fields;
    row_ = 1;
    try {
      rows.Next(fields);
    } catch (const RunTimeError&) {
      FailAt("", "a quoted field is never closed");
    }
    ReadHeader(fields);
    typeColumn_ = Column(kTypeColumn);
    labelColumn_ = Column(kLabelColumn);
    CheckBlocks();
    FindPositions();

    std::vector<RowPiece> pieces = Pieces(rest, rows.position());
    ForEachPiece(pieces.size(), [&](std::size_t i) { PrepareRows(rest, pieces[i]); });
    ShapeDatabase database;
    if (!TakeRows(pieces, database)) {
      // A piece began inside a quoted field: read again in one piece.
      RowPiece whole{.begin = pieces.front().begin, .end = rest.size()};
      pieces.clear();
      PrepareRows(rest, whole);
      pieces.push_back(std::move(whole));
      labels_.clear();
      database = ShapeDatabase();
      TakeRows(pieces, database);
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

  // A fault of the row being prepared (see PreparedRow).
  [[noreturn]] static void RowFails(std::string_view column, std::string what) {
    throw RowFault{column, std::move(what)};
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
    if (const auto metric = metricColumns_.find(kLabelColumn); metric != metricColumns_.end())
      metricLabelColumn_ = metric->second;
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

  // The column of every property of every family, where the U.S. block has it.
  void FindPositions() {
    for (std::size_t f = 0; f < kFamilyCount; ++f) {
      const std::span<const std::string_view> columns = kColumns[f];
      for (std::size_t p = 0; p < columns.size(); ++p) {
        if (columns[p] != kComputedRt) positions_[f][p] = OptionalColumn(columns[p]);
      }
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

  // The rows from `begin` cut into pieces at line ends, one per thread to be
  // had (pieces_ when given), each starting where an even number of quotes
  // lies before it. A piece that still begins inside a quoted field is found
  // by TakeRows.
  std::vector<RowPiece> Pieces(std::string_view text, std::size_t begin) const {
    std::size_t count = pieces_;
    if (count == 0) count = PieceCount(text.size() - begin, kPieceBytes);
    std::vector<RowPiece> pieces(1);
    pieces[0].begin = begin;
    std::size_t quotes = 0, counted = begin;
    for (std::size_t k = 1; k < count; ++k) {
      std::size_t at = std::max(begin + (text.size() - begin) * k / count, counted);
      for (;;) {
        const std::size_t line = text.find('\n', at);
        if (line == std::string_view::npos) {
          at = text.size();
          break;
        }
        at = line + 1;
        quotes += Quotes(text.substr(counted, at - counted));
        counted = at;
        if (quotes % 2 == 0) break;
      }
      if (at >= text.size()) break;
      if (at > pieces.back().begin) pieces.push_back({.begin = at});
    }
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) pieces[k].end = pieces[k + 1].begin;
    pieces.back().end = text.size();
    return pieces;
  }

  // The quotes in `text` (most files have none: one quick search).
  static std::size_t Quotes(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1))
      ++count;
    return count;
  }

  // Prepares the rows of `piece`, up to its first fault.
  void PrepareRows(std::string_view text, RowPiece& piece) const {
    CsvRows rows(text, separator_, piece.begin);
    std::vector<std::string_view> fields;
    while (rows.position() < piece.end) {
      PreparedRow& row = piece.rows.emplace_back();
      try {
        if (!rows.Next(fields)) {
          piece.rows.pop_back();
          break;
        }
      } catch (const RunTimeError&) {
        row.fault = RowFault{"", "a quoted field is never closed"};
        return;
      }
      Prepare(fields, row);
      if (row.fault) return;  // taking the rows stops there
    }
    piece.reached = rows.position();
  }

  // Takes the prepared rows into `database` in row order, raising the first
  // fault. False when a piece did not begin where the one before it ended.
  bool TakeRows(std::vector<RowPiece>& pieces, ShapeDatabase& database) {
    database.published.usNames = usNames_;
    database.published.metricNames = metricNames_;
    std::size_t rows = 0;
    for (const RowPiece& piece : pieces) rows += piece.rows.size();
    database.published.shapes.reserve(rows);
    labels_.reserve(rows);
    row_ = 1;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      for (PreparedRow& row : pieces[k].rows) {
        ++row_;
        Take(row, database);
      }
      if (k + 1 < pieces.size() && pieces[k].reached != pieces[k + 1].begin) return false;
    }
    return true;
  }

  // The position of column `name` in the U.S. block; a missing one means the
  // file is no shapes database.
  std::size_t Column(std::string_view name) const {
    const auto it = columns_.find(name);
    if (it == columns_.end()) {
      Fail(path_ + " has no column " + std::string(name) +
           ": it is not a shapes database. Nothing was imported.");
    }
    return it->second;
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
    const std::optional<std::size_t> position = OptionalColumn(column);
    if (!position) NoColumn(column, type);
    return NumberAt(fields, *position, column, type);
  }

  [[noreturn]] static void NoColumn(std::string_view column, std::string_view type) {
    RowFails(column, "there is no such column, which " + std::string(type) + " shapes need");
  }

  // The same, from the column's position.
  static float NumberAt(const std::vector<std::string_view>& fields, std::size_t position,
                        std::string_view column, std::string_view type) {
    const std::string_view text = Field(fields, position);
    if (IsNoValue(text)) RowFails(column, "no value, which " + std::string(type) + " shapes need");
    try {
      const double value = FieldNumber(text);
      if (std::fabs(value) > FLT_MAX) throw RunTimeError(ErrorCode::Overflow);
      return static_cast<float>(value);
    } catch (const RunTimeError& error) {
      RowFails(column, "\"" + std::string(text) + "\" is " +
                           (error.code() == ErrorCode::Overflow ? "too large" : "not a number"));
    }
  }

  bool HasValue(const std::vector<std::string_view>& fields, std::string_view column) const {
    const std::optional<std::size_t> c = OptionalColumn(column);
    return c && !IsNoValue(Field(fields, *c));
  }

  // Everything about the row that does not depend on the rows before it;
  // stops at its first fault.
  void Prepare(const std::vector<std::string_view>& fields, PreparedRow& row) const {
    if (std::all_of(fields.begin(), fields.end(),
                    [](std::string_view f) { return Trimmed(f, kBlanks).empty(); })) {
      row.blank = true;
      return;
    }
    try {
      PrepareShape(fields, row);
    } catch (RowFault& fault) {
      row.fault = std::move(fault);
    }
  }

  void PrepareShape(const std::vector<std::string_view>& fields, PreparedRow& row) const {
    row.faultStage = PreparedRow::BeforeDuplicate;
    row.type = Field(fields, typeColumn_);
    if (row.type.empty()) RowFails(kTypeColumn, "no type");
    const std::string_view label = Field(fields, labelColumn_);
    if (label.empty()) RowFails(kLabelColumn, "no designation");
    if (label.size() > kMaxDesignation) {
      RowFails(kLabelColumn,
               "the designation is longer than " + std::to_string(kMaxDesignation) + " characters");
    }
    if (label.find_first_of("\"\r\n") != std::string_view::npos) {
      RowFails(kLabelColumn, "the designation holds a quote or a line break");
    }
    if (std::any_of(label.begin(), label.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; })) {
      RowFails(kLabelColumn, "the designation holds a control character");
    }
    if (fields.size() != headerFields_) {
      RowFails("", std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                       " where the header has " + std::to_string(headerFields_) +
                       " (the file may be cut short)");
    }
    row.label = label;
    KeepPublished(fields, row.type, label, row.published);

    row.faultStage = PreparedRow::BeforeListSize;
    const std::string& type = row.type;
    const auto target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                     [&](const TypeTarget& t) { return t.type == type; });
    if (target == std::end(kTargets)) {
      row.leftOut = type;
      return;
    }
    row.family = target->family;
    row.list = target->list;
    if (type == "PIPE") {
      const std::string upper = Upper(label);
      row.list = EndsWith(upper, "XXS")   ? 2
                 : EndsWith(upper, "XS")  ? 1
                 : EndsWith(upper, "STD") ? 0
                                          : -1;
      if (row.list < 0) {
        row.leftOut = "PIPE other than STD, XS, XXS";
        return;
      }
    } else if (type == "HSS") {
      if (!HasValue(fields, "Ht")) {
        if (!HasValue(fields, "OD")) RowFails("Ht", "no value, which rectangular HSS need");
        row.leftOut = "round HSS";
        return;
      }
      row.list = Number(fields, "Ht", type) == Number(fields, "B", type) ? 0 : 1;
    }

    row.faultStage = PreparedRow::AfterListSize;
    ShapeRecord& record = row.record;
    record.designation = label;
    const std::span<const std::string_view> columns = kColumns[row.family];
    for (std::size_t p = 0; p < columns.size(); ++p) {
      if (columns[p] == kComputedRt) continue;
      const std::optional<std::size_t> position = positions_[row.family][p];
      if (!position) NoColumn(columns[p], type);
      record.values[p] = NumberAt(fields, *position, columns[p], type);
    }
    if (row.family == 0) record.values[5] = Rt(record);
  }

  // The prepared row into the database, at row row_.
  void Take(PreparedRow& row, ShapeDatabase& database) {
    if (row.blank) return;
    const auto failsAt = [&](PreparedRow::Stage stage) {
      if (row.fault && row.faultStage == stage) FailAt(row.fault->column, row.fault->what);
    };
    failsAt(PreparedRow::BeforeDuplicate);
    // Type and designation as one key: a designation holds no line break.
    if (const auto [it, added] = labels_.try_emplace(row.label + '\n' + row.type, row_); !added) {
      FailAt(kLabelColumn, row.label + " is listed twice as a " + row.type +
                               " shape (also in row " + std::to_string(it->second) + ")");
    }
    ++database.typeCounts[row.type];
    database.published.shapes.push_back(std::move(row.published));
    failsAt(PreparedRow::BeforeListSize);
    if (!row.leftOut.empty()) {
      ++database.leftOut[row.leftOut];
      return;
    }
    std::vector<ShapeRecord>& records = database.lists[row.family][row.list];
    if (static_cast<int>(records.size()) == kMaxListShapes) {
      FailAt(kTypeColumn, "more than " + std::to_string(kMaxListShapes) + " shapes of one list");
    }
    failsAt(PreparedRow::AfterListSize);
    records.push_back(std::move(row.record));
  }

  // Every property of the shape, as published.
  void KeepPublished(const std::vector<std::string_view>& fields, const std::string& type,
                     std::string_view label, PublishedShape& shape) const {
    shape.type = type;
    shape.usName = label;
    if (metricLabelColumn_) shape.metricName = Field(fields, *metricLabelColumn_);
    const auto texts = [&](const std::vector<std::size_t>& positions, PublishedTexts& values) {
      values.reserve(positions.size(), positions.size() * 6);
      for (const std::size_t c : positions) {
        const std::string_view text = Field(fields, c);
        values.push_back(IsNoValue(text) ? std::string_view() : text);
      }
    };
    texts(usPositions_, shape.us);
    texts(metricPositions_, shape.metric);
  }

  // Rt from the record's D, Bf, Tf and Tw, to three significant digits as
  // the tables give their values.
  static float Rt(const ShapeRecord& record) {
    const double rt =
        ComputeRt(record.values[1], record.values[3], record.values[4], record.values[2]);
    if (!(rt > 0) || !std::isfinite(rt)) {
      RowFails("d", "Rt cannot be computed from d, bf, tf and tw");
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", rt);
    return std::strtof(text, nullptr);
  }

  std::string path_;
  unsigned pieces_;  // 0: one per processor to be had, for a file large enough
  char separator_ = ',';
  std::map<std::string, std::size_t, std::less<>> columns_;  // the U.S. block, by name
  std::map<std::string, std::size_t, std::less<>> metricColumns_;
  std::optional<std::size_t> metricLabelColumn_;
  std::vector<std::string> usNames_, metricNames_;  // the properties of each block
  std::vector<std::size_t> usPositions_, metricPositions_;
  std::size_t headerFields_ = 0;
  bool hasMetricBlock_ = false;
  std::unordered_map<std::string, int> labels_;  // designation, line break, type -> row
  std::size_t typeColumn_ = 0, labelColumn_ = 0;
  // positions_[f][p]: the column of property p of family f, where there is one.
  std::array<std::array<std::optional<std::size_t>, kMaxProperties>, kFamilyCount> positions_{};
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

ShapeDatabaseRead ReadShapeDatabase(const std::string& path, unsigned pieces) {
  ShapeDatabaseRead read;
  try {
    read.database = DatabaseReader(path, pieces).Read();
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
  const auto families = ShapeFamilies();
  std::vector<TableFile> files(families.size() + 1);
  // The six family files beside PROPERTIES.CSV, much the largest.
  ForEachPiece(2, [&](std::size_t piece) {
    if (piece == 1) {
      files.back() = {std::string(kPropertiesFile), PublishedTableText(database.published)};
      return;
    }
    for (std::size_t f = 0; f < families.size(); ++f) {
      files[f] = {std::string(families[f].fileName),
                  FamilyFileText(families[f], database.lists[f])};
    }
  });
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
  const auto read = [&] {
    ShapeDatabaseRead database = ReadShapeDatabase(csvPath);
    result.database = std::move(database.database);
    result.error = std::move(database.error);
  };
  std::error_code error;
  TableSetReplace written;
  if (folder.empty() || fs::is_directory(PathFromUtf8(folder), error)) {
    // Read while the folder is locked and cleared; a fault of the file comes
    // before any of the folder's, as when reading first.
    written = ReplaceTableSet(
        folder,
        [&]() -> std::optional<std::vector<TableFile>> {
          read();
          if (!result.ok()) return std::nullopt;
          return ShapeTableFiles(result.database);
        },
        replaceExisting);
    if (!result.ok()) return result;
  } else {
    // A folder to make: only made once the file is known to be sound.
    read();
    if (!result.ok()) return result;
    written = ReplaceShapeTables(result.database, folder, replaceExisting);
  }
  result.replaceRefused = written.refused;
  result.changed = written.changed;
  result.error = written.error;
  return result;
}

std::string ImportSummary(const ShapeDatabase& database, const std::string& csvPath,
                          const std::string& folder, std::string_view closing) {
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
  text << closing;
  return text.str();
}

}  // namespace qrv
