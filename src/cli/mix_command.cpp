// mix: the concrete mix design window.

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "concrete_mix/concrete_mix.h"

namespace qrv::cli {
namespace {

// The non-blank entries of a list, for messages.
std::vector<std::string> Choices(const ListState& list) {
  std::vector<std::string> choices;
  for (int p = 1; p < list.count(); ++p) choices.push_back("\"" + list.entries[p] + "\"");
  return choices;
}

// The position of `typed` in a list whose entries are numbers written as
// decimals or fractions ("3/4", "1 1/2", "4300"): the entry itself, or the
// entry of the same value ("0.75"); 0 for none.
int FindNumberEntry(const ListState& list, const std::string& typed) {
  const std::optional<double> value = ShownNumber(typed);
  for (int p = 1; p < list.count(); ++p) {
    if (SameName(list.entries[p], typed)) return p;
    if (value && ShownNumber(list.entries[p]) == value) return p;
  }
  return 0;
}

// The exposure the argument names, by its plain word; refused for none.
const std::pair<const char*, Exposure>* FindExposure(const std::string& name, Outcome& outcome) {
  static const std::pair<const char*, Exposure> exposures[] = {
      {"none", Exposure::None}, {"moderate", Exposure::Moderate}, {"severe", Exposure::Severe}};
  for (const auto& exposure : exposures) {
    if (SameName(exposure.first, name)) return &exposure;
  }
  outcome.Refuse("--exposure: no exposure \"" + Shown(name) + "\"; use none, moderate or severe");
  return nullptr;
}

// Whether the gradations asked for are on the window's lists; refused if not.
bool GradationsListed(const MixArgs& args, const ConcreteMix& model, Outcome& outcome) {
  const int gradations = model.aggregateGradationList().count() - 1;
  const int fines = model.finesGradationList().count() - 1;
  if (args.aggregate && (*args.aggregate < 1 || *args.aggregate > gradations)) {
    outcome.Refuse("--aggregate: no aggregate gradation " + std::to_string(*args.aggregate) +
                   "; use 1 to " + std::to_string(gradations));
    return false;
  }
  if (args.fines && (*args.fines < 1 || *args.fines > fines)) {
    outcome.Refuse("--fines: no fines gradation " + std::to_string(*args.fines) + "; use 1 to " +
                   std::to_string(fines));
    return false;
  }
  return true;
}

void ShowMix(const ConcreteMix& model, const char* exposure, Outcome& outcome) {
  outcome.json["command"] = "mix";
  ShowField(outcome, model, "size");
  ShowField(outcome, model, "strength");
  outcome.json["exposure"] = exposure;
  outcome.json["aggregateGradation"] = Shown(model, "aggregateGradation");
  outcome.json["finesGradation"] = Shown(model, "finesGradation");
  outcome.List("report", FaceRow(ConcreteMix::ListFace(), "report").list(model).entries);
}

}  // namespace

Outcome RunMix(const MixArgs& args, ConsoleServices& services) {
  Outcome outcome;
  ProgramState state;
  ConcreteMix model(services, state);
  model.Load();

  const int size = FindNumberEntry(model.sizeList(), args.size);
  if (size == 0) {
    outcome.Refuse("--size: no aggregate size \"" + Shown(args.size) + "\"; use " +
                   OneOf(Choices(model.sizeList())) + " (inches)");
    return outcome;
  }
  const auto* exposure = FindExposure(args.exposure, outcome);
  if (!exposure || !GradationsListed(args, model, outcome)) return outcome;

  model.ClickSizeList(size);
  model.SelectExposure(exposure->second);
  const int strength = FindNumberEntry(model.strengthList(), args.strength);
  if (strength == 0) {
    outcome.Refuse("--strength: no strength \"" + Shown(args.strength) + "\" psi for exposure " +
                   exposure->first + "; use " + OneOf(Choices(model.strengthList())));
    return outcome;
  }
  model.ClickStrengthList(strength);
  if (args.aggregate) model.ClickAggregateGradationList(*args.aggregate);
  if (args.fines) model.ClickFinesGradationList(*args.fines);
  if (Refuse(outcome, model.BuildMixReport())) return outcome;
  ShowMix(model, exposure->first, outcome);
  return outcome;
}

void AddMixOptions(CLI::App* m, Commands& commands) {
  auto mix = std::make_shared<MixArgs>();
  m->footer(
      "--size is 1/2, 3/4, 1, \"1 1/2\" or 2 (or 0.75, 1.5); --strength one of the\n"
      "strengths the window lists for the exposure; --aggregate 1 to 4 and --fines 1\n"
      "to 3 add the gradations, in the order the window lists them.\n\n"
      "Example:\n  quorvane-calc mix --size 3/4 --strength 4300 --exposure severe");
  m->add_option("--size", mix->size, "Max. aggregate size (in)")->type_name("IN")->required();
  m->add_option("--strength", mix->strength, "28 day compressive strength (psi)")
      ->type_name("PSI")
      ->required();
  m->add_option("--exposure", mix->exposure, "Exposure: none, moderate or severe")
      ->type_name("EXPOSURE")
      ->required();
  auto gradations = std::make_shared<std::array<std::optional<std::string>, 2>>();
  m->add_option("--aggregate", (*gradations)[0], "Aggregate gradation, 1 to 4")->type_name("N");
  m->add_option("--fines", (*gradations)[1], "Fines gradation, 1 to 3")->type_name("N");
  commands.push_back({m, [mix, gradations](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        int aggregate = 0, fines = 0;
                        if (!ReadWhole("--aggregate", (*gradations)[0], aggregate, outcome) ||
                            !ReadWhole("--fines", (*gradations)[1], fines, outcome)) {
                          return outcome;
                        }
                        if ((*gradations)[0]) mix->aggregate = aggregate;
                        if ((*gradations)[1]) mix->fines = fines;
                        return RunMix(*mix, s);
                      }});
}

}  // namespace qrv::cli
