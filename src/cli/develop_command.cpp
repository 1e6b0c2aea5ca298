// develop: development and lap splice lengths by ACI 318-19.

#include <algorithm>
#include <iterator>

#include "cli/command_options.h"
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

// --epoxy as a coating; none, refused, for another word.
std::optional<Coating> ReadCoating(const std::string& text, Outcome& outcome) {
  const std::pair<const char*, Coating> coatings[] = {
      {"none", Coating::Uncoated},
      {"epoxy", Coating::Epoxy},
      {"epoxy-small-cover", Coating::EpoxySmallCover},
  };
  const auto coating = std::find_if(std::begin(coatings), std::end(coatings),
                                    [&](const auto& c) { return SameName(c.first, text); });
  if (coating == std::end(coatings)) {
    outcome.Refuse("--epoxy: none, epoxy or epoxy-small-cover, not \"" + Shown(text) + "\"");
    return std::nullopt;
  }
  return coating->second;
}

// Gives the model the arguments it takes as they are: the bar, then the
// numbers once each is one. False, refused, at the first it would not take.
bool TakeBarAndNumbers(const DevelopArgs& args, Aci318Development& model, Outcome& outcome) {
  if (const auto refused = model.ChooseBarNamed(std::string(Trimmed(args.bar)))) {
    outcome.Refuse("BAR: " + *refused);
    return false;
  }
  for (const auto& [field, text] :
       {std::pair{"--fy", args.fy}, {"--fc", args.fc}, {"--cb-ktr", args.cbKtr}}) {
    if (const auto error = NumberError(field, text)) {
      outcome.Refuse(*error);
      return false;
    }
  }
  return true;
}

// Each figure: its line, and under its key its value (its text in feet and
// inches; null where it does not apply); then the notes.
void ShowFigures(const Aci318Development& model, Outcome& outcome) {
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
}

}  // namespace

Outcome RunDevelop(const DevelopArgs& args, ConsoleServices& /*services*/) {
  Outcome outcome;
  Aci318Development model;
  if (!TakeBarAndNumbers(args, model, outcome)) return outcome;
  const std::optional<Coating> coating = ReadCoating(args.epoxy, outcome);
  if (!coating) return outcome;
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
  model.SetCoating(*coating);
  model.SetLightweight(args.lightweight);
  model.SetHookConfined(hookConfined);
  model.SetHookInCore(hookInCore);
  if (!model.refusal().empty()) {
    outcome.Refuse(model.refusal());
    return outcome;
  }

  outcome.json["command"] = "develop";
  outcome.json["bar"] = model.barName();
  ShowFigures(model, outcome);
  return outcome;
}

void AddDevelopOptions(CLI::App* d, Commands& commands) {
  auto develop = std::make_shared<DevelopArgs>();
  d->footer(
      "Deformed bars in tension, US customary units. BAR is #3 to #11, #14 or #18 (the #\n"
      "may be left out). Prints ld (25.4.2.4), ldh of a standard hook (25.4.3.1) and the\n"
      "Class A and B tension lap splices (25.5.2.1), each in inches and feet, computed and\n"
      "rounded up to 1/4 in, then the factors and the limits that governed. Defaults:\n"
      "bottom bars, uncoated, normal weight, (cb + Ktr)/db 1.5, psi_r 1.6, psi_o 1.25.\n"
      "--json keys: ld, ldh, lapClassA, lapClassB (computed, in), their *Feet,\n"
      "*Rounded and *RoundedFeet forms, and psi_t, psi_e, psi_s, psi_g, lambda, ...\n\n"
      "Example:\n  quorvane-calc develop '#8' --fy 60000 --fc 4000 --top");
  d->add_option("BAR", develop->bar, "Bar size")->required();
  d->add_option("--fy", develop->fy, "Bar yield strength fy (psi)")->type_name("PSI")->required();
  d->add_option("--fc", develop->fc, "Concrete compressive strength fc' (psi)")
      ->type_name("PSI")
      ->required();
  d->add_flag("--top", develop->top, "Top bars (psi_t 1.3)");
  d->add_option("--epoxy", develop->epoxy,
                "Coating: none, epoxy (psi_e 1.2) or epoxy-small-cover (cover under 3db or "
                "spacing under 6db, psi_e 1.5)")
      ->type_name("none|epoxy|epoxy-small-cover")
      ->capture_default_str();
  d->add_flag("--lightweight", develop->lightweight, "Lightweight concrete (lambda 0.75)");
  d->add_option("--cb-ktr", develop->cbKtr, "(cb + Ktr)/db, taken as at most 2.5")
      ->type_name("RATIO")
      ->capture_default_str();
  d->add_option("--psi-r", develop->psiR,
                "Hook: 1.0 with the confining reinforcement of 25.4.3.2, else 1.6")
      ->type_name("1.0|1.6")
      ->capture_default_str();
  d->add_option("--psi-o", develop->psiO,
                "Hook: 1.0 in the column core with side cover >= 2.5 in (or >= 6db), else 1.25")
      ->type_name("1.0|1.25")
      ->capture_default_str();
  commands.push_back(
      {d, [develop](ConsoleServices& s, std::istream&) { return RunDevelop(*develop, s); }});
}

}  // namespace qrv::cli
