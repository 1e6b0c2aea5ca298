// develop: development and lap splice lengths by ACI 318-19.

#include <algorithm>
#include <iterator>

#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/number_entry.h"
#include "rebar/aci318_development.h"

namespace qrv::cli {
namespace {

// `text` as one of the factor values `choices` ("1.0", "1.6"); the refusal otherwise.
std::optional<std::string> FactorChoice(const std::string& field, const std::string& text,
                                        double first, double second, const char* choices,
                                        bool& isFirst) {
  const std::optional<double> value =
      NumberError(field, text) ? std::nullopt : WholeNumber(Trimmed(text));
  if (!value || (*value != first && *value != second)) {
    return field + ": " + choices + ", not \"" + Shown(text) + "\"";
  }
  isFirst = *value == first;
  return std::nullopt;
}

}  // namespace

Outcome RunDevelop(const DevelopArgs& args, ConsoleServices& /*services*/) {
  Outcome outcome;
  Aci318Development model;
  if (const auto refused = model.ChooseBarNamed(std::string(Trimmed(args.bar)))) {
    outcome.Refuse("BAR: " + *refused);
    return outcome;
  }
  for (const auto& [field, text] :
       {std::pair{"--fy", args.fy}, {"--fc", args.fc}, {"--cb-ktr", args.cbKtr}}) {
    if (const auto error = NumberError(field, text)) {
      outcome.Refuse(*error);
      return outcome;
    }
  }
  const std::pair<const char*, Coating> coatings[] = {
      {"none", Coating::Uncoated},
      {"epoxy", Coating::Epoxy},
      {"epoxy-small-cover", Coating::EpoxySmallCover},
  };
  const auto coating = std::find_if(std::begin(coatings), std::end(coatings),
                                    [&](const auto& c) { return SameName(c.first, args.epoxy); });
  if (coating == std::end(coatings)) {
    outcome.Refuse("--epoxy: none, epoxy or epoxy-small-cover, not \"" + Shown(args.epoxy) + "\"");
    return outcome;
  }
  bool hookConfined = false, hookInCore = false;
  if (auto error = FactorChoice("--psi-r", args.psiR, 1.0, 1.6, "1.0 or 1.6", hookConfined)) {
    outcome.Refuse(*error);
    return outcome;
  }
  if (auto error = FactorChoice("--psi-o", args.psiO, 1.0, 1.25, "1.0 or 1.25", hookInCore)) {
    outcome.Refuse(*error);
    return outcome;
  }

  model.SetFyText(std::string(Trimmed(args.fy)));
  model.SetFcText(std::string(Trimmed(args.fc)));
  model.SetCbKtrText(std::string(Trimmed(args.cbKtr)));
  model.SetTop(args.top);
  model.SetCoating(coating->second);
  model.SetLightweight(args.lightweight);
  model.SetHookConfined(hookConfined);
  model.SetHookInCore(hookInCore);
  if (!model.refusal().empty()) {
    outcome.Refuse(model.refusal());
    return outcome;
  }

  outcome.json["command"] = "develop";
  outcome.json["bar"] = model.barName();
  for (const Aci318Figure& figure : Aci318Development::Figures()) {
    outcome.lines.push_back(model.Line(figure));
    const std::optional<double> value = model.Value(figure);
    Json& field = outcome.json[std::string(figure.key)];
    if (!value) {
      field = nullptr;
    } else if (figure.kind == Aci318Figure::Kind::FeetAndInches) {
      field = model.Text(figure);
    } else {
      field = *value;
    }
  }
  outcome.lines.insert(outcome.lines.end(), model.notes().begin(), model.notes().end());
  outcome.json["notes"] = model.notes();
  return outcome;
}

}  // namespace qrv::cli
