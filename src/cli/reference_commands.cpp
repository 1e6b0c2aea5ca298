// units, weight and expansion: the reference tools.

#include <array>
#include <optional>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/refused_step.h"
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

namespace {

// The units the arguments name, as category and list positions; refuses
// the input (and gives nothing) for a name that is not one.
struct UnitChoice {
  int category, from, to;
};

std::optional<UnitChoice> ChooseUnits(const UnitsArgs& args, Outcome& outcome) {
  const int category = FindCategory(args.category);
  if (category == 0) {
    std::vector<std::string> names(kCategoryWords.begin(), kCategoryWords.end());
    outcome.Refuse("CATEGORY: unknown category \"" + Shown(args.category) + "\"; use " +
                   OneOf(names));
    return std::nullopt;
  }
  const std::vector<std::string> names = UnitNames(category);
  const int from = FindUnit(names, args.from);
  const int to = FindUnit(names, args.to);
  for (const auto& [position, field, typed] :
       {std::tuple{from, "FROM", args.from}, std::tuple{to, "TO", args.to}}) {
    if (position < 0) {
      outcome.Refuse(std::string(field) + ": unknown unit \"" + Shown(typed) + "\" for " +
                     CategoryCaption(category) + "; use " + OneOf(names));
      return std::nullopt;
    }
  }
  return UnitChoice{category, from, to};
}

// The weight entry the material argument names: "Category, Material" as the
// print list writes it, else a material name found in one category only.
const WeightEntry* FindWeightEntry(const std::vector<WeightEntry>& entries,
                                   const std::string& material, Outcome& outcome) {
  std::vector<const WeightEntry*> matches;
  for (const WeightEntry& entry : entries) {
    if (SameName(entry.name, material)) matches = {&entry};
  }
  if (matches.empty()) {
    for (const WeightEntry& entry : entries) {
      // A category name may hold ", " too: try every split.
      for (std::size_t comma = entry.name.find(", "); comma != std::string::npos;
           comma = entry.name.find(", ", comma + 1)) {
        if (SameName(entry.name.substr(comma + 2), material)) {
          matches.push_back(&entry);
          break;
        }
      }
    }
  }
  if (matches.empty()) {
    outcome.Refuse("MATERIAL: no material \"" + material +
                   "\"; `quorvane-calc weight --list` lists them");
    return nullptr;
  }
  if (matches.size() > 1) {
    std::vector<std::string> names;
    names.reserve(matches.size());
    for (const WeightEntry* entry : matches) names.push_back("\"" + entry->name + "\"");
    outcome.Refuse("MATERIAL: \"" + Shown(material) + "\" is listed more than once; give one of " +
                   OneOf(names));
    return nullptr;
  }
  return matches.front();
}

// Every material name, for --list.
Outcome ListWeights(const std::vector<WeightEntry>& entries) {
  Outcome outcome;
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const WeightEntry& entry : entries) names.push_back(entry.name);
  outcome.json["command"] = "weight";
  outcome.List("materials", names);
  return outcome;
}

// The expansion material row the argument names; 0 (refused) for none.
int FindExpansionRow(const std::string& material, Outcome& outcome) {
  for (int r = 1; r <= kExpansionMaterialCount; ++r) {
    if (SameName(ExpansionMaterialName(r), material)) return r;
  }
  std::vector<std::string> names;
  for (int r = 1; r <= kExpansionMaterialCount; ++r) {
    names.push_back("\"" + ExpansionMaterialName(r) + "\"");
  }
  outcome.Refuse("MATERIAL: no material \"" + Shown(material) + "\"; use " + OneOf(names));
  return 0;
}

}  // namespace

Outcome RunUnits(const UnitsArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const std::optional<UnitChoice> units = ChooseUnits(args, outcome);
  if (!units) return outcome;
  if (const auto error = NumberError("VALUE", args.value)) {
    outcome.Refuse(*error);
    return outcome;
  }

  UnitsConversion model(services);
  model.Load();
  model.ClickCategory(units->category);
  Refusals refusals;
  refusals.Add(model.ClickFromList(units->from));
  refusals.Add(model.ClickToList(units->to));
  refusals.Add(model.ChangeValueText(args.value));
  if (Refuse(outcome, refusals.result())) return outcome;
  model.AddToPrintList();

  outcome.json["command"] = "units";
  outcome.json["category"] = CategoryCaption(units->category);
  outcome.json["from"] = Shown(model, "from");
  outcome.json["to"] = Shown(model, "to");
  ShowField(outcome, model, "value");
  ShowField(outcome, model, "result");
  outcome.List("printList", model.printList().lines());
  return outcome;
}

Outcome RunWeight(const WeightArgs& args, ConsoleServices&) {
  const std::vector<WeightEntry> entries = WeightEntries();
  if (args.list) return ListWeights(entries);
  Outcome outcome;
  const WeightEntry* entry = FindWeightEntry(entries, args.material, outcome);
  if (!entry) return outcome;

  MaterialWeights model;
  model.Load();
  if (entry->building) {
    model.ClickBuildingCategory(entry->category);
    model.ClickBuildingMaterial(entry->material);
    model.AddBuildingToPrintList();
  } else {
    model.ClickGeneralCategory(entry->category);
    model.ClickGeneralMaterial(entry->material);
    model.AddGeneralToPrintList();
  }
  const std::string half = entry->building ? "building" : "general";
  outcome.json["command"] = "weight";
  outcome.json["table"] =
      std::string(entry->building ? kBuildingMaterialsCaption : kGeneralMaterialsCaption);
  const auto selected = [&](const std::string& key) {
    return FaceRow(MaterialWeights::ListFace(), key).list(model).SelectedText();
  };
  outcome.json["category"] = selected(half + "Categories");
  outcome.json["material"] = selected(half + "Materials");
  ShowField(outcome, model, half + "Weight", "weight");
  outcome.List("printList", model.printList().lines());
  return outcome;
}

Outcome RunExpansion(const ExpansionArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const int row = FindExpansionRow(args.material, outcome);
  if (row == 0) return outcome;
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
  Refusals refusals;
  refusals.Add(args.celsius ? model.ClickCentigrade() : model.ClickFahrenheit());
  refusals.Add(model.ClickMaterial(row));
  if (Refuse(outcome, refusals.result())) return outcome;
  const std::size_t before = model.printList().lines().size();
  model.AddToPrintList();

  outcome.json["command"] = "expansion";
  outcome.json["material"] =
      FaceRow(ThermalExpansion::ListFace(), "materials").list(model).SelectedText();
  for (const FaceOption<ThermalExpansion>& option : ThermalExpansion::OptionFace()) {
    if (option.chosen(model)) outcome.json["temperature"] = std::string(option.caption);
  }
  for (const FaceValue<ThermalExpansion>& box : ThermalExpansion::Face()) {
    ShowField(outcome, model, box.key);
  }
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
  u->add_option("VALUE", units->value,
                PlainCaption(FaceRow(UnitsConversion::Face(), "value").caption))
      ->required();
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
