// frequency: the natural frequency window, one run or a system of runs.

#include <sstream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/number_entry.h"
#include "common/refused_step.h"
#include "common/run_time_error.h"
#include "frequency/natural_frequency.h"

namespace qrv::cli {
namespace {

// The figure of a result line ("Fund. Natural freq. = 14.38 hz" gives 14.38).
std::optional<double> ResultFigure(const std::string& line) {
  const std::size_t equals = line.rfind("= ");
  const std::size_t unit = line.rfind(" hz");
  if (equals == std::string::npos || unit == std::string::npos || unit < equals)
    return std::nullopt;
  return ShownNumber(line.substr(equals + 2, unit - equals - 2));
}

void AddResults(Outcome& outcome, const NaturalFrequency& model, const char* key) {
  const std::vector<std::string>& results = model.results().entries;
  outcome.List("results", results);
  if (!results.empty()) {
    if (const std::optional<double> figure = ResultFigure(results.back())) {
      outcome.json[key] = *figure;
    }
  }
}

// A concentrated weight as given, and where it was given (for messages).
struct Mass {
  std::string weight, distance, where;
};

// Whether the beam's boxes hold numbers; an empty box is the window's to refuse.
bool BeamNumbersRead(const FrequencyArgs& args, Outcome& outcome) {
  const std::pair<const char*, const std::string*> fields[] = {{"--e", args.e ? &*args.e : nullptr},
                                                               {"--i", &args.i},
                                                               {"--w", &args.w},
                                                               {"--length", &args.length}};
  for (const auto& [field, text] : fields) {
    if (!text || Trimmed(*text).empty()) continue;
    if (const auto error = NumberError(field, *text)) {
      outcome.Refuse(*error);
      return false;
    }
  }
  return true;
}

// WEIGHT@DISTANCE_FT on the command line, then WEIGHT DISTANCE_FT per line of
// --masses; refused (nothing) where one is not two numbers.
std::optional<std::vector<Mass>> ReadMasses(const FrequencyArgs& args, std::istream& in,
                                            Outcome& outcome) {
  std::vector<Mass> masses;
  for (const std::string& mass : args.masses) {
    const std::size_t at = mass.find('@');
    const std::string field = "--mass " + Shown(mass);
    if (at == std::string::npos) {
      outcome.Refuse(field + ": write the mass as WEIGHT@DISTANCE_FT, e.g. 1000@10");
      return std::nullopt;
    }
    masses.push_back({mass.substr(0, at), mass.substr(at + 1), field});
  }
  if (args.massFile) {
    std::string error;
    const std::optional<std::string> text = ReadListText(*args.massFile, in, error);
    if (!text) {
      outcome.Refuse(error);
      return std::nullopt;
    }
    const std::string fileName = InputName(*args.massFile);
    if (!ForEachRecord(*text, fileName, 2, "two numbers WEIGHT DISTANCE_FT", error,
                       [&](const ListRecord& record) {
                         masses.push_back({record.fields[0], record.fields[1], record.where});
                         return true;
                       })) {
      outcome.Refuse(error);
      return std::nullopt;
    }
  }
  for (const Mass& mass : masses) {
    for (const std::string& text : {mass.weight, mass.distance}) {
      if (const auto error = NumberError(mass.where, text)) {
        outcome.Refuse(*error);
        return std::nullopt;
      }
    }
  }
  return masses;
}

// Clicks the material the argument names; refused when there is none.
bool ChooseMaterial(const std::string& name, NaturalFrequency& model, Outcome& outcome) {
  const ListState& materials = model.materials();
  std::vector<std::string> names;
  for (int r = 0; r < materials.count(); ++r) {
    if (SameName(materials.entries[r], name)) {
      model.ClickMaterial(r);
      return true;
    }
    names.push_back("\"" + materials.entries[r] + "\"");
  }
  outcome.Refuse("--material: no material \"" + Shown(name) + "\"; use " + OneOf(names));
  return false;
}

// Box by box as the window takes them, then the masses, then the run;
// stops at the first input the model refuses.
bool RunBeam(const FrequencyArgs& args, const std::vector<Mass>& masses, NaturalFrequency& model,
             Outcome& outcome) {
  if (args.e) model.ChangeYoungsModulus(*args.e);
  model.ChangeInertia(args.i);
  if (Refuse(outcome, model.ChangeUniformWeight(args.w))) return false;
  if (Refuse(outcome, model.ChangeLength(args.length))) return false;
  for (std::size_t k = 0; k < masses.size(); ++k) {
    Refusals refusals;
    if (k > 0) refusals.Add(model.NextMass());
    model.ChangeDistance(masses[k].distance);
    model.ChangeWeight(masses[k].weight);
    refusals.Add(model.EnterMass());
    if (Refuse(outcome, refusals.result(), masses[k].where)) return false;
  }
  return !Refuse(outcome, model.RunSpecificFrequency());
}

// The frequencies given, on the command line and in --file; refused (nothing)
// when there are none or the file cannot be read.
std::optional<std::vector<std::string>> SystemTexts(const SystemArgs& args, std::istream& in,
                                                    Outcome& outcome) {
  std::vector<std::string> texts = args.frequencies;
  if (args.file) {
    std::string error;
    const std::optional<std::string> text = ReadListText(*args.file, in, error);
    if (!text) {
      outcome.Refuse(error);
      return std::nullopt;
    }
    for (std::string& field : Fields(*text)) texts.push_back(std::move(field));
  }
  if (texts.empty() && args.file) {
    outcome.Refuse(InputName(*args.file) + ": no frequencies in it");
    return std::nullopt;
  }
  if (texts.empty()) {
    outcome.Refuse("give the frequencies to combine (Hz), on the command line or with --file");
    return std::nullopt;
  }
  return texts;
}

// A frequency given as text, in Hz; refused (nothing) when it is not a number above 0.
std::optional<double> ReadFrequency(const std::string& text, Outcome& outcome) {
  if (const auto error = NumberError("frequency", text)) {
    outcome.Refuse(*error);
    return std::nullopt;
  }
  double frequency = 0.0;
  try {
    frequency = LeadingNumber(text);
  } catch (const RunTimeError& error) {
    outcome.Refuse(error.what());
    return std::nullopt;
  }
  if (!(frequency > 0.0)) {
    outcome.Refuse("frequency: " + text + " Hz; a natural frequency is a number greater than 0");
    return std::nullopt;
  }
  return frequency;
}

}  // namespace

Outcome RunFrequency(const FrequencyArgs& args, ConsoleServices& services, std::istream& in) {
  Outcome outcome;
  if (args.beamCase < kSimplySupported || args.beamCase > kContinuousSpans) {
    outcome.Refuse("--case: no case " + std::to_string(args.beamCase) + "; use 1 to 5");
    return outcome;
  }
  if (!BeamNumbersRead(args, outcome)) return outcome;
  const std::optional<std::vector<Mass>> masses = ReadMasses(args, in, outcome);
  if (!masses) return outcome;
  if (args.beamCase == kContinuousSpans && !masses->empty()) {
    outcome.Refuse("--mass: a beam of two or more spans (case 5) carries its uniform weight only");
    return outcome;
  }

  ProgramState state;
  NaturalFrequency model(services, state);
  model.Load();
  model.Activate();
  model.SelectCase(args.beamCase);
  if (args.material && !ChooseMaterial(*args.material, model, outcome)) return outcome;
  if (!RunBeam(args, *masses, model, outcome)) return outcome;

  outcome.json["command"] = "frequency";
  outcome.json["case"] = model.beamCase();
  AddResults(outcome, model, "frequency");
  return outcome;
}

Outcome RunSystemFrequency(const SystemArgs& args, ConsoleServices& services, std::istream& in) {
  Outcome outcome;
  const std::optional<std::vector<std::string>> texts = SystemTexts(args, in, outcome);
  if (!texts) return outcome;
  ProgramState state;
  NaturalFrequency model(services, state);
  model.Load();
  for (const std::string& text : *texts) {
    const std::optional<double> frequency = ReadFrequency(text, outcome);
    if (!frequency) return outcome;
    if (Refuse(outcome, model.AddCombinationEntry(*frequency))) return outcome;
  }
  if (Refuse(outcome, model.RunSystemFrequency())) return outcome;

  outcome.json["command"] = "frequency system";
  outcome.List("combinationList", model.combinationList().entries);
  AddResults(outcome, model, "systemFrequency");
  return outcome;
}

namespace {

// "frequency system": the frequencies to combine.
void AddSystemOptions(CLI::App& f, Commands& commands) {
  auto system = std::make_shared<SystemArgs>();
  CLI::App* y =
      AddCommand(f, "system", "Combine natural frequencies into the system frequency",
                 "Combines as the combination list does: 1 / f^2 is the sum of 1 / fi^2.\n"
                 "At most 100 frequencies (Hz), on the command line or in a file of\n"
                 "numbers separated by blanks, commas or lines (--file -: standard input).\n\n"
                 "Example:\n  quorvane-calc frequency system 14.38 32.36");
  y->add_option("F", system->frequencies, "Natural frequencies (Hz)");
  y->add_option("--file", system->file, "File of frequencies, or - for standard input")
      ->type_name("FILE");
  commands.push_back({y, [system](ConsoleServices& s, std::istream& in) {
                        return RunSystemFrequency(*system, s, in);
                      }});
}

}  // namespace

void AddFrequencyOptions(CLI::App* f, Commands& commands) {
  auto frequency = std::make_shared<FrequencyArgs>();
  f->footer(
      "Cases: 1 simply supported, 2 fixed at both ends, 3 fixed and pinned,\n"
      "4 cantilever, 5 two or more spans. --mass WEIGHT@DISTANCE_FT adds a\n"
      "concentrated weight (lb) at a distance from the left end (ft); at most\n"
      "100 masses. --masses FILE reads more, WEIGHT DISTANCE_FT on each line\n"
      "(\"-\" reads standard input). --e defaults to 30000000 psi, or to the\n"
      "--material's.\n\n"
      "Example:\n  quorvane-calc frequency --case 1 --i 100 --w 50 --length 20\n"
      "  Fund. Natural freq. = 14.38 hz");
  auto beamCase = std::make_shared<std::optional<std::string>>();
  f->add_option("--case", *beamCase, "Support case, 1 to 5 (1 when not given)")->type_name("N");
  f->add_option("--material", frequency->material, "Material, as the window lists it")
      ->type_name("MATERIAL");
  f->add_option("--e", frequency->e, "Young's modulus E (psi)")->type_name("PSI");
  f->add_option("--i", frequency->i, "Moment of inertia I (in^4)")->type_name("IN4");
  f->add_option("--w", frequency->w, "Uniform weight (lb/ft)")->type_name("LB_PER_FT");
  f->add_option("--length", frequency->length, "Length (ft)")->type_name("FT");
  f->add_option("--mass", frequency->masses, "Concentrated weight (lb) at a distance (ft)")
      ->type_name("WEIGHT@DISTANCE_FT");
  f->add_option("--masses", frequency->massFile,
                "File of concentrated weights, or - for standard input")
      ->type_name("FILE");
  f->require_subcommand(0, 1);

  // The system subcommand is looked for first: it is parsed along with its parent.
  AddSystemOptions(*f, commands);
  commands.push_back({f, [frequency, beamCase](ConsoleServices& s, std::istream& in) {
                        Outcome outcome;
                        if (!ReadWhole("--case", *beamCase, frequency->beamCase, outcome)) {
                          return outcome;
                        }
                        return RunFrequency(*frequency, s, in);
                      }});
}

}  // namespace qrv::cli
