#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/ascii_text.h"

namespace qrv {
namespace {

// The decimal form of |value| with `significant` digits: digits d1 d2 ... and
// the power of ten of d1.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// to_chars writes the classic form ("6.2e-07") whatever the user's locale.
Decimal DecimalForm(double value, int significant) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, significant - 1);
  Decimal d;
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits.push_back(*p);
  }
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, d.exponent);
  return d;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string Fixed(double value, int decimals, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  if (decimals < 0) decimals = 0;
  // `scaled` will hold the digits of |value| x 10^decimals, rounded.
  std::string scaled;
  if (value != 0.0) {
    const Decimal d = DecimalForm(value, significant);
    const int keep = d.exponent + 1 + decimals;  // digits down to the last decimal
    if (keep >= static_cast<int>(d.digits.size())) {
      scaled = d.digits + std::string(keep - d.digits.size(), '0');
    } else if (keep >= 0) {
      scaled = d.digits.substr(0, keep);
      if (d.digits[keep] >= '5') Increment(scaled);
    }
  }
  const bool zero = scaled.find_first_not_of('0') == std::string::npos;
  if (scaled.size() < static_cast<std::size_t>(decimals) + 1) {
    scaled.insert(0, decimals + 1 - scaled.size(), '0');
  }
  std::string text = scaled.substr(0, scaled.size() - decimals);
  if (decimals > 0) text += "." + scaled.substr(scaled.size() - decimals);
  if (value < 0 && !zero) text.insert(text.begin(), '-');
  return text;
}

// Rounds `d` to at most `significant` digits, half away from zero.
void Round(Decimal& d, int significant) {
  if (static_cast<int>(d.digits.size()) <= significant) return;
  const bool up = d.digits[significant] >= '5';
  d.digits.resize(significant);
  if (!up) return;
  Increment(d.digits);
  if (static_cast<int>(d.digits.size()) > significant) {  // 9.99 became 10.0
    d.digits.pop_back();
    ++d.exponent;
  }
}

// The general format of a nonzero decimal form, rounded to at most
// `significant` digits.
std::string GeneralText(bool negative, Decimal d, int significant) {
  Round(d, significant);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int n = static_cast<int>(d.digits.size());
  std::string body;
  if (d.exponent < -4 || d.exponent >= significant) {
    body = d.digits.substr(0, 1);
    if (n > 1) body += "." + d.digits.substr(1);
    const std::string power = std::to_string(std::abs(d.exponent));
    body += std::string("E") + (d.exponent < 0 ? '-' : '+') + (power.size() < 2 ? "0" : "") + power;
  } else if (d.exponent < 0) {
    body = "." + std::string(-d.exponent - 1, '0') + d.digits;
  } else if (d.exponent + 1 >= n) {
    body = d.digits + std::string(d.exponent + 1 - n, '0');
  } else {
    body = d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  }
  return (negative ? "-" : " ") + body;
}

// Rounds the 15-digit decimal form of a value to `significant` digits, half
// away from zero.
Decimal RoundedForm(double value, int significant) {
  Decimal d = DecimalForm(value, 15);
  if (significant < static_cast<int>(d.digits.size())) {
    const bool up = d.digits[significant] >= '5';
    d.digits.resize(significant);
    if (up) Increment(d.digits);
    if (static_cast<int>(d.digits.size()) > significant) {  // 9.99… became 10.0…
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  return d;
}

// The general format with up to `significant` digits of the value's decimal
// form of `form` digits.
std::string General(double value, int significant, int form) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : " Inf");
  if (value == 0.0) return " 0";
  return GeneralText(value < 0, DecimalForm(value, form), significant);
}

}  // namespace

std::string FormatSignificant(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  if (value == 0.0) return "0";
  significant = significant < 1 ? 1 : significant > 15 ? 15 : significant;
  const Decimal d = RoundedForm(value, significant);
  std::string text = value < 0 ? "-" : "";
  if (d.exponent < -4 || d.exponent >= significant) {
    text += d.digits.substr(0, 1);
    if (significant > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
  }
  if (d.exponent < 0) return text + "0." + std::string(-d.exponent - 1, '0') + d.digits;
  text += d.digits.substr(0, d.exponent + 1);
  if (d.exponent + 1 < significant) text += "." + d.digits.substr(d.exponent + 1);
  return text;
}

std::string FormatFixed(double value, int decimals) { return Fixed(value, decimals, 15); }
std::string FormatFixed(float value, int decimals) { return Fixed(value, decimals, 7); }
std::string FormatGeneral(double value) { return General(value, 15, 15); }
std::string FormatGeneral(float value) { return General(value, 7, 7); }
std::string FormatGeneral(double value, int significant) {
  return General(value, std::clamp(significant, 1, 15), 15);
}

// Works on the digits of the text, not on a double: a text may hold a number
// just beyond the range of doubles (1.79769313486232E+308).
std::string ShortenNumber(const std::string& text, int significant) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return text;
  const std::size_t start = i;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  Decimal d;
  int whole = 0;  // significant digits before the point, less zeros after it
  bool point = false, anyDigit = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
      continue;
    }
    anyDigit = true;
    if (c == '0' && d.digits.empty()) {
      if (point) --whole;  // a zero between the point and the first digit
      continue;
    }
    d.digits.push_back(c);
    if (!point) ++whole;
  }
  if (!anyDigit) return text;
  d.exponent = whole - 1;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1 + (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'));
    int power = 0;
    const auto [end, error] = std::from_chars(text.data() + j, text.data() + text.size(), power);
    if (error != std::errc() || !IsDigit(text[j]) || power > 99999) return text;
    d.exponent += text[i + 1] == '-' ? -power : power;
    i = end - text.data();
  }
  if (i < text.size() && text[i] != ' ') return text;
  std::string shortened = d.digits.empty()
                              ? std::string(" 0")
                              : GeneralText(negative, d, std::clamp(significant, 1, 15));
  if (start == 0 && shortened.front() == ' ') shortened.erase(0, 1);
  return shortened + text.substr(i);
}

}  // namespace qrv
