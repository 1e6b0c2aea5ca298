// bolt, weld, gage and kvalue: the steel design aids.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "steel_aids/bolt_edge.h"
#include "steel_aids/gages.h"
#include "steel_aids/k_values.h"
#include "steel_aids/weld_sizes.h"

namespace qrv::cli {
namespace {

// The plain words for the gage systems, by system number 1 to 3.
constexpr const char* kSystemWords[] = {"wire", "uncoated", "galvanized"};

// The bolt button of SIZE: a listed size, else "Over 1 1/4" for a number;
// 0 (and the refusal) for anything else.
int BoltButton(const std::string& size, Outcome& outcome) {
  for (int n = 1; n < kOverSizeButton; ++n) {
    if (SameName(BoltEdge::Caption(n), size)) return n;
  }
  if (NumberError("SIZE", size)) {
    std::vector<std::string> sizes;
    for (int n = 1; n < kOverSizeButton; ++n) sizes.push_back("\"" + BoltEdge::Caption(n) + "\"");
    outcome.Refuse("SIZE: \"" + Shown(size) + "\" is neither a listed size (" + OneOf(sizes) +
                   ") nor a diameter in inches over 1 1/4 (\"1.5\")");
    return 0;
  }
  return kOverSizeButton;
}

}  // namespace

Outcome RunBolt(const BoltArgs& args, ConsoleServices& services) {
  Outcome outcome;
  const int button = BoltButton(args.size, outcome);
  if (button == 0) return outcome;

  BoltEdge model(services);
  model.Load();
  model.ClickOption(args.angleEdge);
  model.ClickBoltButton(button);
  if (button == kOverSizeButton) {
    if (const Refusal refused = model.DiameterChanged(args.size)) {
      outcome.Refuse(refused.message());
      return outcome;
    }
  }

  outcome.json["command"] = "bolt";
  outcome.Show(model, "boltSize");
  outcome.json["angleEdge"] = model.yesSelected();
  outcome.Show(model, "shearedEdge");
  outcome.Show(model, "rolledEdge");
  return outcome;
}

Outcome RunWeld(const WeldArgs& args, ConsoleServices&) {
  Outcome outcome;
  int row = 0;
  std::vector<std::string> rows;
  for (int r = 1; r <= kWeldRowCount; ++r) {
    if (SameName(WeldSizes::Caption(r), args.row) || SameName(std::to_string(r), args.row)) row = r;
    rows.push_back(std::to_string(r) + " \"" + WeldSizes::Caption(r) + "\"");
  }
  if (row == 0) {
    outcome.Refuse("ROW: no row \"" + Shown(args.row) + "\"; use " + OneOf(rows));
    return outcome;
  }
  WeldSizes model;
  model.Load();
  model.ShowWeldSize(row);
  outcome.json["command"] = "weld";
  outcome.Show(model);
  return outcome;
}

Outcome RunGage(const GageArgs& args, ConsoleServices&) {
  Outcome outcome;
  int system = 0;
  std::vector<std::string> systems;
  for (int s = 1; s <= kGageSystemCount; ++s) {
    if (SameName(Gages::SystemCaption(s), args.system) ||
        SameName(kSystemWords[s - 1], args.system) || SameName(std::to_string(s), args.system)) {
      system = s;
    }
    systems.push_back(std::string(kSystemWords[s - 1]) + " (" + Gages::SystemCaption(s) + ")");
  }
  if (system == 0) {
    outcome.Refuse("SYSTEM: no gage system \"" + Shown(args.system) + "\"; use " + OneOf(systems));
    return outcome;
  }
  Gages model;
  model.Load();
  model.SelectSystem(system);
  const std::vector<std::string>& gages = model.gageList().entries;
  int position = -1;
  for (int p = 0; p < static_cast<int>(gages.size()); ++p) {
    if (SameName(gages[p], args.gage)) position = p;
  }
  if (position < 0) {
    outcome.Refuse("GAGE: no gage \"" + Shown(args.gage) + "\" in the " +
                   Gages::SystemCaption(system) + "; use " + gages.front() + " to " + gages.back());
    return outcome;
  }
  model.ClickGage(position);
  outcome.json["command"] = "gage";
  outcome.Show(model);
  return outcome;
}

Outcome RunKValue(const KValueArgs& args, ConsoleServices&) {
  Outcome outcome;
  if (args.kCase < 1 || args.kCase > kKCaseCount) {
    outcome.Refuse("CASE: no case " + std::to_string(args.kCase) + "; use 1 to " +
                   std::to_string(kKCaseCount));
    return outcome;
  }
  KValues model;
  model.Load();
  model.ShowKCase(args.kCase);
  outcome.json["command"] = "kvalue";
  outcome.Show(model, "case");
  outcome.json["sketch"] = model.sketchDescription();
  outcome.Show(model, "theoreticalK");
  outcome.Show(model, "recommendedK");
  return outcome;
}

void AddBoltOptions(CLI::App* b, Commands& commands) {
  auto bolt = std::make_shared<BoltArgs>();
  b->footer(
      "SIZE is a listed size (1/2, 5/8, 3/4, 7/8, 1, \"1 1/8\", \"1 1/4\") or a\n"
      "diameter in inches over 1 1/4 (1.5).\n\n"
      "Example:\n  quorvane-calc bolt 3/4 --angle-edge");
  b->add_option("SIZE", bolt->size, "Nominal bolt size (in)")->required();
  b->add_flag("--angle-edge", bolt->angleEdge, "Edge of a beam connection angle (\"Yes\")");
  commands.push_back({b, [bolt](ConsoleServices& s, std::istream&) { return RunBolt(*bolt, s); }});
}

void AddWeldOptions(CLI::App* wd, Commands& commands) {
  auto weld = std::make_shared<WeldArgs>();
  wd->footer(
      "ROW is 1 to 4 or the thickness range as the buttons read it\n"
      "(\"To 1/4\", \"Over 1/4 to 1/2\", \"Over 1/2 to 3/4\", \"Over 3/4\").\n\n"
      "Example:\n  quorvane-calc weld \"Over 1/2 to 3/4\"");
  wd->add_option("ROW", weld->row, "Thickness range")->required();
  commands.push_back({wd, [weld](ConsoleServices& s, std::istream&) { return RunWeld(*weld, s); }});
}

void AddGageOptions(CLI::App* g, Commands& commands) {
  auto gage = std::make_shared<GageArgs>();
  g->footer(
      "SYSTEM is wire, uncoated or galvanized (or 1 to 3, or the caption);\n"
      "GAGE as the list shows it (\"7/0\", \"12\").\n\n"
      "Example:\n  quorvane-calc gage uncoated 16");
  g->add_option("SYSTEM", gage->system, "Gage system")->required();
  g->add_option("GAGE", gage->gage, "Gage number")->required();
  commands.push_back({g, [gage](ConsoleServices& s, std::istream&) { return RunGage(*gage, s); }});
}

void AddKValueOptions(CLI::App* k, Commands& commands) {
  auto kvalue = std::make_shared<KValueArgs>();
  k->footer(
      "CASE is 1 to 6, as the case buttons are numbered.\n\n"
      "Example:\n  quorvane-calc kvalue 1");
  auto kCase = std::make_shared<std::optional<std::string>>();
  k->add_option("CASE", *kCase, "End condition case")->type_name("N")->required();
  commands.push_back({k, [kvalue, kCase](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (!ReadWhole("CASE", *kCase, kvalue->kCase, outcome)) return outcome;
                        return RunKValue(*kvalue, s);
                      }});
}

}  // namespace qrv::cli
