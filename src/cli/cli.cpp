#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/version.h"
#include "section_calc/section_calc.h"

namespace qrv::cli {
namespace {

// The commands in the order the help lists them, each with its description.
struct CommandEntry {
  const char* name;
  const char* description;
  void (*addOptions)(CLI::App* command, Commands& commands);
};
constexpr CommandEntry kCommands[] = {
    {"units", "Convert a value from one unit to another", AddUnitsOptions},
    {"weight", "Unit weight (lb/cf) or dead load (lb/sf) of a material", AddWeightOptions},
    {"expansion", "New length of a member after a temperature change", AddExpansionOptions},
    {"bolt", "Minimum edge distances of a bolt hole", AddBoltOptions},
    {"weld", "Minimum fillet weld size for the thicker part joined", AddWeldOptions},
    {"gage", "Equivalent thickness of a wire or sheet metal gage", AddGageOptions},
    {"kvalue", "Effective length factors K of a column end condition", AddKValueOptions},
    {"rebar", "Bar data, development and lap length of a rebar", AddRebarOptions},
    {"develop", "Development and lap splice lengths by ACI 318-19", AddDevelopOptions},
    {"mix", "Concrete mix design report", AddMixOptions},
    {"section", "Area properties of a closed outline of straight lines", AddSectionOptions},
    {"frequency", "Fundamental natural frequency of a beam", AddFrequencyOptions},
    {"shapes", "Steel shape tables", AddShapesOptions},
};

// Whether `arg` asks for help or the version: -h (alone or among short
// flags), --help or --version.
bool AsksForHelpOrVersion(const std::string& arg) {
  if (arg == "--help" || arg == "--version") return true;
  return arg.size() > 1 && arg[0] == '-' && arg[1] != '-' && arg.find('h') != std::string::npos;
}

// A word after "--" is never an option, but the parser reads one that no
// positional takes as a help or version flag: the first such word when only
// words after "--" ask for help or the version, else empty.
std::string HelpWordAfterSeparator(const std::vector<std::string>& args) {
  const auto separator = std::find(args.begin(), args.end(), "--");
  if (separator == args.end() || std::any_of(args.begin(), separator, AsksForHelpOrVersion)) {
    return "";
  }
  const auto word = std::find_if(separator + 1, args.end(), AsksForHelpOrVersion);
  return word == args.end() ? "" : *word;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

bool ReadWhole(const std::string& field, const std::optional<std::string>& text, int& value,
               Outcome& outcome) {
  if (!text) return true;
  if (const auto error = WholeNumberError(field, *text, value)) {
    outcome.Refuse(*error);
    return false;
  }
  return true;
}

CLI::App* AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     const std::string& footer) {
  CLI::App* command = parent.add_subcommand(name, description);
  command->footer(footer);
  return command;
}

CliResult RunCli(std::vector<std::string> args, std::istream& in,
                 const std::vector<std::string>& dataFolders) {
  CLI::App app("The calculators of Quorvane on the command line, for scripts and batch checks.",
               "quorvane-calc");
  // Options start with "-" on every system, so that "/" begins a path on Windows too.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", std::string("quorvane-calc ") + kVersion);
  app.footer(
      "Exit status: 0 done, 1 input refused (the reason on standard error),\n"
      "2 usage error. `quorvane-calc COMMAND --help` explains a command.");
  bool json = false;
  app.add_flag("--json", json, "Print the result as one JSON object");
  app.require_subcommand(1);
  app.fallthrough();

  // A first word that names no command: say so, rather than that a command is missing.
  const auto word = std::find_if(args.begin(), args.end(), [](const std::string& arg) {
    return arg.empty() || arg[0] != '-';
  });
  const auto asked = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const auto& c) {
    return word != args.end() && *word == c.name;
  });
  // The command asked for is the only one made, with its options; without
  // one, every command is there for the help to list.
  Commands commands;
  for (const CommandEntry& entry : kCommands) {
    if (asked == std::end(kCommands)) {
      app.add_subcommand(entry.name, entry.description);
    } else if (&entry == asked) {
      entry.addOptions(app.add_subcommand(entry.name, entry.description), commands);
    }
  }

  CliResult result;
  std::vector<std::string> names;
  for (const CommandEntry& entry : kCommands) names.emplace_back(entry.name);
  if (word != args.end() && std::find(names.begin(), names.end(), *word) == names.end()) {
    result.exitCode = kUsageError;
    result.err = "Unknown command \"" + Shown(*word) + "\"; use " + OneOf(names) +
                 "\nRun with --help for more information.\n";
    return result;
  }
  std::ostringstream out, err;
  try {
    std::vector<const char*> argv = {"quorvane-calc"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    // Words nobody took are named first, in the order typed (the library's own
    // message has them last first, and a missing command hides them).
    const std::vector<std::string> extras = app.remaining(true);
    if (error.get_exit_code() != 0 && !extras.empty()) {
      std::string words;
      for (const std::string& extra : extras) words += (words.empty() ? "" : " ") + Shown(extra);
      result.exitCode = kUsageError;
      result.err = std::string(extras.size() > 1 ? "The following arguments were not expected: "
                                                 : "The following argument was not expected: ") +
                   words + "\nRun with --help for more information.\n";
      return result;
    }
    if (const std::string helpWord = HelpWordAfterSeparator(args);
        error.get_exit_code() == 0 && !helpWord.empty()) {
      result.exitCode = kUsageError;
      result.err = "The following argument was not expected: " + Shown(helpWord) +
                   "\nRun with --help for more information.\n";
      return result;
    }
    const int code = app.exit(error, out, err);
    result.exitCode = code == 0 ? kSuccess : kUsageError;
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [](const Command& c) { return c.app->parsed(); });
  if (command == commands.end()) {
    result.exitCode = kUsageError;
    result.err = "A subcommand is required\nRun with --help for more information.\n";
    return result;
  }
  ConsoleServices services(dataFolders);
  Outcome outcome;
  try {
    outcome = command->run(services, in);
  } catch (const std::exception& error) {
    outcome.Refuse(std::string("quorvane-calc: the command failed: ") + error.what());
  }
  result.exitCode = outcome.exitCode;
  result.doneNote = outcome.doneNote;
  if (outcome.refused()) {
    result.err = Joined(outcome.errors);
    // What a command still shows beside its refusal (section --exact).
    if (!outcome.lines.empty()) {
      result.out = json ? outcome.json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"
                        : Joined(outcome.lines);
    }
  } else {
    result.err = Joined(outcome.notes);
    result.out = json ? outcome.json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"
                      : Joined(outcome.lines);
  }
  return result;
}

}  // namespace qrv::cli
