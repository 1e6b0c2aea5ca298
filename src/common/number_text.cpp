#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qrv {
namespace {

// The decimal form of |value| with `significant` digits: digits d1 d2 ... and
// the power of ten of d1.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal DecimalForm(double value, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
  Decimal d;
  for (const char* p = buffer; *p && *p != 'e'; ++p) {
    if (*p != '.') d.digits.push_back(*p);
  }
  const char* e = std::strchr(buffer, 'e');
  d.exponent = e ? std::atoi(e + 1) : 0;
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

std::string General(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : " Inf");
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0.0) return " 0";
  Decimal d = DecimalForm(value, significant);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int n = static_cast<int>(d.digits.size());
  std::string body;
  if (d.exponent < -4 || d.exponent >= significant) {
    body = d.digits.substr(0, 1);
    if (n > 1) body += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    body += exponent;
  } else if (d.exponent < 0) {
    body = "." + std::string(-d.exponent - 1, '0') + d.digits;
  } else if (d.exponent + 1 >= n) {
    body = d.digits + std::string(d.exponent + 1 - n, '0');
  } else {
    body = d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  }
  return sign + body;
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
std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(value, 7); }

}  // namespace qrv
