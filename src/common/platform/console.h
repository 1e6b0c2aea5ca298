#pragma once
// The command line's arguments and console, in UTF-8 on every system.

#include <string>
#include <vector>

namespace qrv {

// The program's arguments after its name, in UTF-8. POSIX systems pass the
// bytes as given; Windows passes them in its local code page, so there they
// are read again from the wide-character command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes the standard streams behave alike on every system. On Windows:
// standard input is read as bytes (text mode would end it at a Control-Z,
// taking a refused input for a short one); standard output and standard
// error stay in text mode, so lines end in CR LF there; a console shows the
// UTF-8 written to it. Nothing to do elsewhere.
void PrepareStandardStreams();

}  // namespace qrv
