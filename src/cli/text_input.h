#pragma once
// Reading what the user gives on the command line or in a file: names matched
// without regard to case or runs of blanks, numbers checked before a model
// reads them, and lists read from a file or standard input within a bound.

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ascii_text.h"

namespace qrv::cli {

// The longest number text accepted; longer ones are refused before parsing.
inline constexpr std::size_t kMaxNumberText = 64;
// The largest list file read (1 MiB); a larger one is refused unread.
inline constexpr std::size_t kMaxListBytes = 1 << 20;

// Lower case (ASCII letters only), blanks at both ends removed and runs of blanks made one blank.
std::string Folded(std::string_view text);

// True when the two names are the same but for case and blanks.
bool SameName(std::string_view a, std::string_view b);

// Null when `text` is a plain decimal number (sign, digits with at most one
// point, optional exponent, blanks around); otherwise the message refusing it,
// naming the field ("Fy (psi): "abc" is not a number").
std::optional<std::string> NumberError(std::string_view field, std::string_view text);

// Null, with `value` set, when `text` is a whole number (sign and digits,
// blanks around) that fits an int; otherwise the message refusing it.
std::optional<std::string> WholeNumberError(std::string_view field, std::string_view text,
                                            int& value);

// How messages name the file `path`: "standard input" for "-".
std::string InputName(const std::string& path);

// The text of a list file, or of standard input for "-". Empty, with `error`
// set, when it cannot be read or is larger than `limit` bytes.
std::optional<std::string> ReadListText(const std::string& path, std::istream& in,
                                        std::string& error, std::size_t limit = kMaxListBytes);

// A typed text as a message quotes it: control and non-ASCII bytes written
// as \xNN, and cut after 64 characters with "...".
std::string Shown(std::string_view typed);

// The fields of a line: separated by blanks, tabs or commas.
std::vector<std::string> Fields(std::string_view line);

// One record of a list file: its fields, and where it stands ("FILE, line N").
struct ListRecord {
  std::string where;
  std::vector<std::string> fields;
};

// Hands `take` the records of a list text in turn: one a line (a line ends at
// LF, CR LF or a CR alone), blank lines and lines starting with '#' skipped,
// `fileName` naming it in `where`. Stops with false, `error` set, at the
// first record without `count` fields
// ("FILE, line 3: expected " + `expected` + ", found 1 field"); stops with
// false when `take` returns false.
bool ForEachRecord(const std::string& text, const std::string& fileName, std::size_t count,
                   const std::string& expected, std::string& error,
                   const std::function<bool(const ListRecord&)>& take);

// "a, b or c" for messages that list the accepted names.
std::string OneOf(const std::vector<std::string>& names);

}  // namespace qrv::cli
