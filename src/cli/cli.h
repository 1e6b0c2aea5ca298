#pragma once
// quorvane-calc: parses the command line, runs one command and gives back
// what to write to standard output and standard error, and the exit status.

#include <istream>
#include <string>
#include <vector>

namespace qrv::cli {

struct CliResult {
  int exitCode = 0;  // 0 done, 1 input refused, 2 usage error
  std::string out;
  std::string err;
  // What was done though the output could not be written ("The shape tables
  // were written in ..."); said on standard error when standard output fails.
  std::string doneNote;
};

// Runs the command line `args` (without the program name). A list file named
// "-" is read from `in`; `dataFolders` are the shipped data folders, best first.
CliResult RunCli(std::vector<std::string> args, std::istream& in,
                 const std::vector<std::string>& dataFolders);

}  // namespace qrv::cli
