#pragma once
// Where the running program is, and the user's documents folder.

#include <string>

namespace qrv {

// The running program's file, in UTF-8; "" when the system does not say.
std::string RunningProgram();

// The user's documents folder with a trailing "/", in UTF-8: the home folder
// on POSIX systems, the Documents known folder on Windows; "./" when unknown.
std::string UserDocumentsFolder();

}  // namespace qrv
