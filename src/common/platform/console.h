#pragma once
// The command line's arguments and console, in UTF-8 on every system.

#include <string>
#include <vector>

namespace qrv {

// The program's arguments after its name, in UTF-8. POSIX systems pass the
// bytes as given; Windows passes them in its local code page, so there they
// are read again from the wide-character command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes a console that standard output and standard error reach show the
// UTF-8 the program writes (Windows: the console's output code page; a file
// or pipe gets the bytes as they are). Nothing to do elsewhere.
void UseUtf8Console();

}  // namespace qrv
