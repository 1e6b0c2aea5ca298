#include "common/number_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/ascii_text.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

// The decimal order of a number that from_chars found out of range: the
// power of ten just above its magnitude (1 for 0.5 to 0.99..., 3 for 123),
// saturated far beyond any double, so that a long exponent cannot overflow.
long long DecimalOrder(std::string_view number) {
  constexpr long long kFar = 1'000'000'000;
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  long long order = 0;
  bool seen = false;  // a digit other than 0
  for (; i < number.size() && IsDigit(number[i]); ++i) {
    if (seen || number[i] != '0') {
      seen = true;
      order = std::min(order + 1, kFar);
    }
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && IsDigit(number[i]); ++i) {
      if (seen) continue;
      if (number[i] != '0') {
        seen = true;
      } else {
        order = std::max(order - 1, -kFar);
      }
    }
  }
  if (!seen) return -kFar;  // zero
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    long long exponent = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      exponent = std::min(exponent * 10 + (number[i] - '0'), kFar);
    }
    order += negative ? -exponent : exponent;
  }
  return order;
}

}  // namespace

double DecimalValue(std::string_view number) {
  // from_chars reads a point whatever the user's locale; it takes no '+'.
  std::string_view digits = number;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (DecimalOrder(number) > 0) throw RunTimeError(ErrorCode::Overflow);
    return 0.0;
  }
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    throw RunTimeError(ErrorCode::Overflow);
  }
  return negative ? -value : value;
}

namespace {

// The number at the start of `text` as LeadingNumber reads it ("" when there
// is none), and where it ends in the text.
struct Leading {
  std::string number;
  std::size_t end = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

Leading ScanLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;

  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) {
    number.push_back(text[i++]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && IsDigit(text[i])) {
      number.push_back(text[i++]);
      digits = true;
    }
  }
  if (!digits) return {};

  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exponent.push_back(text[j++]);
      number += exponent;
      i = j;
    }
  }
  return {number, i};
}

// Whether nothing but blanks follows position `from`.
bool BlankFrom(std::string_view text, std::size_t from) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), IsBlank);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const Leading leading = ScanLeadingNumber(text);
  return leading.number.empty() ? 0.0 : DecimalValue(leading.number);
}

std::optional<double> WholeNumber(std::string_view text) {
  const Leading leading = ScanLeadingNumber(text);
  if (leading.number.empty() || !BlankFrom(text, leading.end)) return std::nullopt;
  try {
    return DecimalValue(leading.number);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

std::string ReadAsNote(std::string_view text) {
  const Leading leading = ScanLeadingNumber(text);
  if (BlankFrom(text, leading.number.empty() ? 0 : leading.end)) return {};
  if (leading.number.empty()) return "read as 0";
  std::size_t start = 0;
  while (IsBlank(text[start]) || text[start] == '+') ++start;
  return "read as " + std::string(text.substr(start, leading.end - start));
}

}  // namespace qrv
