// rebar: the bar data window.

#include "cli/commands.h"
#include "cli/text_input.h"
#include "rebar/bar_data.h"

namespace qrv::cli {

Outcome RunRebar(const RebarArgs& args, ConsoleServices& services) {
  using O = BarOption;
  Outcome outcome;
  ProgramState state;
  BarData model(services, state);
  model.Load();

  const ListState& bars = model.barList();
  int position = 0;
  std::vector<std::string> names;
  for (int p = 1; p < bars.count(); ++p) {
    const std::string& name = bars.entries[p];
    if (SameName(name, args.bar) || SameName(name.substr(1), args.bar)) position = p;
    names.push_back(name);
  }
  if (position == 0) {
    outcome.Refuse("BAR: no bar size \"" + Shown(args.bar) + "\"; use " + OneOf(names));
    return outcome;
  }
  if (args.bundle != 0 && args.bundle != 3 && args.bundle != 4) {
    outcome.Refuse("--bundle: a bundle group holds 3 or 4 bars, not " +
                   std::to_string(args.bundle));
    return outcome;
  }
  for (const auto& [field, text] : {std::pair{"--fy", args.fy}, {"--fc", args.fc}}) {
    if (const auto error = NumberError(field, text)) {
      outcome.Refuse(*error);
      return outcome;
    }
  }

  // Every panel as the user would set it, then the strengths, then the bar.
  model.ClickOption(args.hooked ? O::HookedBar : O::StraightBar);
  model.ClickOption(args.top ? O::TopBars : O::OtherBars);
  model.ClickOption(args.coverOver3 ? O::CoverOver3 : O::CoverUnder3);
  model.ClickOption(args.spacingOver6 ? O::SpacingOver6 : O::SpacingUnder6);
  model.ClickOption(args.bundle == 3 ? O::Bundle3 : args.bundle == 4 ? O::Bundle4 : O::NotBundled);
  model.ClickOption(args.tie ? O::TieBars : O::NotTieBars);
  model.ClickOption(args.highStress ? O::HighStress : O::LowStress);
  model.ClickOption(args.moreThanLapped ? O::FractionMore : O::FractionLess);
  model.SetFcText(args.fc);
  model.SetFyText(args.fy);
  model.ClickBar(position);
  if (args.report) model.PrintBarReport();
  if (RefuseOnMessages(services, outcome)) return outcome;

  outcome.json["command"] = "rebar";
  outcome.json["bar"] = bars.SelectedText();
  outcome.Value("title", "Bar size", model.title());
  outcome.Value("fy", "Fy (psi)", model.fyText());
  outcome.Value("fc", "Fc' (psi)", model.fcText());
  outcome.Value("weight", "Bar Weight (lbs/ft)", model.weightText());
  outcome.Value("diameter", "Bar Diameter (in)", model.diameterText());
  outcome.Value("area", "Bar Area (in\u00b2)", model.areaText());
  outcome.Value("perimeter", "Bar Perimeter (in)", model.perimeterText());
  outcome.Value("developmentInches", "Development Length (in)", model.developmentInchesText());
  outcome.Value("developmentFeet", "Development length (ft)", model.developmentFeetText());
  outcome.Value("lapInches", "Lap Length (in)", model.lapInchesText());
  outcome.Value("lapFeet", "Lap Length (ft)", model.lapFeetText());
  // The options as their captions read.
  const std::pair<O, const char*> captions[] = {
      {O::StraightBar, "Straight Bar"},
      {O::HookedBar, "Hooked Bar"},
      {O::TopBars, "Top Bars"},
      {O::OtherBars, "Other"},
      {O::CoverUnder3, "Cover < 3\""},
      {O::CoverOver3, "Cover > 3\""},
      {O::SpacingUnder6, "Spacing < 6\""},
      {O::SpacingOver6, "Spacing > 6\""},
      {O::NotBundled, "Bars not bundled"},
      {O::Bundle3, "3 Bundle group"},
      {O::Bundle4, "4 Bundle group"},
      {O::TieBars, "Tie Bars"},
      {O::NotTieBars, "Not Tie Bars"},
      {O::HighStress, "Bars in high stress area"},
      {O::LowStress, "Bars in low stress area"},
  };
  Json options = Json::array();
  for (const auto& [option, caption] : captions) {
    if (model.IsSelected(option)) options.push_back(caption);
  }
  options.push_back(model.IsSelected(O::FractionMore) ? model.fractionMoreCaption()
                                                      : model.fractionLessCaption());
  outcome.json["options"] = std::move(options);
  if (args.report) {
    outcome.lines.clear();
    outcome.List("report", services.printedLines);
  }
  return outcome;
}

}  // namespace qrv::cli
