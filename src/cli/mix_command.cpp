// mix: the concrete mix design window.

#include <algorithm>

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
  const std::pair<const char*, Exposure> exposures[] = {
      {"none", Exposure::None}, {"moderate", Exposure::Moderate}, {"severe", Exposure::Severe}};
  const auto exposure =
      std::find_if(std::begin(exposures), std::end(exposures),
                   [&](const auto& e) { return SameName(e.first, args.exposure); });
  if (exposure == std::end(exposures)) {
    outcome.Refuse("--exposure: no exposure \"" + Shown(args.exposure) +
                   "\"; use none, moderate or severe");
    return outcome;
  }
  const int gradations = model.aggregateGradationList().count() - 1;
  const int fines = model.finesGradationList().count() - 1;
  if (args.aggregate && (*args.aggregate < 1 || *args.aggregate > gradations)) {
    outcome.Refuse("--aggregate: no aggregate gradation " + std::to_string(*args.aggregate) +
                   "; use 1 to " + std::to_string(gradations));
    return outcome;
  }
  if (args.fines && (*args.fines < 1 || *args.fines > fines)) {
    outcome.Refuse("--fines: no fines gradation " + std::to_string(*args.fines) + "; use 1 to " +
                   std::to_string(fines));
    return outcome;
  }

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
  model.BuildMixReport();
  if (RefuseOnMessages(services, outcome)) return outcome;

  outcome.json["command"] = "mix";
  outcome.Field("size", "Max. Aggregate Size (in)", model.sizeLabel());
  outcome.Field("strength", "28 Day Compressive Strength (psi)", model.strengthLabel());
  outcome.json["exposure"] = exposure->first;
  outcome.json["aggregateGradation"] = model.aggregateGradationLabel();
  outcome.json["finesGradation"] = model.finesGradationLabel();
  outcome.List("report", model.reportList().entries);
  return outcome;
}

}  // namespace qrv::cli
