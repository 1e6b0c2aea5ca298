#include "common/number_entry.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/run_time_error.h"

namespace qrv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) { number.push_back(text[i++]); digits = true; }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && IsDigit(text[i])) { number.push_back(text[i++]); digits = true; }
  }
  if (!digits) return 0.0;

  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exponent.push_back(text[j++]);
      number += exponent;
    }
  }

  // from_chars reads a point whatever the user's locale; it takes no '+'.
  const char* first = number.c_str();
  if (*first == '+') ++first;
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, number.c_str() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large overflows; too small (1e-400) reads as 0. strtod tells which,
    // given the locale's decimal point.
    const char point = *std::localeconv()->decimal_point;
    for (char& c : number) c = c == '.' ? point : c;
    if (std::isinf(std::strtod(number.c_str(), nullptr))) throw RunTimeError(ErrorCode::Overflow);
    return 0.0;
  }
  if (!std::isfinite(value)) throw RunTimeError(ErrorCode::Overflow);
  return value;
}

}  // namespace qrv
