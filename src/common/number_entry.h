#pragma once
// Number entry: the numeric value of a text box is the number at the start of
// its text (blanks before it skipped, optional sign, digits with one decimal
// point, optional exponent). Text that does not start with a number reads as 0.

#include <string_view>

namespace qrv {

// Raises RunTimeError(Overflow) for a number too large for a double ("1e400").
double LeadingNumber(std::string_view text);

}  // namespace qrv
