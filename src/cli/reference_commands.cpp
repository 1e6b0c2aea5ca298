// units, weight and expansion: the reference tools.

#include <array>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "reference/material_weights.h"
#include "reference/thermal_expansion.h"
#include "reference/units_conversion.h"

namespace qrv::cli {
namespace {

// The plain words for the categories, by category number 1 to 11.
constexpr std::array<const char*, kUnitCategoryCount> kCategoryWords{
    "length",   "force",        "moment", "volume", "pressure",    "area",
    "velocity", "acceleration", "mass",   "angle",  "temperature",
};

int FindCategory(const std::string& name) {
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    if (SameName(name, CategoryCaption(c)) || SameName(name, kCategoryWords[c - 1])) return c;
  }
  if (SameName(name, "stress")) return 5;
  return 0;
}

// The list position of a unit: its name as listed, else the one name that
// matches but for case; -1 for none.
int FindUnit(const std::vector<std::string>& names, const std::string& name) {
  const std::string_view typed = Trimmed(name);
  int folded = -1, matches = 0;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    if (names[i] == typed) return i;
    if (SameName(names[i], typed)) {
      folded = i;
      ++matches;
    }
  }
  return matches == 1 ? folded : -1;
}

// The print list lines added by one press of "Add to Print List", without
// the empty line that separates entries.
std::vector<std::string> AddedLines(const PrintList& list, std::size_t before) {
  std::vector<std::string> lines(list.lines().begin() + static_cast<long>(before),
                                 list.lines().end());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Every material of one half of the weights window as "Category, Material",
// with its category and material positions.
struct WeightEntry {
  bool building;
  int category, material;
  std::string name;
};

std::vector<WeightEntry> WeightEntries() {
  MaterialWeights model;
  model.Load();
  std::vector<WeightEntry> entries;
  for (const bool building : {false, true}) {
    const int categories = building ? kBuildingCategoryCount : kGeneralCategoryCount;
    for (int c = 1; c <= categories; ++c) {
      building ? model.ClickBuildingCategory(c) : model.ClickGeneralCategory(c);
      const ListState& categoryList =
          building ? model.buildingCategories() : model.generalCategories();
      const ListState& materials = building ? model.buildingMaterials() : model.generalMaterials();
      for (int m = 1; m < materials.count(); ++m) {
        entries.push_back({building, c, m, categoryList.entries[c] + ", " + materials.entries[m]});
      }
    }
  }
  return entries;
}

}  // namespace

Outcome RunUnits(const UnitsArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const int category = FindCategory(args.category);
  if (category == 0) {
    std::vector<std::string> names(kCategoryWords.begin(), kCategoryWords.end());
    outcome.Refuse("CATEGORY: unknown category \"" + Shown(args.category) + "\"; use " +
                   OneOf(names));
    return outcome;
  }
  const std::vector<std::string> names = UnitNames(category);
  const int from = FindUnit(names, args.from);
  const int to = FindUnit(names, args.to);
  for (const auto& [position, field, typed] :
       {std::tuple{from, "FROM", args.from}, std::tuple{to, "TO", args.to}}) {
    if (position < 0) {
      outcome.Refuse(std::string(field) + ": unknown unit \"" + Shown(typed) + "\" for " +
                     CategoryCaption(category) + "; use " + OneOf(names));
      return outcome;
    }
  }
  if (const auto error = NumberError("VALUE", args.value)) {
    outcome.Refuse(*error);
    return outcome;
  }

  UnitsConversion model(services);
  model.Load();
  model.ClickCategory(category);
  model.ClickFromList(from);
  model.ClickToList(to);
  model.ChangeValueText(args.value);
  if (RefuseOnMessages(services, outcome)) return outcome;
  model.AddToPrintList();

  outcome.json["command"] = "units";
  outcome.json["category"] = CategoryCaption(category);
  outcome.json["from"] = model.fromLabel();
  outcome.json["to"] = model.toLabel();
  outcome.Field("value", "Value to convert", model.valueText());
  outcome.Field("result", "Converted value", model.resultText());
  outcome.List("printList", model.printList().lines());
  return outcome;
}

Outcome RunWeight(const WeightArgs& args, ConsoleServices&) {
  Outcome outcome;
  const std::vector<WeightEntry> entries = WeightEntries();
  if (args.list) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const WeightEntry& entry : entries) names.push_back(entry.name);
    outcome.json["command"] = "weight";
    outcome.List("materials", names);
    return outcome;
  }
  // "Category, Material" as the print list writes it, else a material name
  // found in one category only.
  std::vector<const WeightEntry*> matches;
  for (const WeightEntry& entry : entries) {
    if (SameName(entry.name, args.material)) matches = {&entry};
  }
  if (matches.empty()) {
    for (const WeightEntry& entry : entries) {
      // A category name may hold ", " too: try every split.
      for (std::size_t comma = entry.name.find(", "); comma != std::string::npos;
           comma = entry.name.find(", ", comma + 1)) {
        if (SameName(entry.name.substr(comma + 2), args.material)) {
          matches.push_back(&entry);
          break;
        }
      }
    }
  }
  if (matches.empty()) {
    outcome.Refuse("MATERIAL: no material \"" + args.material +
                   "\"; `quorvane-calc weight --list` lists them");
    return outcome;
  }
  if (matches.size() > 1) {
    std::vector<std::string> names;
    names.reserve(matches.size());
    for (const WeightEntry* entry : matches) names.push_back("\"" + entry->name + "\"");
    outcome.Refuse("MATERIAL: \"" + Shown(args.material) +
                   "\" is listed more than once; give one of " + OneOf(names));
    return outcome;
  }

  const WeightEntry& entry = *matches.front();
  MaterialWeights model;
  model.Load();
  if (entry.building) {
    model.ClickBuildingCategory(entry.category);
    model.ClickBuildingMaterial(entry.material);
    model.AddBuildingToPrintList();
  } else {
    model.ClickGeneralCategory(entry.category);
    model.ClickGeneralMaterial(entry.material);
    model.AddGeneralToPrintList();
  }
  outcome.json["command"] = "weight";
  outcome.json["table"] = entry.building ? "Building Materials" : "General Material";
  outcome.json["category"] = entry.building ? model.buildingCategories().SelectedText()
                                            : model.generalCategories().SelectedText();
  outcome.json["material"] = entry.building ? model.buildingMaterials().SelectedText()
                                            : model.generalMaterials().SelectedText();
  if (entry.building) {
    outcome.Field("weight", "Weight lb/sf", model.buildingWeight());
  } else {
    outcome.Field("weight", "Weight lb/cf", model.generalWeight());
  }
  outcome.List("printList", model.printList().lines());
  return outcome;
}

Outcome RunExpansion(const ExpansionArgs& args, ConsoleServices& services) {
  Outcome outcome;
  int row = 0;
  for (int r = 1; r <= kExpansionMaterialCount; ++r) {
    if (SameName(ExpansionMaterialName(r), args.material)) row = r;
  }
  if (row == 0) {
    std::vector<std::string> names;
    for (int r = 1; r <= kExpansionMaterialCount; ++r) {
      names.push_back("\"" + ExpansionMaterialName(r) + "\"");
    }
    outcome.Refuse("MATERIAL: no material \"" + Shown(args.material) + "\"; use " + OneOf(names));
    return outcome;
  }
  for (const auto& [field, text] : {std::pair{"LENGTH_FT", args.length}, {"CHANGE", args.change}}) {
    if (const auto error = NumberError(field, text)) {
      outcome.Refuse(*error);
      return outcome;
    }
  }

  ThermalExpansion model(services);
  model.Load();
  model.SetTempChangeText(args.change);
  model.SetOrigLengthText(args.length);
  args.celsius ? model.ClickCentigrade() : model.ClickFahrenheit();
  model.ClickMaterial(row);
  if (RefuseOnMessages(services, outcome)) return outcome;
  const std::size_t before = model.printList().lines().size();
  model.AddToPrintList();

  outcome.json["command"] = "expansion";
  outcome.json["material"] = model.materials().SelectedText();
  outcome.json["temperature"] = args.celsius ? "Centigrade" : "Fahrenheit";
  outcome.Field("tempChange", "Temp. change (deg)", model.tempChangeText());
  outcome.Field("origLength", "Orig. Length (ft)", model.origLengthText());
  outcome.Field("newLength", "New Length (ft)", model.newLengthText());
  outcome.Field("coefficient", "Coef. of Exp. in/in (per 100 deg.)", model.coefficientText());
  outcome.List("printList", AddedLines(model.printList(), before));
  return outcome;
}

void AddUnitsOptions(CLI::App* u, Commands& commands) {
  auto units = std::make_shared<UnitsArgs>();
  u->footer(
      "Categories: length, force, moment, volume, pressure (Press./Stress),\n"
      "area, velocity, acceleration, mass, angle (Ang.), temperature (Temp.),\n"
      "case-insensitive. Units as the window lists them (in, ft-kip,\n"
      "Gallons(US), m^2 ...). Prints the print list line.\n\n"
      "Example:\n  quorvane-calc units length 12 in ft\n  12 in =  1 ft");
  u->add_option("CATEGORY", units->category, "Category of quantity")->required();
  u->add_option("VALUE", units->value, "Value to convert")->required();
  u->add_option("FROM", units->from, "Unit of the value")->required();
  u->add_option("TO", units->to, "Unit of the result")->required();
  commands.push_back(
      {u, [units](ConsoleServices& s, std::istream&) { return RunUnits(*units, s); }});
}

void AddWeightOptions(CLI::App* w, Commands& commands) {
  auto weight = std::make_shared<WeightArgs>();
  w->footer(
      "MATERIAL is \"Category, Material\" as the print list writes it, or a material\n"
      "name found in one category only; --list prints every name.\n\n"
      "Example:\n  quorvane-calc weight \"Ashlar masonry, Granite, Syenite, Gneiss\"\n"
      "  Ashlar masonry, Granite, Syenite, Gneiss wt = 165.0000 lb/cf");
  w->add_option("MATERIAL", weight->material, "Material name");
  w->add_flag("--list", weight->list, "List every material");
  commands.push_back({w, [weight](ConsoleServices& s, std::istream&) {
                        if (!weight->list && weight->material.empty()) {
                          Outcome outcome;
                          outcome.Refuse("MATERIAL: give a material, or --list to see them");
                          return outcome;
                        }
                        return RunWeight(*weight, s);
                      }});
}

void AddExpansionOptions(CLI::App* e, Commands& commands) {
  auto expansion = std::make_shared<ExpansionArgs>();
  e->footer(
      "MATERIAL as the window lists it (\"Steel, mild\"), case-insensitive. The change is\n"
      "in degrees Fahrenheit, or Centigrade with --celsius. Prints the print list lines.\n\n"
      "Example:\n  quorvane-calc expansion \"Steel, mild\" 100 50");
  e->add_option("MATERIAL", expansion->material, "Material")->required();
  e->add_option("LENGTH_FT", expansion->length, "Original length (ft)")->required();
  e->add_option("CHANGE", expansion->change, "Temperature change (deg)")->required();
  e->add_flag("--celsius", expansion->celsius, "The change is in degrees Centigrade");
  commands.push_back(
      {e, [expansion](ConsoleServices& s, std::istream&) { return RunExpansion(*expansion, s); }});
}

}  // namespace qrv::cli
