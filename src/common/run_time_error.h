#pragma once
// Run-time errors as the program reports them: a standard description shown in
// the message box, after which the routine carries on with its next step.

#include <cmath>
#include <stdexcept>
#include <string>

namespace qrv {

class Services;

enum class ErrorCode {
  Overflow,
  DivisionByZero,
  SubscriptOutOfRange,
  InputPastEndOfFile,
  FileNotFound,
  PathNotFound,
  BadFileNameOrNumber,
  TypeMismatch,
  IllegalFunctionCall,
  OutOfMemory,
  PermissionDenied,
  OutOfStringSpace,
};

// The standard description of an error, as shown to the user ("Overflow", ...).
const char* Describe(ErrorCode code);

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(ErrorCode code) : std::runtime_error(Describe(code)), code_(code) {}
  // The standard description, then `where` on a line of its own (the file
  // and the record, say), as the message box shows it.
  RunTimeError(ErrorCode code, const std::string& where)
      : std::runtime_error(std::string(Describe(code)) + "\n" + where), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

// Runs the steps of a routine under the common error handler: a step that
// raises RunTimeError shows its description and the next step runs.
class ErrorReport {
 public:
  explicit ErrorReport(Services& services) : services_(services) {}

  // Runs one step; returns false when it raised (and the message was shown).
  template <class Step>
  bool Run(Step&& step) {
    try {
      step();
      return true;
    } catch (const RunTimeError& error) {
      Show(error);
      return false;
    }
  }

  void Show(const RunTimeError& error);
  // The message last shown; empty while none was.
  const std::string& shown() const { return shown_; }

 private:
  Services& services_;
  std::string shown_;
};

// Checked arithmetic: raise where the original arithmetic would trap.
double Finite(double value);                          // Overflow unless finite
double Divide(double numerator, double denominator);  // Division by zero; 0/0 is Overflow
// Overflow beyond single precision range; inline for loops over many values.
inline float ToSingle(double value) {
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) [[unlikely]]
    throw RunTimeError(ErrorCode::Overflow);
  return single;
}
int ToInteger(double value);  // rounds half to even; Overflow outside 16-bit range
long ToLong(double value);    // rounds half to even; Overflow outside 32-bit range

}  // namespace qrv
