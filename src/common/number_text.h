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

// `significant` significant digits (1 … 15) at any size, trailing zeros kept,
// rounded as above: plain decimals ("24.0000", "0.00312500", "-123456") while
// the value's power of ten lies from -4 to significant - 1, else exponent form
// ("3.12500E+09", "1.00000E-05"). Zero is "0".
std::string FormatSignificant(double value, int significant = 6);

}  // namespace qrv
