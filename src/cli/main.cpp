// quorvane-calc: the calculators of Quorvane on the command line.

#include <iostream>

#include "cli/cli.h"
#include "cli/console_services.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const qrv::cli::CliResult result = qrv::cli::RunCli(
      std::move(args), std::cin, qrv::cli::InstalledDataFolders(qrv::cli::RunningProgram()));
  std::cout << result.out << std::flush;
  std::cerr << result.err << std::flush;
  return result.exitCode;
}
