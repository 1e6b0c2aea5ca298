#pragma once
// Number entry: the numeric value of a text box is the number at the start of
// its text (blanks before it skipped, optional sign, digits with one decimal
// point, optional exponent). Text that does not start with a number reads as 0.

#include <string_view>

namespace qrv {

// Raises RunTimeError(Overflow) for a number too large for a double ("1e400").
double LeadingNumber(std::string_view text);

// The value of a well-formed decimal number: an optional sign, digits with at
// most one point, an optional exponent "e" with optional sign and digits.
// Raises RunTimeError(Overflow) when its size is beyond a double (".8e989",
// a 1 with 400 zeros and "e-10"); a number too small for one reads as 0.
// The size is judged from the value itself, whatever the form.
double DecimalValue(std::string_view number);

}  // namespace qrv
