// shapes: the steel shape tables, as the shape browser reads and shows them.

#include <filesystem>

#include "cli/commands.h"
#include "cli/text_input.h"
#include "shapes/shape_browser.h"

namespace qrv::cli {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The folder the shape commands read: --data, else the current folder when
// it holds I.CSV, else the first shipped data folder that does, else the
// current folder (where the missing file is then reported).
std::string ShapeDataFolder(const std::optional<std::string>& option, Services& services) {
  if (option) {
    std::string folder = *option;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
  }
  if (IsFile("I.CSV")) return "";
  for (const std::string& folder : services.ShippedDataFolders()) {
    if (IsFile(folder + "I.CSV")) return folder;
  }
  return "";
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

struct ListChoice {
  int family;
  int list;  // 1 to 4; 0 for every list of the family
};

// What FAMILY names: a list first ("W", "MC", "ST"), else a whole family
// ("W,M,S,HP", "pipe"); every list of every family for an empty name.
std::optional<std::vector<ListChoice>> ChooseLists(const std::string& name) {
  const auto families = ShapeFamilies();
  std::vector<ListChoice> choices;
  if (Trimmed(name).empty()) {
    for (int f = 0; f < static_cast<int>(families.size()); ++f) choices.push_back({f, 0});
    return choices;
  }
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    for (int k = 0; k < static_cast<int>(families[f].captions.size()); ++k) {
      if (SameName(ListName(families[f].captions[k]), name)) return std::vector{ListChoice{f, k + 1}};
    }
  }
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    if (SameName(families[f].buttonCaption, name) || SameName(kFamilyWords[f][0], name) ||
        SameName(kFamilyWords[f][1], name)) {
      return std::vector{ListChoice{f, 0}};
    }
  }
  return std::nullopt;
}

std::vector<std::string> FamilyNames() {
  std::vector<std::string> names;
  for (const ShapeFamily& family : ShapeFamilies()) {
    for (std::string_view caption : family.captions) names.push_back(ListName(caption));
  }
  for (const auto& words : kFamilyWords) names.emplace_back(words[0]);
  return names;
}

// Presses the family's button. A file that is missing or cannot be opened,
// and every message of the load, refuse the command.
bool LoadFamily(ShapeBrowser& browser, int family, ConsoleServices& services, Outcome& outcome) {
  const std::string path = browser.dataFolder() + std::string(ShapeFamilies()[family].fileName);
  if (!IsFile(path)) {
    outcome.Refuse(path + ": File not found (give the folder of the shape files with --data FOLDER)");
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

}  // namespace

Outcome RunShapesList(const ShapesArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const std::optional<std::vector<ListChoice>> choices = ChooseLists(args.family);
  if (!choices) {
    outcome.Refuse("FAMILY: no shape family \"" + Shown(args.family) + "\"; use " + OneOf(FamilyNames()));
    return outcome;
  }
  ProgramState state;
  ShapeBrowser browser(services, state, ShapeDataFolder(args.dataFolder, services));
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
      lists.push_back({{"family", family.buttonCaption}, {"caption", browser.listCaption(k)},
                       {"shapes", shapes}});
    }
  }
  outcome.lines = std::move(lines);
  outcome.json["command"] = "shapes list";
  outcome.json["folder"] = browser.dataFolder();
  outcome.json["lists"] = std::move(lists);
  return outcome;
}

Outcome RunShapesShow(const ShapesArgs& args, ConsoleServices& services) {
  Outcome outcome;
  ProgramState state;
  ShapeBrowser browser(services, state, ShapeDataFolder(args.dataFolder, services));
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
  outcome.Refuse("DESIGNATION: no shape \"" + Shown(args.designation) + "\" in the tables of " +
                 (browser.dataFolder().empty() ? std::string("the current folder") : browser.dataFolder()));
  return outcome;
}

}  // namespace qrv::cli
