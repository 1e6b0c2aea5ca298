// rebar: the bar data window.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/refused_step.h"
#include "rebar/bar_data.h"

namespace qrv::cli {

namespace {

using O = BarOption;

// The list position of BAR ("8" or "#8"); 0, refused, for none.
int BarPosition(const BarData& model, const std::string& bar, Outcome& outcome) {
  const ListState& bars = model.barList();
  int position = 0;
  std::vector<std::string> names;
  for (int p = 1; p < bars.count(); ++p) {
    const std::string& name = bars.entries[p];
    if (SameName(name, bar) || SameName(name.substr(1), bar)) position = p;
    names.push_back(name);
  }
  if (position == 0) outcome.Refuse("BAR: no bar size \"" + Shown(bar) + "\"; use " + OneOf(names));
  return position;
}

// Refuses the arguments the model would not take; true when all are taken.
bool TakeArguments(const RebarArgs& args, Outcome& outcome) {
  if (args.bundle != 0 && args.bundle != 3 && args.bundle != 4) {
    outcome.Refuse("--bundle: a bundle group holds 3 or 4 bars, not " +
                   std::to_string(args.bundle));
    return false;
  }
  for (const auto& [field, text] : {std::pair{"--fy", args.fy}, {"--fc", args.fc}}) {
    if (const auto error = NumberError(field, text)) {
      outcome.Refuse(*error);
      return false;
    }
  }
  return true;
}

// Every panel as the user would set it, then the strengths, then the bar, and
// the report when asked for; what the model refused on the way.
Refusals Drive(BarData& model, const RebarArgs& args, int position) {
  Refusals refusals;
  for (const O option :
       {args.hooked ? O::HookedBar : O::StraightBar, args.top ? O::TopBars : O::OtherBars,
        args.coverOver3 ? O::CoverOver3 : O::CoverUnder3,
        args.spacingOver6 ? O::SpacingOver6 : O::SpacingUnder6,
        args.bundle == 3   ? O::Bundle3
        : args.bundle == 4 ? O::Bundle4
                           : O::NotBundled,
        args.tie ? O::TieBars : O::NotTieBars, args.highStress ? O::HighStress : O::LowStress,
        args.moreThanLapped ? O::FractionMore : O::FractionLess}) {
    model.ClickOption(option);
    refusals.Add(model.refusal());
  }
  model.SetFcText(args.fc);
  refusals.Add(model.refusal());
  model.SetFyText(args.fy);
  refusals.Add(model.refusal());
  model.ClickBar(position);
  refusals.Add(model.refusal());
  if (args.report && !model.PrintBarReport()) refusals.Add(model.refusal());
  return refusals;
}

// The chosen options as their captions read.
Json ChosenOptions(const BarData& model) {
  Json options = Json::array();
  for (const FaceOption<BarData>& option : BarData::OptionFace()) {
    if (!option.caption.empty() && option.chosen(model))
      options.push_back(std::string(option.caption));
  }
  options.push_back(model.IsSelected(O::FractionMore) ? model.fractionMoreCaption()
                                                      : model.fractionLessCaption());
  return options;
}

}  // namespace

Outcome RunRebar(const RebarArgs& args, ConsoleServices& services) {
  Outcome outcome;
  ProgramState state;
  BarData model(services, state);
  model.Load();
  const int position = BarPosition(model, args.bar, outcome);
  if (position == 0 || !TakeArguments(args, outcome)) return outcome;
  if (Refuse(outcome, Drive(model, args, position).result())) return outcome;

  outcome.json["command"] = "rebar";
  outcome.json["bar"] = model.barList().SelectedText();
  outcome.Show(model);
  outcome.json["options"] = ChosenOptions(model);
  if (args.report) {
    outcome.lines.clear();
    outcome.List("report", services.printedLines);
  }
  return outcome;
}

namespace {

// The flags of the panels' choices, each both ways: the flag of its option
// and that of the other option of its panel, which excludes it.
class ChoiceFlags {
 public:
  void Add(CLI::App* r) {
    const struct {
      const char* on;
      std::string_view onHelp;
      const char* off;
      std::string_view offHelp;
      bool RebarArgs::*field;
    } pairs[] = {
        {"--top", "Top bars (as at start)", "--other", "Other bars", &RebarArgs::top},
        {"--hooked", "Hooked bar", "--straight", "Straight bar (as at start)", &RebarArgs::hooked},
        {"--cover-over-3", "Concrete cover > 3\"", "--cover-under-3",
         "Concrete cover < 3\" (as at start)", &RebarArgs::coverOver3},
        {"--spacing-over-6", "Bar spacing > 6\"", "--spacing-under-6",
         "Bar spacing < 6\" (as at start)", &RebarArgs::spacingOver6},
        {"--tie", "Tie bars", "--not-tie", "Not tie bars (as at start)", &RebarArgs::tie},
        {"--high-stress", BarData::Option(O::HighStress).caption, "--low-stress",
         "Bars in low stress area (as at start)", &RebarArgs::highStress},
        {"--more-than-lapped", "More than the fraction of the bars are lapped (as at start)",
         "--less-than-lapped", "Less than the fraction of the bars are lapped",
         &RebarArgs::moreThanLapped},
    };
    static_assert(std::size(pairs) == kPairs);
    for (std::size_t i = 0; i < kPairs; ++i) {
      CLI::Option* onFlag = r->add_flag(pairs[i].on, given_[i].on, std::string(pairs[i].onHelp));
      r->add_flag(pairs[i].off, given_[i].off, std::string(pairs[i].offHelp))->excludes(onFlag);
      given_[i].field = pairs[i].field;
    }
  }
  // Sets the choices whose flags were given.
  void Apply(RebarArgs& args) const {
    for (const Given& given : given_) {
      if (given.on) args.*given.field = true;
      if (given.off) args.*given.field = false;
    }
  }

 private:
  static constexpr std::size_t kPairs = 7;
  struct Given {
    bool RebarArgs::*field = nullptr;
    bool on = false, off = false;
  };
  std::array<Given, kPairs> given_{};
};

}  // namespace

void AddRebarOptions(CLI::App* r, Commands& commands) {
  auto rebar = std::make_shared<RebarArgs>();
  r->footer(
      "BAR is #3 to #11, #14 or #18 (the # may be left out). Each panel starts as the\n"
      "window does: straight, top bars, cover < 3\", spacing < 6\", not bundled, not tie\n"
      "bars, low stress area, more than the fraction lapped; a flag chooses either option.\n"
      "The lengths are the classic basic development lengths (ACI 318, 1977-1989);\n"
      "`develop` gives those of ACI 318-19.\n\n"
      "Example:\n  quorvane-calc rebar '#8' --fy 60000 --fc 4000 --other");
  r->add_option("BAR", rebar->bar, "Bar size")->required();
  r->add_option("--fy", rebar->fy, "Bar yield strength Fy (psi)")
      ->type_name("PSI")
      ->capture_default_str();
  r->add_option("--fc", rebar->fc, "Concrete compressive strength Fc' (psi)")
      ->type_name("PSI")
      ->capture_default_str();
  auto choices = std::make_shared<ChoiceFlags>();
  choices->Add(r);
  auto bundle = std::make_shared<std::optional<std::string>>();
  r->add_option("--bundle", *bundle, "Bundle group of 3 or 4 bars (0: not bundled, as at start)")
      ->type_name("0|3|4");
  r->add_flag("--report", rebar->report, "Print the bar report's lines");
  commands.push_back({r, [rebar, bundle, choices](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (!ReadWhole("--bundle", *bundle, rebar->bundle, outcome)) return outcome;
                        choices->Apply(*rebar);
                        return RunRebar(*rebar, s);
                      }});
}

}  // namespace qrv::cli
