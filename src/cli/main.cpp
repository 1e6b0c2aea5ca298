// quorvane-calc: the calculators of Quorvane on the command line.

#include <iostream>

#include "cli/cli.h"
#include "common/data_folders.h"
#include "common/platform/console.h"

int main(int argc, char** argv) {
  qrv::PrepareStandardStreams();
  std::vector<std::string> args = qrv::CommandLineArguments(argc, argv);
  const qrv::cli::CliResult result = qrv::cli::RunCli(
      std::move(args), std::cin, qrv::ShippedDataFolders(qrv::RunningProgramFolder()));
  std::cout << result.out << std::flush;
  std::cerr << result.err << std::flush;
  // A result that could not be written (a full disk, a closed pipe) is no success.
  if (!std::cout) {
    std::cerr << "quorvane-calc: the output could not be written"
              << (result.doneNote.empty() ? "" : "; " + result.doneNote) << std::endl;
    return result.exitCode == 0 ? 1 : result.exitCode;
  }
  return result.exitCode;
}
