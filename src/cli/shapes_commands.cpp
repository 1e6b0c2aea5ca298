// shapes: the steel shape tables, as the shape browser reads and shows them.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/number_text.h"
#include "common/platform/utf8_path.h"
#include "shapes/published_properties.h"
#include "shapes/published_selection.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_import.h"
#include "shapes/shape_selection.h"

namespace qrv::cli {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathFromUtf8(path), ignored);
}

// The name of a list as typed: its caption without quotes and " MEMBERS"
// ("'W' MEMBERS" is W, "STANDARD" stays).
std::string TypedListName(std::string_view caption) {
  std::string name(caption);
  if (const std::size_t members = name.find(" MEMBERS"); members != std::string::npos) {
    name.erase(members);
  }
  std::erase(name, '\'');
  return name;
}

// Plain words for each family, in button order.
constexpr const char* kFamilyWords[][2] = {
    {"I", "I-shapes"}, {"channels", "channel"}, {"angles", "angle"},
    {"tees", "tee"},   {"pipes", "pipe"},       {"tubes", "tube"},
};

// HSS, as the database names them, are the browser's tubes.
constexpr std::string_view kHssName = "HSS";
constexpr int kTubeFamily = 5;

struct ListChoice {
  int family;
  int list;  // 1 to 4; 0 for every list of the family

  const ShapeFamily& shapes() const { return ShapeFamilies()[family]; }
  int first() const { return list == 0 ? 1 : list; }
  int last() const { return list == 0 ? static_cast<int>(shapes().captions.size()) : list; }
};

// What FAMILY names: a list first ("W", "MC", "ST", "Pipe XS"), else a whole
// family ("W,M,S,HP", "pipe"); every list of every family for an empty name.
std::optional<std::vector<ListChoice>> ChooseLists(const std::string& name) {
  const auto families = ShapeFamilies();
  std::vector<ListChoice> choices;
  if (Trimmed(name).empty()) {
    for (int f = 0; f < static_cast<int>(families.size()); ++f) choices.push_back({f, 0});
    return choices;
  }
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    for (int k = 0; k < static_cast<int>(families[f].captions.size()); ++k) {
      if (SameName(TypedListName(families[f].captions[k]), name) ||
          SameName(families[f].listNames[k], name)) {
        return std::vector{ListChoice{f, k + 1}};
      }
    }
  }
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    if (SameName(families[f].buttonCaption, name) || SameName(kFamilyWords[f][0], name) ||
        SameName(kFamilyWords[f][1], name)) {
      return std::vector{ListChoice{f, 0}};
    }
  }
  if (SameName(kHssName, name)) return std::vector{ListChoice{kTubeFamily, 0}};
  return std::nullopt;
}

std::vector<std::string> FamilyNames() {
  std::vector<std::string> names;
  for (const ShapeFamily& family : ShapeFamilies()) {
    for (std::string_view caption : family.captions) names.push_back(TypedListName(caption));
  }
  for (const auto& words : kFamilyWords) names.emplace_back(words[0]);
  names.emplace_back(kHssName);
  return names;
}

// Why the table at `path` cannot be read: missing, a folder, or no plain file.
std::string MissingTables(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(path, ignored);
  if (std::filesystem::is_directory(status)) return path + " is a folder, not a shape table";
  if (std::filesystem::exists(status)) {
    return path + " is not a plain file (a device or a pipe), not a shape table";
  }
  return path + ": File not found (give the folder of the shape files with --data FOLDER)";
}

// Presses the family's button. A file that is missing, and what refuses the
// load (a file that cannot be opened, every message of the load), refuse the
// command.
bool LoadFamily(ShapeBrowser& browser, int family, Outcome& outcome) {
  const std::string path = browser.dataFolder() + std::string(ShapeFamilies()[family].fileName);
  if (!IsFile(path)) {
    outcome.Refuse(MissingTables(path));
    return false;
  }
  if (const Refusal refused = browser.LoadFamily(family)) {
    outcome.Refuse(refused.message());
    return false;
  }
  return true;
}

// The name of a property as typed: its label without " = " ("Zx", "WT(LB/FT)").
std::string PropertyName(std::string_view label) {
  return std::string(Trimmed(label.substr(0, label.find(" = "))));
}

std::vector<std::string> PropertyNames(const ShapeFamily& family) {
  std::vector<std::string> names;
  for (const std::string_view label : family.labels) names.push_back(PropertyName(label));
  return names;
}

// One --min or --max text, PROP=VALUE, as typed.
struct BoundText {
  bool minimum;
  std::string option;  // "--min", "--max"
  std::string name;    // PROP, trimmed
  std::string value;   // VALUE
};

// Calls `read` with each --min text, then each --max text, split at its "=";
// stops at the first that is no PROP=VALUE (`maximumExample` shows one) or
// that `read` refuses (returning false). False when it stopped.
template <class Read>
bool ReadBoundTexts(const ShapesFindArgs& args, std::string_view maximumExample, Outcome& outcome,
                    Read&& read) {
  for (const bool minimum : {true, false}) {
    const std::string option = minimum ? "--min" : "--max";
    for (const std::string& text : minimum ? args.minimums : args.maximums) {
      const std::size_t equals = text.find('=');
      if (equals == std::string::npos) {
        outcome.Refuse(option + ": \"" + Shown(text) + "\" is not PROP=VALUE (for example " +
                       (minimum ? "Zx=100" : std::string(maximumExample)) + ")");
        return false;
      }
      const BoundText bound{minimum, option,
                            std::string(Trimmed(std::string_view(text).substr(0, equals))),
                            text.substr(equals + 1)};
      if (!read(bound)) return false;
    }
  }
  return true;
}

// The number of a bound `value` for `field` ("--min Zx"): a decimal number
// (a leading "+" allowed) no larger than `largest`. Empty, with the outcome
// refused, for anything else.
std::optional<double> ReadBoundValue(const std::string& field, const std::string& value,
                                     double largest, Outcome& outcome) {
  if (const auto error = NumberError(field, value)) {
    outcome.Refuse(*error);
    return std::nullopt;
  }
  std::string_view digits = Trimmed(value);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double number = 0.0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (read.ec != std::errc() || !std::isfinite(number) || std::fabs(number) > largest) {
    outcome.Refuse(field + ": " + std::string(Trimmed(value)) + " is out of range");
    return std::nullopt;
  }
  return number;
}

// The largest minimum and the smallest maximum given.
void Tighten(std::optional<double>& bound, double number, bool minimum) {
  bound = !bound ? number : minimum ? std::max(*bound, number) : std::min(*bound, number);
}

// Reads the --min and --max texts into one requirement per property, in the
// order of the family's labels: the largest minimum and the smallest maximum
// of each. Empty, with the outcome refused, on a text that is no PROP=VALUE.
std::optional<std::vector<Requirement>> ReadRequirements(const ShapesFindArgs& args,
                                                         const ShapeFamily& family,
                                                         const std::string& listNames,
                                                         Outcome& outcome) {
  const std::vector<std::string> names = PropertyNames(family);
  std::vector<Requirement> byProperty(names.size());
  for (std::size_t p = 0; p < names.size(); ++p) byProperty[p].property = static_cast<int>(p);
  const bool read = ReadBoundTexts(args, "D=16", outcome, [&](const BoundText& bound) {
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const std::string& n) { return SameName(n, bound.name); });
    if (found == names.end()) {
      outcome.Refuse(bound.option + ": the " + listNames + " shapes have no property \"" +
                     Shown(bound.name) + "\"; use " + OneOf(names));
      return false;
    }
    // The tables hold single-precision values.
    const std::optional<double> number = ReadBoundValue(bound.option + " " + *found, bound.value,
                                                        std::numeric_limits<float>::max(), outcome);
    if (!number) return false;
    Requirement& r = byProperty[found - names.begin()];
    Tighten(bound.minimum ? r.minimum : r.maximum, *number, bound.minimum);
    return true;
  });
  if (!read) return std::nullopt;
  std::vector<Requirement> requirements;
  for (const Requirement& r : byProperty) {
    if (r.minimum || r.maximum) requirements.push_back(r);
  }
  return requirements;
}

// --limit: a whole number of at least 1; one beyond any count means no limit.
std::optional<std::size_t> ReadLimit(const std::optional<std::string>& text, Outcome& outcome) {
  if (!text) return SIZE_MAX;
  const std::string_view digits = Trimmed(*text);
  if (text->size() > kMaxNumberText || digits.empty() ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    outcome.Refuse("--limit: \"" + Shown(*text) + "\" is not a whole number of at least 1");
    return std::nullopt;
  }
  std::size_t limit = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
  if (error == std::errc::result_out_of_range) return SIZE_MAX;
  if (limit == 0) {
    outcome.Refuse("--limit: give at least 1");
    return std::nullopt;
  }
  return limit;
}

// The browser's summary, but for its last sentence: the command leaves the
// browser's folder as it was.
std::vector<std::string> ImportSummaryLines(const ShapeDatabase& database, const std::string& csv,
                                            const std::string& folder) {
  std::vector<std::string> lines;
  std::istringstream text(ImportSummary(
      database, csv, folder, "The shape commands read them with --data " + folder + "."));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// A published text as a row shows it: the text, then its unit.
std::string WithUnit(const std::string& text, std::string_view name, UnitSystem system) {
  const std::string unit = PropertyUnit(name, system);
  return text + (unit.empty() || text.empty() ? "" : " " + unit);
}

// The published name a --min or --max names for `group`: the published name
// itself (exact case), else the browser's label of its family (any case).
std::optional<std::string> PublishedName(const PublishedTable& table, UnitSystem system,
                                         std::string_view group, const std::string& name) {
  if (table.PropertyIndex(system, name) >= 0) return name;
  const std::string type(group.substr(0, group.find(' ')));
  const int family = FamilyOfType(type);
  if (family < 0) return std::nullopt;
  const ShapeFamily& labels = ShapeFamilies()[family];
  for (std::size_t p = 0; p < labels.labels.size(); ++p) {
    if (SameName(PropertyName(labels.labels[p]), name)) {
      const std::string_view column = DatabaseColumn(family, static_cast<int>(p));
      if (!column.empty()) return std::string(column);
    }
  }
  return std::nullopt;
}

// Reads the --min and --max texts into one bound per published name, in the
// order first given. Empty, with the outcome refused, on a text that is no
// PROP=VALUE or names no published property.
std::optional<std::vector<PublishedBound>> ReadPublishedBounds(const ShapesFindArgs& args,
                                                               const PublishedGroup& group,
                                                               const PublishedTable& table,
                                                               Outcome& outcome) {
  const UnitSystem system = args.si ? UnitSystem::Metric : UnitSystem::US;
  std::vector<PublishedBound> bounds;
  const bool read = ReadBoundTexts(args, "d=16", outcome, [&](const BoundText& text) {
    const std::optional<std::string> name = PublishedName(table, system, group.name, text.name);
    if (!name) {
      outcome.Refuse(text.option + ": no published property \"" + Shown(text.name) + "\" in the " +
                     (args.si ? "metric" : "U.S.") +
                     " block (names as published, such as A, d, bf, Zx, J, Cw; see the help)");
      return false;
    }
    const std::optional<double> number = ReadBoundValue(
        text.option + " " + *name, text.value, std::numeric_limits<double>::infinity(), outcome);
    if (!number) return false;
    auto bound = std::find_if(bounds.begin(), bounds.end(),
                              [&](const PublishedBound& b) { return b.name == *name; });
    if (bound == bounds.end()) bound = bounds.insert(bounds.end(), PublishedBound{*name, {}, {}});
    Tighten(text.minimum ? bound->minimum : bound->maximum, *number, text.minimum);
    return true;
  });
  if (!read) return std::nullopt;
  return bounds;
}

// Characters, not bytes: units such as in³ are more bytes than characters.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Rows of cells as lines, each column but the last padded to its widest
// entry and three blanks, as the classic rows are.
std::vector<std::string> PaddedLines(const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::size_t> widths;
  for (const std::vector<std::string>& row : cells) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], Characters(row[c]));
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      if (c + 1 < row.size()) line.append(widths[c] + 3 - Characters(row[c]), ' ');
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The published shapes found, in the order found.
struct PublishedFound {
  const PublishedTable& table;
  UnitSystem system;
  std::vector<int> shapes;         // indexes into table.shapes, lightest first
  std::vector<std::string> shown;  // the names each row shows
  std::size_t rows = 0;            // how many rows are printed (--limit)

  const PublishedShape& shape(std::size_t row) const { return table.shapes[shapes[row]]; }
  const std::string& designation(std::size_t row) const {
    return system == UnitSystem::US ? shape(row).usName : shape(row).metricName;
  }
};

// The rows: the designation, then each shown name with its text and unit.
std::vector<std::string> PublishedRows(const PublishedFound& found) {
  std::vector<std::vector<std::string>> cells;
  for (std::size_t r = 0; r < found.rows; ++r) {
    std::vector<std::string> row = {found.designation(r)};
    for (const std::string& name : found.shown) {
      row.push_back(
          name + " = " +
          WithUnit(found.table.Text(found.shape(r), found.system, name), name, found.system));
    }
    cells.push_back(std::move(row));
  }
  return PaddedLines(cells);
}

// The selection window's status over the published properties.
std::string PublishedStatus(const PublishedFound& found, const PublishedGroup& group,
                            bool required) {
  const std::string name(group.name);
  const bool any =
      std::any_of(found.table.shapes.begin(), found.table.shapes.end(),
                  [&](const PublishedShape& shape) { return group.holds(found.table, shape); });
  if (!any) return "The published properties hold no " + name + " shapes.";
  return SelectionStatus(name, found.shapes.size(), required);
}

Json PublishedRequirementsJson(const std::vector<PublishedBound>& bounds, UnitSystem system) {
  Json required = Json::array();
  for (const PublishedBound& b : bounds) {
    Json item = {{"property", b.name}, {"unit", PropertyUnit(b.name, system)}};
    if (b.minimum) item["minimum"] = *b.minimum;
    if (b.maximum) item["maximum"] = *b.maximum;
    required.push_back(std::move(item));
  }
  return required;
}

Json PublishedShapesJson(const PublishedFound& found, const std::vector<std::string>& lines) {
  Json results = Json::array();
  for (std::size_t r = 0; r < found.rows; ++r) {
    const PublishedShape& shape = found.shape(r);
    Json values = Json::object(), units = Json::object();
    for (const std::string& n : found.shown) {
      const std::string text = found.table.Text(shape, found.system, n);
      const std::optional<double> number = PublishedNumber(text);
      values[n] = number ? Json(*number) : Json(text);
      units[n] = PropertyUnit(n, found.system);
    }
    results.push_back({{"designation", found.designation(r)},
                       {"us", shape.usName},
                       {"metric", shape.metricName},
                       {"type", shape.type},
                       {"row", lines.at(r)},
                       {"values", std::move(values)},
                       {"units", std::move(units)}});
  }
  return results;
}

// shapes find over the published properties of a group of the database.
Outcome FindPublished(const ShapesFindArgs& args, const PublishedGroup& group,
                      const PublishedTable& table, const std::string& folder) {
  Outcome outcome;
  const UnitSystem system = args.si ? UnitSystem::Metric : UnitSystem::US;
  const std::optional<std::vector<PublishedBound>> bounds =
      ReadPublishedBounds(args, group, table, outcome);
  if (!bounds) return outcome;
  const std::optional<std::size_t> limit = ReadLimit(args.limit, outcome);
  if (!limit) return outcome;
  if (const std::string problem = PublishedBoundProblem(table, *bounds, system); !problem.empty()) {
    outcome.Refuse(problem);
    return outcome;
  }

  PublishedFound found{table, system, SelectPublished(table, group, *bounds, system),
                       ShownPublished(*bounds)};
  found.rows = std::min(found.shapes.size(), *limit);
  std::vector<std::string> lines = PublishedRows(found);
  const std::string status = PublishedStatus(found, group, !bounds->empty());
  if (found.shapes.empty()) lines.push_back(status);

  outcome.json["command"] = "shapes find";
  outcome.json["folder"] = folder;
  outcome.json["group"] = std::string(group.name);
  outcome.json["system"] = args.si ? "metric" : "US";
  outcome.json["requirements"] = PublishedRequirementsJson(*bounds, system);
  outcome.json["count"] = found.shapes.size();
  outcome.json["status"] = status;
  outcome.json["shapes"] = PublishedShapesJson(found, lines);
  outcome.lines = std::move(lines);
  return outcome;
}

bool HasPublished(const std::string& folder) {
  std::error_code ignored;
  return std::filesystem::exists(folder + std::string(kPropertiesFile), ignored);
}

// shapes find over a type of the database, where the folder holds its
// published properties (or --si asks for them); empty for any other FAMILY.
std::optional<Outcome> FindInPublished(const ShapesFindArgs& args, ConsoleServices& services) {
  const PublishedGroup* group = FindPublishedGroup(Trimmed(args.family));
  if (!group) return std::nullopt;
  const std::string folder = FindDataFolder(services, args.dataFolder);
  if (!HasPublished(folder) && !args.si) return std::nullopt;
  const PublishedTableRead read = ReadPublishedTable(folder);
  if (!read.ok()) {
    Outcome outcome;
    outcome.Refuse(read.error);
    return outcome;
  }
  return FindPublished(args, *group, read.table, folder);
}

// The lists FAMILY names for shapes find; empty, with the outcome refused,
// for none.
std::optional<ListChoice> ReadFindFamily(const ShapesFindArgs& args, Outcome& outcome) {
  const std::optional<std::vector<ListChoice>> choices =
      Trimmed(args.family).empty() ? std::nullopt : ChooseLists(args.family);
  if (choices) return choices->front();
  outcome.Refuse("FAMILY: " +
                 (Trimmed(args.family).empty() ? std::string("give a shape list or family")
                                               : "no shape family \"" + Shown(args.family) + "\"") +
                 "; use " + OneOf(FamilyNames()));
  return std::nullopt;
}

// The family's tables from the folder; empty, with the outcome refused, when
// its file is missing or faulty.
std::optional<FamilyTables> ReadTables(const std::string& folder, int family, Outcome& outcome) {
  const std::string path = folder + std::string(ShapeFamilies()[family].fileName);
  if (!IsFile(path)) {
    outcome.Refuse(MissingTables(path));
    return std::nullopt;
  }
  FamilyTables tables = ReadFamilyTables(folder, family);
  if (!tables.ok()) {
    outcome.Refuse(tables.error);
    return std::nullopt;
  }
  return tables;
}

struct Found {
  int list;  // 1 to 4
  const ShapeRecord* shape;
};

// The shapes of every list asked for that meet the requirements, lightest
// first; equal areas in list order.
std::vector<Found> SelectAcrossLists(const FamilyTables& tables, const ListChoice& choice,
                                     const std::vector<Requirement>& requirements) {
  const ShapeFamily& family = choice.shapes();
  std::vector<Found> found;
  for (int k = choice.first(); k <= choice.last(); ++k) {
    const ShapeSection& section = tables.lists[k - 1];
    for (const int i : SelectShapes(section, requirements, family.area)) {
      found.push_back({k, &section[i]});
    }
  }
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    return a.shape->values[family.area] < b.shape->values[family.area];
  });
  return found;
}

// The selection window's status, naming every list asked for.
std::string FindStatus(const FamilyTables& tables, const ListChoice& choice,
                       const std::string& listNames, std::size_t count, bool required) {
  bool empty = true;
  for (int k = choice.first(); k <= choice.last(); ++k) {
    empty = empty && tables.lists[k - 1].size() <= 1;
  }
  return empty ? EmptyListsStatus(listNames, choice.first() != choice.last())
               : SelectionStatus(listNames, count, required);
}

Json RequirementsJson(const ShapeFamily& family, const std::vector<Requirement>& requirements) {
  Json required = Json::array();
  for (const Requirement& r : requirements) {
    Json item = {{"property", PropertyName(family.labels[r.property])}};
    if (r.minimum) item["minimum"] = *r.minimum;
    if (r.maximum) item["maximum"] = *r.maximum;
    required.push_back(std::move(item));
  }
  return required;
}

Json FoundJson(const ShapeFamily& family, const std::vector<Found>& found,
               const std::vector<int>& shown, const std::vector<std::string>& rows) {
  Json results = Json::array();
  for (std::size_t row = 0; row < found.size(); ++row) {
    Json values = Json::object();
    for (const int p : shown) {
      const std::string text = FormatGeneral(found[row].shape->values[p]);
      const std::optional<double> value = ShownNumber(text);
      values[PropertyName(family.labels[p])] = value ? Json(*value) : Json(text);
    }
    results.push_back({{"designation", found[row].shape->designation},
                       {"list", std::string(family.listNames[found[row].list - 1])},
                       {"row", rows.at(row)},
                       {"values", std::move(values)}});
  }
  return results;
}

// What shapes find asks of the classic tables: the lists, the requirements
// on their properties and how many rows to print.
struct ClassicFind {
  ListChoice choice;
  std::vector<std::string> lists;  // the short names of the lists asked for
  std::string listNames;           // the same as a sentence names them
  std::vector<Requirement> requirements;
  std::size_t limit = 0;
};

// Reads FAMILY, --min, --max and --limit; empty, with the outcome refused,
// when they ask for nothing that can be met.
std::optional<ClassicFind> ReadClassicFind(const ShapesFindArgs& args, Outcome& outcome) {
  const std::optional<ListChoice> choice = ReadFindFamily(args, outcome);
  if (!choice) return std::nullopt;
  ClassicFind find{*choice, {}, {}, {}, 0};
  const ShapeFamily& family = choice->shapes();
  for (int k = choice->first(); k <= choice->last(); ++k) {
    find.lists.emplace_back(family.listNames[k - 1]);
  }
  find.listNames = OneOf(find.lists);
  std::optional<std::vector<Requirement>> requirements =
      ReadRequirements(args, family, find.listNames, outcome);
  if (!requirements) return std::nullopt;
  find.requirements = std::move(*requirements);
  const std::optional<std::size_t> limit = ReadLimit(args.limit, outcome);
  if (!limit) return std::nullopt;
  find.limit = *limit;
  if (const std::string problem = RequirementProblem(family, find.requirements); !problem.empty()) {
    outcome.Refuse(problem);
    return std::nullopt;
  }
  return find;
}

// The rows of the shapes found (at most the limit), as the selection window
// lists them; its status where no shape is found.
void ShowFound(const ClassicFind& find, const FamilyTables& tables, const std::string& folder,
               bool sample, Outcome& outcome) {
  const ShapeFamily& family = find.choice.shapes();
  std::vector<Found> found = SelectAcrossLists(tables, find.choice, find.requirements);
  const std::size_t count = found.size();
  if (found.size() > find.limit) found.resize(find.limit);
  std::vector<const ShapeRecord*> shapes;
  shapes.reserve(found.size());
  for (const Found& f : found) shapes.push_back(f.shape);
  std::vector<std::string> rows = SelectionRows(family, shapes, find.requirements);
  const std::string status =
      FindStatus(tables, find.choice, find.listNames, count, !find.requirements.empty());
  if (count == 0) rows.push_back(status);  // said where the shapes would be

  outcome.json["command"] = "shapes find";
  outcome.json["folder"] = folder;
  outcome.json["sample"] = sample;
  outcome.json["family"] = family.buttonCaption;
  outcome.json["lists"] = find.lists;
  outcome.json["requirements"] = RequirementsJson(family, find.requirements);
  outcome.json["count"] = count;
  outcome.json["status"] = status;
  outcome.json["shapes"] =
      FoundJson(family, found, ShownProperties(family, find.requirements), rows);
  outcome.lines = std::move(rows);
}

}  // namespace

Outcome RunShapesFind(const ShapesFindArgs& args, ConsoleServices& services) {
  if (std::optional<Outcome> published = FindInPublished(args, services)) return *published;
  Outcome outcome;
  if (args.si) {
    outcome.Refuse(
        "--si: give a type of the database (W, M, S, HP, C, MC, L, WT, MT, ST, 2L, HSS, "
        "PIPE) with tables that hold the published properties");
    return outcome;
  }
  const std::optional<ClassicFind> find = ReadClassicFind(args, outcome);
  if (!find) return outcome;
  const std::string folder = FindDataFolder(services, args.dataFolder);
  const std::optional<FamilyTables> tables = ReadTables(folder, find->choice.family, outcome);
  if (!tables) return outcome;
  const bool sample = IsSampleFolder(services, folder);
  ShowFound(*find, *tables, folder, sample, outcome);
  // As the selection window says it, so that the few shapes of the sample are
  // not taken for a complete table.
  if (sample) outcome.notes.push_back(TablesSource(folder, true));
  return outcome;
}

namespace {

// The names joined with ", ".
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

std::string TablesKept(const std::string& folder, const std::string& names) {
  return folder + " already holds " + names +
         "; they were left as they were. Add --replace to replace them.";
}

Json ImportJson(const ShapesImportArgs& args, const ShapeDatabase& database,
                const std::string& folder, const std::vector<std::string>& summary) {
  const auto families = ShapeFamilies();
  Json files = Json::array();
  for (std::size_t f = 0; f < families.size(); ++f) {
    Json lists = Json::object();
    for (std::size_t k = 0; k < families[f].listNames.size(); ++k) {
      lists[std::string(families[f].listNames[k])] = database.lists[f][k].size();
    }
    files.push_back({{"file", families[f].fileName}, {"lists", std::move(lists)}});
  }
  Json json = Json::object();
  json["command"] = "shapes import";
  json["database"] = args.database;
  json["folder"] = folder;
  json["written"] = database.written();
  json["files"] = std::move(files);
  json["leftOut"] = database.leftOut;
  json["summary"] = summary;
  return json;
}

}  // namespace

Outcome RunShapesImport(const ShapesImportArgs& args, ConsoleServices& services) {
  Outcome outcome;
  if (Trimmed(args.folder).empty()) {
    outcome.Refuse("FOLDER: give the folder for the shape tables with --to FOLDER");
    return outcome;
  }
  std::string folder = args.folder;
  if (folder.back() != '/') folder += '/';
  if (IsSampleFolder(services, folder)) {
    outcome.Refuse(SampleFolderRefusal(folder));
    return outcome;
  }
  const ImportResult imported = ImportShapeDatabase(args.database, folder, args.replace);
  if (imported.changed) outcome.doneNote = "the shape tables were written in " + folder;
  if (imported.replaceRefused) {
    const std::string names = NameList(ExistingShapeTables(folder));
    outcome.Refuse(TablesKept(folder, names.empty() ? "shape tables" : names));
    return outcome;
  }
  if (!imported.ok()) {
    outcome.Refuse(imported.error);
    return outcome;
  }
  outcome.lines = ImportSummaryLines(imported.database, args.database, folder);
  outcome.json = ImportJson(args, imported.database, folder, outcome.lines);
  return outcome;
}

namespace {

// The lists of the published table that the browser has none of.
struct PublishedList {
  std::string_view name, caption;
};
constexpr PublishedList kPublishedLists[] = {{"2L", "'2L' MEMBERS"}, {"HSS round", "ROUND HSS"}};

// Whether an HSS of the table is round: it has an OD and no Ht.
bool IsRoundHss(const PublishedTable& table, const PublishedShape& shape) {
  return shape.type == "HSS" && table.Text(shape, UnitSystem::US, "Ht").empty() &&
         !table.Text(shape, UnitSystem::US, "OD").empty();
}

// The published list FAMILY names; nullptr for none.
const PublishedList* FindPublishedList(const std::string& family) {
  const auto list = std::find_if(std::begin(kPublishedLists), std::end(kPublishedLists),
                                 [&](const PublishedList& l) {
                                   return SameName(l.name, family) || SameName(l.caption, family) ||
                                          (l.name == "HSS round" && SameName("round HSS", family));
                                 });
  return list == std::end(kPublishedLists) ? nullptr : list;
}

// shapes list 2L, shapes list "HSS round": lists the browser has not, from
// the published properties.
std::optional<Outcome> ListPublished(const ShapesArgs& args, ConsoleServices& services) {
  const PublishedList* list = FindPublishedList(args.family);
  if (!list) return std::nullopt;
  Outcome outcome;
  const std::string folder = FindDataFolder(services, args.dataFolder);
  const PublishedTableRead read = ReadPublishedTable(folder);
  if (!read.ok()) {
    outcome.Refuse(read.error);
    return outcome;
  }
  std::vector<std::string> shapes;
  for (const PublishedShape& shape : read.table.shapes) {
    const bool round = IsRoundHss(read.table, shape);
    if (list->name == "2L" ? shape.type == "2L" : round) shapes.push_back(shape.usName);
  }
  outcome.lines.emplace_back(list->caption);
  outcome.lines.insert(outcome.lines.end(), shapes.begin(), shapes.end());
  outcome.json["command"] = "shapes list";
  outcome.json["folder"] = folder;
  outcome.json["lists"] =
      Json::array({{{"family", list->name}, {"caption", list->caption}, {"shapes", shapes}}});
  return outcome;
}

// Adds the lists of `choice` as the browser shows them: each caption, then
// its shapes (past the blank first entry), a blank line between lists.
void AddBrowserLists(const ShapeBrowser& browser, const ListChoice& choice,
                     std::vector<std::string>& lines, Json& lists) {
  for (int k = choice.first(); k <= choice.last(); ++k) {
    const std::vector<std::string>& entries = browser.list(k).entries;
    const std::vector<std::string> shapes(entries.begin() + 1, entries.end());
    if (!lines.empty()) lines.emplace_back();
    lines.push_back(browser.listCaption(k));
    lines.insert(lines.end(), shapes.begin(), shapes.end());
    lists.push_back({{"family", choice.shapes().buttonCaption},
                     {"caption", browser.listCaption(k)},
                     {"shapes", shapes}});
  }
}

}  // namespace

Outcome RunShapesList(const ShapesArgs& args, ConsoleServices& services) {
  if (std::optional<Outcome> published = ListPublished(args, services)) return *published;
  Outcome outcome;
  const std::optional<std::vector<ListChoice>> choices = ChooseLists(args.family);
  if (!choices) {
    outcome.Refuse("FAMILY: no shape family \"" + Shown(args.family) + "\"; use " +
                   OneOf(FamilyNames()));
    return outcome;
  }
  ProgramState state;
  ShapeBrowser browser(services, state, FindDataFolder(services, args.dataFolder));
  browser.Load();
  Json lists = Json::array();
  std::vector<std::string> lines;
  for (const ListChoice& choice : *choices) {
    if (!LoadFamily(browser, choice.family, outcome)) return outcome;
    AddBrowserLists(browser, choice, lines, lists);
  }
  outcome.lines = std::move(lines);
  outcome.json["command"] = "shapes list";
  outcome.json["folder"] = browser.dataFolder();
  outcome.json["lists"] = std::move(lists);
  return outcome;
}

namespace {

// shapes show NAME --all [--si]: every published property of the shape.
Outcome ShowPublished(const ShapesArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const std::string folder = FindDataFolder(services, args.dataFolder);
  const PublishedTableRead read = ReadPublishedTable(folder);
  if (!read.ok()) {
    outcome.Refuse(read.error);
    return outcome;
  }
  const PublishedTable& table = read.table;
  const PublishedShape* shape = table.Find(args.designation);
  if (!shape) {
    outcome.Refuse("DESIGNATION: no shape \"" + Shown(args.designation) +
                   "\" in the published properties of " + FolderInWords(folder));
    return outcome;
  }
  const UnitSystem system = args.si ? UnitSystem::Metric : UnitSystem::US;
  const std::vector<std::string>& names = table.Names(system);
  const PublishedTexts& texts = args.si ? shape->metric : shape->us;
  const std::string name = args.si ? shape->metricName : shape->usName;
  outcome.lines.push_back(name + " (" + shape->type + ", " +
                          (args.si ? "metric units; U.S. name " + shape->usName
                                   : "U.S. units; metric name " + shape->metricName) +
                          ")");
  Json published = Json::object(), units = Json::object();
  for (std::size_t p = 0; p < names.size() && p < texts.size(); ++p) {
    if (texts[p].empty()) continue;  // does not apply to this shape
    const std::string unit = PropertyUnit(names[p], system);
    outcome.lines.push_back(names[p] + " = " + std::string(texts[p]) +
                            (unit.empty() ? "" : " " + unit));
    const std::optional<double> number = PublishedNumber(texts[p]);
    published[names[p]] = number ? Json(*number) : Json(texts[p]);
    units[names[p]] = unit;
  }
  outcome.json["command"] = "shapes show";
  outcome.json["folder"] = folder;
  outcome.json["type"] = shape->type;
  outcome.json["designation"] = name;
  outcome.json["us"] = shape->usName;
  outcome.json["metric"] = shape->metricName;
  outcome.json["system"] = args.si ? "metric" : "US";
  outcome.json["published"] = std::move(published);
  outcome.json["units"] = std::move(units);
  return outcome;
}

// The shape the browser shows, as its property panel shows it: the
// designation, the property lines, and each property's label and text.
void ShowBrowserShape(const ShapeBrowser& browser, const ShapeFamily& family, int list,
                      Outcome& outcome) {
  outcome.json["command"] = "shapes show";
  outcome.json["folder"] = browser.dataFolder();
  outcome.json["family"] = family.buttonCaption;
  outcome.json["list"] = browser.listCaption(list);
  outcome.json["designation"] = browser.propertyCaption();
  outcome.lines.push_back(browser.propertyCaption());
  Json properties = Json::array();
  for (std::size_t i = 0; i < family.labels.size(); ++i) {
    const std::string label(family.labels[i]);
    const std::string& line = browser.propertyList().entries.at(i);
    const std::string text = line.substr(label.size());
    Json property = {{"label", std::string(Trimmed(label.substr(0, label.size() - 2)))},
                     {"text", text}};
    if (const auto value = ShownNumber(text)) property["value"] = *value;
    properties.push_back(std::move(property));
  }
  const FaceList<ShapeBrowser>& shown = FaceRow(ShapeBrowser::ListFace(), "properties");
  outcome.List(std::string(shown.key), shown.list(browser).entries);
  outcome.json["values"] = std::move(properties);
}

// Clicks the shape named `designation` (any case) in the browser's lists;
// false when they hold none.
bool ClickNamed(ShapeBrowser& browser, int lists, const std::string& designation, int& list) {
  for (int k = 1; k <= lists; ++k) {
    const std::vector<std::string>& entries = browser.list(k).entries;
    for (int p = 1; p < static_cast<int>(entries.size()); ++p) {
      if (!SameName(entries[p], designation)) continue;
      browser.ClickList(k, p);
      list = k;
      return true;
    }
  }
  return false;
}

}  // namespace

Outcome RunShapesShow(const ShapesArgs& args, ConsoleServices& services) {
  Outcome outcome;
  if (args.all || args.si) {
    if (args.all) return ShowPublished(args, services);
    outcome.Refuse("--si: give it with --all (the classic properties are in U.S. units)");
    return outcome;
  }
  ProgramState state;
  ShapeBrowser browser(services, state, FindDataFolder(services, args.dataFolder));
  browser.Load();
  const auto families = ShapeFamilies();
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    if (!LoadFamily(browser, f, outcome)) return outcome;
    if (int list = 0; ClickNamed(browser, static_cast<int>(families[f].captions.size()),
                                 args.designation, list)) {
      ShowBrowserShape(browser, families[f], list, outcome);
      return outcome;
    }
  }
  outcome.Refuse("DESIGNATION: no shape \"" + Shown(args.designation) + "\" in the tables of " +
                 FolderInWords(browser.dataFolder()));
  return outcome;
}

namespace {

void AddListCommand(CLI::App* parent, const std::shared_ptr<ShapesArgs>& shapes,
                    Commands& commands) {
  CLI::App* list =
      AddCommand(*parent, "list", "List the shapes of a family, or of every family",
                 "FAMILY is a list (W, M, S, HP, C, MC, L, WT, MT, ST, STANDARD, ...)\n"
                 "or a family (I, channels, angles, tees, pipes, tubes).\n\n"
                 "Example:\n  quorvane-calc shapes list HP");
  list->add_option("FAMILY", shapes->family, "Family or list");
  list->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {list, [shapes](ConsoleServices& s, std::istream&) { return RunShapesList(*shapes, s); }});
}

void AddShowCommand(CLI::App* parent, const std::shared_ptr<ShapesArgs>& shapes,
                    Commands& commands) {
  CLI::App* show = AddCommand(*parent, "show", "Show the properties of one shape",
                              "Example:\n  quorvane-calc shapes show W24X55");
  show->add_option("DESIGNATION", shapes->designation, "Shape designation")->required();
  show->add_flag("--all", shapes->all,
                 "Every published property, with its units, as the database gives it (a U.S. "
                 "or a metric designation)");
  show->add_flag("--si", shapes->si, "With --all: the metric block");
  show->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {show, [shapes](ConsoleServices& s, std::istream&) { return RunShapesShow(*shapes, s); }});
}

// find takes --data before or after it (the shapes' --data).
void AddFindCommand(CLI::App* parent, const std::shared_ptr<ShapesArgs>& shapes,
                    Commands& commands) {
  auto find = std::make_shared<ShapesFindArgs>();
  CLI::App* f =
      AddCommand(*parent, "find", "Select the shapes that meet required properties, lightest first",
                 "FAMILY is a list (W, C, HP, Pipe XS, HSS rectangular, ...) or a family (I,\n"
                 "channels, angles, tees, pipes, tubes; also as --family). Properties are named\n"
                 "as the browser labels them (AREA, D, Tw, Zx, Sx, WT(LB/FT), ...), in any case.\n"
                 "A shape is shown when each property lies within its --min and --max; the\n"
                 "rows give the designation, AREA and the properties asked about, lightest\n"
                 "(smallest AREA) first. When no shape meets them, the window's words say so,\n"
                 "with status 0; a line on standard error says when the tables are the sample\n"
                 "shipped with the program.\n\n"
                 "Where the folder holds the published properties (PROPERTIES.CSV, written by\n"
                 "`shapes import`), FAMILY may be any type of the database (W, M, S, HP, C, MC,\n"
                 "L, WT, MT, ST, 2L, HSS, PIPE; HSS is every HSS, also round), or C and MC,\n"
                 "HSS rectangular, HSS square, HSS round; PROP is then any published name, as\n"
                 "published (Zx, J, Cw, bf/2tf; the browser's labels such as AREA keep\n"
                 "working), bounds are inclusive, the shapes lightest first by W, and --si\n"
                 "takes the bounds and gives the figures in the metric block's units.\n\n"
                 "Example:\n  quorvane-calc shapes find W --min Zx=100 --max D=16 --limit 3\n"
                 "  quorvane-calc shapes --data ~/shapes find I --min Ix=500 --min Sy=20 --json\n"
                 "  quorvane-calc shapes --data ~/shapes find W --min J=10 --max d=14 --limit 5\n"
                 "  quorvane-calc shapes --data ~/shapes find HSS --si --min Zx=500");
  auto findFamily = std::make_shared<std::optional<std::string>>();
  auto findFamilyOption = std::make_shared<std::optional<std::string>>();
  f->add_option("FAMILY", *findFamily, "List or family");
  f->add_option("--family", *findFamilyOption, "List or family (instead of FAMILY)")
      ->type_name("FAMILY");
  f->add_option("--min", find->minimums, "Property at least VALUE (repeated for more)")
      ->type_name("PROP=VALUE")
      ->allow_extra_args(false);
  f->add_option("--max", find->maximums, "Property at most VALUE (repeated for more)")
      ->type_name("PROP=VALUE")
      ->allow_extra_args(false);
  f->add_option("--limit", find->limit, "Print at most N shapes")->type_name("N");
  f->add_flag("--si", find->si, "Metric bounds and figures (published properties)");
  f->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {f, [shapes, find, findFamily, findFamilyOption](ConsoleServices& s, std::istream&) {
         Outcome outcome;
         if (*findFamily && *findFamilyOption && !SameName(**findFamily, **findFamilyOption)) {
           outcome.Refuse("FAMILY: give the family once, as FAMILY or as --family");
           outcome.exitCode = kUsageError;
           return outcome;
         }
         find->family = findFamily->value_or(findFamilyOption->value_or(""));
         find->dataFolder = shapes->dataFolder;
         return RunShapesFind(*find, s);
       }});
}

void AddImportCommand(CLI::App* parent, Commands& commands) {
  auto import = std::make_shared<ShapesImportArgs>();
  auto importFolder = std::make_shared<std::optional<std::string>>();
  auto importTo = std::make_shared<std::optional<std::string>>();
  CLI::App* i = AddCommand(
      *parent, "import", "Write the six shape tables from the published shapes database",
      "DATABASE.csv is the published steel shapes database saved as CSV (v15.0 or\n"
      "later). The tables (I.CSV, C.CSV, L.CSV, T.CSV, PIPE.CSV, TUBE.CSV) go into\n"
      "FOLDER (--to FOLDER, or FOLDER after the file), which is made when missing.\n"
      "Tables already there are left as they were unless --replace is given. A fault\n"
      "in the file is named by row and column and nothing is written; the summary\n"
      "gives the shapes of each list and those left out. The shape commands read the\n"
      "new tables with --data FOLDER.\n\n"
      "Example:\n  quorvane-calc shapes import aisc-shapes-database-v15.0.csv --to ~/shapes\n"
      "  quorvane-calc shapes --data ~/shapes find W --min Zx=100 --max D=16");
  i->add_option("DATABASE.csv", import->database, "The shapes database, saved as CSV")->required();
  i->add_option("FOLDER", *importFolder, "Folder for the shape tables (or --to)");
  i->add_option("--to", *importTo, "Folder for the shape tables")->type_name("FOLDER");
  i->add_flag("--replace", import->replace, "Replace the tables already in FOLDER");
  commands.push_back({i, [import, importFolder, importTo](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (*importFolder && *importTo && **importFolder != **importTo) {
                          outcome.Refuse(
                              "FOLDER: give the folder once, as FOLDER or as --to FOLDER");
                          outcome.exitCode = kUsageError;
                          return outcome;
                        }
                        import->folder = importFolder->value_or(importTo->value_or(""));
                        return RunShapesImport(*import, s);
                      }});
}

}  // namespace

void AddShapesOptions(CLI::App* parent, Commands& commands) {
  auto shapes = std::make_shared<ShapesArgs>();
  parent->footer(
      "The tables are read from --data FOLDER, else from the current folder when it\n"
      "holds I.CSV, else from the shipped sample (a few shapes, not a complete\n"
      "table). A missing file is an error. `shapes import` writes the complete\n"
      "tables from the published shapes database.\n\n"
      "Example:\n  quorvane-calc shapes show W24X55\n"
      "  quorvane-calc shapes --data ~/shapes find W --min Zx=100 --max D=16");
  parent->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  parent->require_subcommand(1);

  AddListCommand(parent, shapes, commands);
  AddShowCommand(parent, shapes, commands);
  AddFindCommand(parent, shapes, commands);
  AddImportCommand(parent, commands);
  // Further shape commands are added here in the same way.
}

}  // namespace qrv::cli
