#pragma once
// Number entry: the numeric value of a text box is the number at the start of
// its text (blanks before it skipped, optional sign, digits with one decimal
// point, optional exponent). Text that does not start with a number reads as 0.

#include <optional>
#include <string>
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

// The value of a text that is wholly one number (blanks around it allowed),
// read as LeadingNumber reads it; nothing for any other text ("", "abc",
// "1,5", "7/16", "1O") and for a number beyond a double. For boxes that
// refuse what is not a number.
std::optional<double> WholeNumber(std::string_view text);

// For a box that reads its leading number: what a text that is not wholly
// a number is read as ("read as 1" for "1O", "read as 0" for "abc"); "" for
// a blank text and a text that is wholly a number.
std::string ReadAsNote(std::string_view text);

}  // namespace qrv
