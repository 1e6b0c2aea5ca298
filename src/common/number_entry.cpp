#include "common/number_entry.h"

#include <cctype>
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

  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) throw RunTimeError(ErrorCode::Overflow);
  return value;
}

}  // namespace qrv
