// shapes: the steel shape tables, as the shape browser reads and shows them.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/data_folders.h"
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

// The folder the shape commands read, by the data folders' rule; the command
// line remembers no folder.
std::string ShapeDataFolder(const std::optional<std::string>& option, Services& services) {
  return FirstDataFolder({option, "", services.ShippedDataFolders()}, "I.CSV");
}

// The name of a list as typed: its caption without quotes and " MEMBERS"
// ("'W' MEMBERS" is W, "STANDARD" stays).
std::string ListName(std::string_view caption) {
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
      if (SameName(ListName(families[f].captions[k]), name) ||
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
    for (std::string_view caption : family.captions) names.push_back(ListName(caption));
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

// Presses the family's button. A file that is missing or cannot be opened,
// and every message of the load, refuse the command.
bool LoadFamily(ShapeBrowser& browser, int family, ConsoleServices& services, Outcome& outcome) {
  const std::string path = browser.dataFolder() + std::string(ShapeFamilies()[family].fileName);
  if (!IsFile(path)) {
    outcome.Refuse(MissingTables(path));
    return false;
  }
  browser.PressFamily(family);
  if (!services.inputPrompts.empty()) {
    outcome.Refuse(path + ": the file cannot be opened");
    return false;
  }
  if (!services.messages.empty()) {
    services.messages.front() = path + ": " + services.messages.front();
    RefuseOnMessages(services, outcome);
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
  for (const bool minimum : {true, false}) {
    const std::string option = minimum ? "--min" : "--max";
    for (const std::string& text : minimum ? args.minimums : args.maximums) {
      const std::size_t equals = text.find('=');
      if (equals == std::string::npos) {
        outcome.Refuse(option + ": \"" + Shown(text) + "\" is not PROP=VALUE (for example " +
                       (minimum ? "Zx=100" : "D=16") + ")");
        return std::nullopt;
      }
      const std::string name(Trimmed(std::string_view(text).substr(0, equals)));
      const std::string value = text.substr(equals + 1);
      const auto found = std::find_if(names.begin(), names.end(),
                                      [&](const std::string& n) { return SameName(n, name); });
      if (found == names.end()) {
        outcome.Refuse(option + ": the " + listNames + " shapes have no property \"" + Shown(name) +
                       "\"; use " + OneOf(names));
        return std::nullopt;
      }
      const std::string field = option + " " + *found;
      if (const auto error = NumberError(field, value)) {
        outcome.Refuse(*error);
        return std::nullopt;
      }
      std::string_view digits = Trimmed(value);
      if (digits.starts_with('+')) digits.remove_prefix(1);
      double number = 0.0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      // The tables hold single-precision values.
      if (read.ec != std::errc() || !std::isfinite(number) ||
          std::fabs(number) > std::numeric_limits<float>::max()) {
        outcome.Refuse(field + ": " + std::string(Trimmed(value)) + " is out of range");
        return std::nullopt;
      }
      Requirement& r = byProperty[found - names.begin()];
      std::optional<double>& bound = minimum ? r.minimum : r.maximum;
      bound = !bound ? number : minimum ? std::max(*bound, number) : std::min(*bound, number);
    }
  }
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

struct Found {
  int list;  // 1 to 4
  const ShapeRecord* shape;
};

// The browser's summary, but for its last sentence: the command leaves the
// browser's folder as it was.
std::vector<std::string> ImportSummaryLines(const ShapeDatabase& database, const std::string& csv,
                                            const std::string& folder) {
  std::vector<std::string> lines;
  std::istringstream text(ImportSummary(database, csv, folder));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  if (!lines.empty() && lines.back().starts_with("The steel shape browser now reads")) {
    lines.back() = "The shape commands read them with --data " + folder + ".";
  }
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

// shapes find over the published properties of a group of the database.
Outcome FindPublished(const ShapesFindArgs& args, const PublishedGroup& group,
                      const PublishedTable& table, const std::string& folder) {
  Outcome outcome;
  const UnitSystem system = args.si ? UnitSystem::Metric : UnitSystem::US;
  std::vector<PublishedBound> bounds;
  for (const bool minimum : {true, false}) {
    const std::string option = minimum ? "--min" : "--max";
    for (const std::string& text : minimum ? args.minimums : args.maximums) {
      const std::size_t equals = text.find('=');
      if (equals == std::string::npos) {
        outcome.Refuse(option + ": \"" + Shown(text) + "\" is not PROP=VALUE (for example " +
                       (minimum ? "Zx=100" : "d=16") + ")");
        return outcome;
      }
      const std::string typed(Trimmed(std::string_view(text).substr(0, equals)));
      const std::optional<std::string> name = PublishedName(table, system, group.name, typed);
      if (!name) {
        outcome.Refuse(option + ": no published property \"" + Shown(typed) + "\" in the " +
                       (args.si ? "metric" : "U.S.") +
                       " block (names as published, such as A, d, bf, Zx, J, Cw; see the help)");
        return outcome;
      }
      const std::string value = text.substr(equals + 1);
      const std::string field = option + " " + *name;
      if (const auto error = NumberError(field, value)) {
        outcome.Refuse(*error);
        return outcome;
      }
      std::string_view digits = Trimmed(value);
      if (digits.starts_with('+')) digits.remove_prefix(1);
      double number = 0.0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (read.ec != std::errc() || !std::isfinite(number)) {
        outcome.Refuse(field + ": " + std::string(Trimmed(value)) + " is out of range");
        return outcome;
      }
      auto bound = std::find_if(bounds.begin(), bounds.end(),
                                [&](const PublishedBound& b) { return b.name == *name; });
      if (bound == bounds.end()) bound = bounds.insert(bounds.end(), PublishedBound{*name, {}, {}});
      std::optional<double>& limit = minimum ? bound->minimum : bound->maximum;
      limit = !limit ? number : minimum ? std::max(*limit, number) : std::min(*limit, number);
    }
  }
  const std::optional<std::size_t> limit = ReadLimit(args.limit, outcome);
  if (!limit) return outcome;
  if (const std::string problem = PublishedBoundProblem(table, bounds, system); !problem.empty()) {
    outcome.Refuse(problem);
    return outcome;
  }

  const std::vector<int> found = SelectPublished(table, group, bounds, system);
  const std::vector<std::string> shown = ShownPublished(bounds);
  const std::size_t count = found.size();
  const std::size_t rows = std::min(count, *limit);
  // Columns padded to their widest entry, as the classic rows are.
  // Widths in characters: units such as in³ are more bytes than characters.
  const auto characters = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  std::vector<std::vector<std::string>> cells;
  std::vector<std::size_t> widths(shown.size() + 1, 0);
  for (std::size_t r = 0; r < rows; ++r) {
    const PublishedShape& shape = table.shapes[found[r]];
    std::vector<std::string> row = {system == UnitSystem::US ? shape.usName : shape.metricName};
    for (const std::string& name : shown) {
      row.push_back(name + " = " + WithUnit(table.Text(shape, system, name), name, system));
    }
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], characters(row[c]));
    cells.push_back(std::move(row));
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      if (c + 1 < row.size()) line.append(widths[c] + 3 - characters(row[c]), ' ');
    }
    lines.push_back(std::move(line));
  }
  bool any = false;
  for (const PublishedShape& shape : table.shapes) any = any || group.holds(table, shape);
  const std::string name(group.name);
  std::string status;
  if (!any) {
    status = "The published properties hold no " + name + " shapes.";
  } else if (count == 0) {
    status = "No " + name + " shape meets these requirements.";
  } else {
    status = std::to_string(count) + " " + name + (count == 1 ? " shape" : " shapes") +
             (bounds.empty() ? ""
              : count == 1   ? " meets these requirements"
                             : " meet these requirements") +
             (count == 1 ? "." : ", lightest first.");
  }
  if (count == 0) lines.push_back(status);

  Json required = Json::array();
  for (const PublishedBound& b : bounds) {
    Json item = {{"property", b.name}, {"unit", PropertyUnit(b.name, system)}};
    if (b.minimum) item["minimum"] = *b.minimum;
    if (b.maximum) item["maximum"] = *b.maximum;
    required.push_back(std::move(item));
  }
  Json results = Json::array();
  for (std::size_t r = 0; r < rows; ++r) {
    const PublishedShape& shape = table.shapes[found[r]];
    Json values = Json::object(), units = Json::object();
    for (const std::string& n : shown) {
      const std::string text = table.Text(shape, system, n);
      const std::optional<double> number = PublishedNumber(text);
      values[n] = number ? Json(*number) : Json(text);
      units[n] = PropertyUnit(n, system);
    }
    results.push_back({{"designation", system == UnitSystem::US ? shape.usName : shape.metricName},
                       {"us", shape.usName},
                       {"metric", shape.metricName},
                       {"type", shape.type},
                       {"row", lines.at(r)},
                       {"values", std::move(values)},
                       {"units", std::move(units)}});
  }
  outcome.lines = std::move(lines);
  outcome.json["command"] = "shapes find";
  outcome.json["folder"] = folder;
  outcome.json["group"] = name;
  outcome.json["system"] = args.si ? "metric" : "US";
  outcome.json["requirements"] = std::move(required);
  outcome.json["count"] = count;
  outcome.json["status"] = status;
  outcome.json["shapes"] = std::move(results);
  return outcome;
}

bool HasPublished(const std::string& folder) {
  std::error_code ignored;
  return std::filesystem::exists(folder + std::string(kPropertiesFile), ignored);
}

}  // namespace

Outcome RunShapesFind(const ShapesFindArgs& args, ConsoleServices& services) {
  Outcome outcome;
  // A type of the database, where the folder holds its published properties.
  if (const PublishedGroup* group = FindPublishedGroup(Trimmed(args.family)); group) {
    const std::string folder = ShapeDataFolder(args.dataFolder, services);
    if (HasPublished(folder) || args.si) {
      const PublishedTableRead read = ReadPublishedTable(folder);
      if (!read.ok()) {
        outcome.Refuse(read.error);
        return outcome;
      }
      return FindPublished(args, *group, read.table, folder);
    }
  }
  if (args.si) {
    outcome.Refuse(
        "--si: give a type of the database (W, M, S, HP, C, MC, L, WT, MT, ST, 2L, HSS, "
        "PIPE) with tables that hold the published properties");
    return outcome;
  }
  const std::optional<std::vector<ListChoice>> choices =
      Trimmed(args.family).empty() ? std::nullopt : ChooseLists(args.family);
  if (!choices) {
    outcome.Refuse("FAMILY: " +
                   (Trimmed(args.family).empty()
                        ? std::string("give a shape list or family")
                        : "no shape family \"" + Shown(args.family) + "\"") +
                   "; use " + OneOf(FamilyNames()));
    return outcome;
  }
  const ListChoice choice = choices->front();
  const ShapeFamily& family = ShapeFamilies()[choice.family];
  const int first = choice.list == 0 ? 1 : choice.list;
  const int last = choice.list == 0 ? static_cast<int>(family.captions.size()) : choice.list;
  std::vector<std::string> lists;
  for (int k = first; k <= last; ++k) lists.emplace_back(family.listNames[k - 1]);
  const std::string listNames = OneOf(lists);

  const std::optional<std::vector<Requirement>> requirements =
      ReadRequirements(args, family, listNames, outcome);
  if (!requirements) return outcome;
  const std::optional<std::size_t> limit = ReadLimit(args.limit, outcome);
  if (!limit) return outcome;
  if (const std::string problem = RequirementProblem(family, *requirements); !problem.empty()) {
    outcome.Refuse(problem);
    return outcome;
  }

  const std::string folder = ShapeDataFolder(args.dataFolder, services);
  const std::string path = folder + std::string(family.fileName);
  if (!IsFile(path)) {
    outcome.Refuse(MissingTables(path));
    return outcome;
  }
  const FamilyTables tables = ReadFamilyTables(folder, choice.family);
  if (!tables.ok()) {
    outcome.Refuse(tables.error);
    return outcome;
  }

  // Lightest first over every list asked for; equal areas in list order.
  std::vector<Found> found;
  for (int k = first; k <= last; ++k) {
    const ShapeSection& section = tables.lists[k - 1];
    for (const int i : SelectShapes(section, *requirements, family.area)) {
      found.push_back({k, &section[i]});
    }
  }
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    return a.shape->values[family.area] < b.shape->values[family.area];
  });
  const std::size_t count = found.size();
  if (found.size() > *limit) found.resize(*limit);

  std::vector<const ShapeRecord*> shapes;
  shapes.reserve(found.size());
  for (const Found& f : found) shapes.push_back(f.shape);
  std::vector<std::string> rows = SelectionRows(family, shapes, *requirements);
  const std::vector<int> shown = ShownProperties(family, *requirements);

  // The selection window's status, naming every list asked for.
  bool empty = true;
  for (int k = first; k <= last; ++k) empty = empty && tables.lists[k - 1].size() <= 1;
  std::string status;
  if (empty) {
    status =
        "The " + listNames + (first == last ? " list holds no shapes." : " lists hold no shapes.");
  } else if (count == 0) {
    status = "No " + listNames + " shape meets these requirements.";
  } else {
    status = std::to_string(count) + " " + listNames + (count == 1 ? " shape" : " shapes") +
             (requirements->empty() ? ""
              : count == 1          ? " meets these requirements"
                                    : " meet these requirements") +
             (count == 1 ? "." : ", lightest first.");
  }
  if (count == 0) rows.push_back(status);  // said where the shapes would be
  // As the selection window says it, so that the few shapes of the sample are
  // not taken for a complete table.
  const bool sample = IsSampleFolder(services, folder);
  if (sample) {
    ShapeSelection selection(folder, true);
    selection.Load();
    outcome.notes.push_back(selection.source());
  }

  Json required = Json::array();
  for (const Requirement& r : *requirements) {
    Json item = {{"property", PropertyName(family.labels[r.property])}};
    if (r.minimum) item["minimum"] = *r.minimum;
    if (r.maximum) item["maximum"] = *r.maximum;
    required.push_back(std::move(item));
  }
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
  outcome.lines = rows;
  outcome.json["command"] = "shapes find";
  outcome.json["folder"] = folder;
  outcome.json["sample"] = sample;
  outcome.json["family"] = family.buttonCaption;
  outcome.json["lists"] = lists;
  outcome.json["requirements"] = std::move(required);
  outcome.json["count"] = count;
  outcome.json["status"] = status;
  outcome.json["shapes"] = std::move(results);
  return outcome;
}

Outcome RunShapesImport(const ShapesImportArgs& args, ConsoleServices& services) {
  Outcome outcome;
  if (Trimmed(args.folder).empty()) {
    outcome.Refuse("FOLDER: give the folder for the shape tables with --to FOLDER");
    return outcome;
  }
  std::string folder = args.folder;
  if (folder.back() != '/') folder += '/';
  if (IsSampleFolder(services, folder)) {
    outcome.Refuse(folder +
                   " holds the sample shipped with the program. "
                   "Choose another folder for the complete tables.");
    return outcome;
  }
  const ShapeDatabaseRead read = ReadShapeDatabase(args.database);
  if (!read.ok()) {
    outcome.Refuse(read.error);
    return outcome;
  }
  if (const std::vector<std::string> existing = ExistingShapeTables(folder);
      !existing.empty() && !args.replace) {
    std::string names;
    for (const std::string& name : existing) names += (names.empty() ? "" : ", ") + name;
    outcome.Refuse(folder + " already holds " + names +
                   "; they were left as they were. Add --replace to replace them.");
    return outcome;
  }
  const TableSetReplace written = ReplaceShapeTables(read.database, folder, args.replace);
  if (written.changed) outcome.doneNote = "the shape tables were written in " + folder;
  if (written.refused) {
    std::string names;
    for (const std::string& name : ExistingShapeTables(folder))
      names += (names.empty() ? "" : ", ") + name;
    outcome.Refuse(folder + " already holds " + (names.empty() ? "shape tables" : names) +
                   "; they were left as they were. Add --replace to replace them.");
    return outcome;
  }
  if (!written.ok()) {
    outcome.Refuse(written.error);
    return outcome;
  }

  outcome.lines = ImportSummaryLines(read.database, args.database, folder);
  const auto families = ShapeFamilies();
  Json files = Json::array();
  for (std::size_t f = 0; f < families.size(); ++f) {
    Json lists = Json::object();
    for (std::size_t k = 0; k < families[f].listNames.size(); ++k) {
      lists[std::string(families[f].listNames[k])] = read.database.lists[f][k].size();
    }
    files.push_back({{"file", families[f].fileName}, {"lists", std::move(lists)}});
  }
  outcome.json["command"] = "shapes import";
  outcome.json["database"] = args.database;
  outcome.json["folder"] = folder;
  outcome.json["written"] = read.database.written();
  outcome.json["files"] = std::move(files);
  outcome.json["leftOut"] = read.database.leftOut;
  outcome.json["summary"] = outcome.lines;
  return outcome;
}

std::optional<Outcome> ListPublished(const ShapesArgs& args, ConsoleServices& services);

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
  ShapeBrowser browser(services, state, ShapeDataFolder(args.dataFolder, services));
  browser.Load();
  Json lists = Json::array();
  std::vector<std::string> lines;
  for (const ListChoice& choice : *choices) {
    if (!LoadFamily(browser, choice.family, services, outcome)) return outcome;
    const ShapeFamily& family = ShapeFamilies()[choice.family];
    const int first = choice.list == 0 ? 1 : choice.list;
    const int last = choice.list == 0 ? static_cast<int>(family.captions.size()) : choice.list;
    for (int k = first; k <= last; ++k) {
      const std::vector<std::string>& entries = browser.list(k).entries;
      const std::vector<std::string> shapes(entries.begin() + 1, entries.end());  // past the blank
      if (!lines.empty()) lines.emplace_back();
      lines.push_back(browser.listCaption(k));
      lines.insert(lines.end(), shapes.begin(), shapes.end());
      lists.push_back({{"family", family.buttonCaption},
                       {"caption", browser.listCaption(k)},
                       {"shapes", shapes}});
    }
  }
  outcome.lines = std::move(lines);
  outcome.json["command"] = "shapes list";
  outcome.json["folder"] = browser.dataFolder();
  outcome.json["lists"] = std::move(lists);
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

std::string FolderShown(const std::string& folder) {
  return folder.empty() ? std::string("the current folder") : folder;
}

}  // namespace

// shapes list 2L, shapes list "HSS round": lists the browser has not, from
// the published properties.
std::optional<Outcome> ListPublished(const ShapesArgs& args, ConsoleServices& services) {
  const auto list = std::find_if(
      std::begin(kPublishedLists), std::end(kPublishedLists), [&](const PublishedList& l) {
        return SameName(l.name, args.family) || SameName(l.caption, args.family) ||
               (l.name == "HSS round" && SameName("round HSS", args.family));
      });
  if (list == std::end(kPublishedLists)) return std::nullopt;
  Outcome outcome;
  const std::string folder = ShapeDataFolder(args.dataFolder, services);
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

// shapes show NAME --all [--si]: every published property of the shape.
Outcome ShowPublished(const ShapesArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const std::string folder = ShapeDataFolder(args.dataFolder, services);
  const PublishedTableRead read = ReadPublishedTable(folder);
  if (!read.ok()) {
    outcome.Refuse(read.error);
    return outcome;
  }
  const PublishedTable& table = read.table;
  const PublishedShape* shape = table.Find(args.designation);
  if (!shape) {
    outcome.Refuse("DESIGNATION: no shape \"" + Shown(args.designation) +
                   "\" in the published properties of " + FolderShown(folder));
    return outcome;
  }
  const UnitSystem system = args.si ? UnitSystem::Metric : UnitSystem::US;
  const std::vector<std::string>& names = table.Names(system);
  const std::vector<std::string>& texts = args.si ? shape->metric : shape->us;
  const std::string name = args.si ? shape->metricName : shape->usName;
  outcome.lines.push_back(name + " (" + shape->type + ", " +
                          (args.si ? "metric units; U.S. name " + shape->usName
                                   : "U.S. units; metric name " + shape->metricName) +
                          ")");
  Json published = Json::object(), units = Json::object();
  for (std::size_t p = 0; p < names.size() && p < texts.size(); ++p) {
    if (texts[p].empty()) continue;  // does not apply to this shape
    const std::string unit = PropertyUnit(names[p], system);
    outcome.lines.push_back(names[p] + " = " + texts[p] + (unit.empty() ? "" : " " + unit));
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

Outcome RunShapesShow(const ShapesArgs& args, ConsoleServices& services) {
  if (args.all || args.si) {
    if (!args.all) {
      Outcome outcome;
      outcome.Refuse("--si: give it with --all (the classic properties are in U.S. units)");
      return outcome;
    }
    return ShowPublished(args, services);
  }
  Outcome outcome;
  ProgramState state;
  ShapeBrowser browser(services, state, ShapeDataFolder(args.dataFolder, services));
  browser.Load();
  const auto families = ShapeFamilies();
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    if (!LoadFamily(browser, f, services, outcome)) return outcome;
    for (int k = 1; k <= static_cast<int>(families[f].captions.size()); ++k) {
      const std::vector<std::string>& entries = browser.list(k).entries;
      for (int p = 1; p < static_cast<int>(entries.size()); ++p) {
        if (!SameName(entries[p], args.designation)) continue;
        browser.ClickList(k, p);
        outcome.json["command"] = "shapes show";
        outcome.json["folder"] = browser.dataFolder();
        outcome.json["family"] = families[f].buttonCaption;
        outcome.json["list"] = browser.listCaption(k);
        outcome.json["designation"] = browser.propertyCaption();
        outcome.lines.push_back(browser.propertyCaption());
        Json properties = Json::array();
        for (std::size_t i = 0; i < families[f].labels.size(); ++i) {
          const std::string label(families[f].labels[i]);
          const std::string& line = browser.propertyList().entries.at(i);
          const std::string text = line.substr(label.size());
          Json property = {{"label", std::string(Trimmed(label.substr(0, label.size() - 2)))},
                           {"text", text}};
          if (const auto value = ShownNumber(text)) property["value"] = *value;
          properties.push_back(std::move(property));
        }
        outcome.List("properties", browser.propertyList().entries);
        outcome.json["values"] = std::move(properties);
        return outcome;
      }
    }
  }
  outcome.Refuse(
      "DESIGNATION: no shape \"" + Shown(args.designation) + "\" in the tables of " +
      (browser.dataFolder().empty() ? std::string("the current folder") : browser.dataFolder()));
  return outcome;
}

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
  // Further shape commands are added here in the same way.
}

}  // namespace qrv::cli
