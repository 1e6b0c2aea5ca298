#pragma once
// Character tests, case folding and trimming on ASCII alone: never by the
// process locale, in which "I" need not fold to "i" (Turkish) and a byte above
// 0x7F may count as a letter. Bytes outside ASCII are left as they are.

#include <string>
#include <string_view>

namespace qrv {

// Blanks within a line, and blanks with the line ends.
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

// '0' to '9'. Takes a decoded character as well as a byte (a byte above 0x7F
// is no digit).
constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// 'A' to 'Z' and 'a' to 'z'.
constexpr bool IsAsciiLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// 'A' to 'Z' as 'a' to 'z'; every other byte as it is.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` with 'A' to 'Z' made 'a' to 'z'.
inline std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = AsciiLower(c);
  return lowered;
}

// `text` without the characters of `blanks` at either end.
constexpr std::string_view Trimmed(std::string_view text,
                                   std::string_view blanks = kBlanksAndLineEnds) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace qrv
