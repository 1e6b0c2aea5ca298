#pragma once
// Number text: the fixed patterns "0", "0.00" ... "0.000000" and the general
// number format. Rounding works on the value's decimal form (15 significant
// digits for a double, 7 for a single-precision value), half away from zero,
// so 2.675 shows as "2.68" under "0.00".

#include <string>

namespace qrv {

// Fixed pattern with `decimals` decimals ("0" for 0): at least one integer
// digit, no thousands separators. A value that rounds to zero has no sign.
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

// General number format: up to 15 (double) or 7 (float) significant digits,
// no trailing zeros, a leading blank for a value that is not negative, no zero
// before the point of a value below 1 (" .23", "-.5"), and exponent form
// (" 1E+15", " 1.5E-05") for very large and very small values, as %G does.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);
// The general format with at most `significant` digits (1 to 15), rounded
// half away from zero from the value's 15-digit decimal form: 6.21371212121212E-07
// with 5 digits is " 6.2137E-07", 1234567 with 3 is " 1.23E+06".
std::string FormatGeneral(double value, int significant);

// A text that starts with a number (as these formats or a plain decimal write
// it, then nothing or a blank and more text, such as a unit) with that number
// in the general format with at most `significant` digits, for showing it in
// less room: "1750000000000000000000.00 in" with 3 is "1.75E+21 in". A leading
// blank is kept only when the text had one. Any other text comes back as it is.
std::string ShortenNumber(const std::string& text, int significant);

// `significant` significant digits (1 … 15) at any size, trailing zeros kept,
// rounded as above: plain decimals ("24.0000", "0.00312500", "-123456") while
// the value's power of ten lies from -4 to significant - 1, else exponent form
// ("3.12500E+09", "1.00000E-05"). Zero is "0".
std::string FormatSignificant(double value, int significant = 6);

}  // namespace qrv
