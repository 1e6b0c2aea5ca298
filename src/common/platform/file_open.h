#pragma once
// Opening files by their UTF-8 names with the C library's streams.

#include <cstdio>
#include <string>

namespace qrv {

// std::fopen of a UTF-8 file name; nullptr with errno set when it fails.
std::FILE* OpenFile(const std::string& name, const char* mode);

// True when `file` is a plain file on a disk: not a device (the null device,
// a console) and not a pipe.
bool IsPlainFile(std::FILE* file);

}  // namespace qrv
