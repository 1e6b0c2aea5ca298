#pragma once
// The parser's part of each command: its options (and subcommands) added to
// the subcommand that names it, and what runs it once they are parsed. Only
// the command asked for is given its options; each lives beside its command.

#include <CLI/CLI.hpp>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/console_services.h"
#include "cli/outcome.h"

namespace qrv::cli {

// One (sub)command and what runs it once its arguments are parsed.
struct Command {
  CLI::App* app;
  std::function<Outcome(ConsoleServices&, std::istream&)> run;
};
using Commands = std::vector<Command>;

// Whole-number arguments are taken as text and read when the command runs, so
// that "one" or "1e400" is refused like any other bad number, with status 1.
// False, with the outcome refused, when `text` is no whole number.
bool ReadWhole(const std::string& field, const std::optional<std::string>& text, int& value,
               Outcome& outcome);

// Adds a subcommand with its description and the footer of its help: an
// example, and what it does with large or odd input.
CLI::App* AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     const std::string& footer);

// The options of each command, given to the subcommand that names it: its
// footer, options and subcommands, and what runs them, added to `commands`.
void AddUnitsOptions(CLI::App*, Commands& commands);
void AddWeightOptions(CLI::App*, Commands& commands);
void AddExpansionOptions(CLI::App*, Commands& commands);
void AddBoltOptions(CLI::App*, Commands& commands);
void AddWeldOptions(CLI::App*, Commands& commands);
void AddGageOptions(CLI::App*, Commands& commands);
void AddKValueOptions(CLI::App*, Commands& commands);
void AddRebarOptions(CLI::App*, Commands& commands);
void AddDevelopOptions(CLI::App*, Commands& commands);
void AddMixOptions(CLI::App*, Commands& commands);
void AddSectionOptions(CLI::App*, Commands& commands);
void AddFrequencyOptions(CLI::App*, Commands& commands);
void AddShapesOptions(CLI::App*, Commands& commands);

}  // namespace qrv::cli
