// bolt, weld, gage and kvalue: the steel design aids.

#include "cli/commands.h"
#include "cli/text_input.h"
#include "steel_aids/bolt_edge.h"
#include "steel_aids/gages.h"
#include "steel_aids/k_values.h"
#include "steel_aids/weld_sizes.h"

namespace qrv::cli {
namespace {

// The panel captions of the bolt window, without their closing " :".
std::string BoxCaption(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

// The plain words for the gage systems, by system number 1 to 3.
constexpr const char* kSystemWords[] = {"wire", "uncoated", "galvanized"};

}  // namespace

Outcome RunBolt(const BoltArgs& args, ConsoleServices& services) {
  Outcome outcome;
  int button = 0;
  for (int n = 1; n < kOverSizeButton; ++n) {
    if (SameName(BoltEdge::Caption(n), args.size)) button = n;
  }
  if (button == 0) {
    if (NumberError("SIZE", args.size)) {
      std::vector<std::string> sizes;
      for (int n = 1; n < kOverSizeButton; ++n) sizes.push_back("\"" + BoltEdge::Caption(n) + "\"");
      outcome.Refuse("SIZE: \"" + Shown(args.size) + "\" is neither a listed size (" +
                     OneOf(sizes) + ") nor a diameter in inches over 1 1/4 (\"1.5\")");
      return outcome;
    }
    button = kOverSizeButton;
  }

  BoltEdge model(services);
  model.Load();
  model.ClickOption(args.angleEdge);
  model.ClickBoltButton(button);
  if (button == kOverSizeButton) model.DiameterChanged(args.size);
  if (RefuseOnMessages(services, outcome)) return outcome;

  const std::string size = button == kOverSizeButton ? std::string(Trimmed(model.diameterText()))
                                                     : BoltEdge::Caption(button);
  outcome.json["command"] = "bolt";
  outcome.Value("boltSize", "Nominal Bolt Size", size);
  outcome.json["angleEdge"] = model.yesSelected();
  outcome.Value("shearedEdge", BoxCaption("Min. Edge Distance for Sheared Edge:"),
                model.shearedEdge());
  outcome.Value("rolledEdge",
                BoxCaption("Min. Edge Distance for Plates, Shapes or Bars - rolled, Gas Cut or "
                           "Saw Cut Edge :"),
                model.rolledEdge());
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
  outcome.Value("thickness", "Material Thickness of Thicker Part Joined", WeldSizes::Caption(row));
  outcome.Value("legSize", "Min. Leg Size of Fillet Weld", model.legSize());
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
  outcome.Value("system", "Material Type", Gages::SystemCaption(system));
  outcome.Value("gage", "Gage", model.gageList().SelectedText());
  outcome.Value("thickness", "Equiv. thickness (inches)", model.thickness());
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
  outcome.Value("case", "Case", model.caseNumber());
  outcome.json["sketch"] = model.sketchDescription();
  outcome.Value("theoreticalK", "Theoretical K", model.theoreticalK());
  outcome.Value("recommendedK", "Recommended K", model.recommendedK());
  return outcome;
}

}  // namespace qrv::cli
