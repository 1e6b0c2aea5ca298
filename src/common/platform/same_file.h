#pragma once
// Whether two names lead to the same file or folder.

#include <string>

namespace qrv {

// True when both UTF-8 names exist and are one file or folder (links and
// other spellings of a name followed); false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace qrv
