#include "common/run_time_error.h"

#include <cmath>

#include "common/services.h"

namespace qrv {

const char* Describe(ErrorCode code) {
  switch (code) {
    case ErrorCode::Overflow:
      return "Overflow";
    case ErrorCode::DivisionByZero:
      return "Division by zero";
    case ErrorCode::SubscriptOutOfRange:
      return "Subscript out of range";
    case ErrorCode::InputPastEndOfFile:
      return "Input past end of file";
    case ErrorCode::FileNotFound:
      return "File not found";
    case ErrorCode::PathNotFound:
      return "Path not found";
    case ErrorCode::BadFileNameOrNumber:
      return "Bad file name or number";
    case ErrorCode::TypeMismatch:
      return "Type mismatch";
    case ErrorCode::IllegalFunctionCall:
      return "Illegal function call";
    case ErrorCode::OutOfMemory:
      return "Out of memory";
    case ErrorCode::PermissionDenied:
      return "Permission denied";
    case ErrorCode::OutOfStringSpace:
      return "Out of string space";
  }
  return "Unexpected error";
}

void ErrorReport::Show(const RunTimeError& error) {
  shown_ = error.what();
  services_.ShowMessage(shown_);
}

double Finite(double value) {
  if (!std::isfinite(value)) throw RunTimeError(ErrorCode::Overflow);
  return value;
}

double Divide(double numerator, double denominator) {
  if (denominator == 0.0) {
    throw RunTimeError(numerator == 0.0 || std::isnan(numerator) ? ErrorCode::Overflow
                                                                 : ErrorCode::DivisionByZero);
  }
  return Finite(numerator / denominator);
}

int ToInteger(double value) {
  Finite(value);
  const double r = std::nearbyint(value);
  if (r < -32768.0 || r > 32767.0) throw RunTimeError(ErrorCode::Overflow);
  return static_cast<int>(r);
}

long ToLong(double value) {
  Finite(value);
  const double r = std::nearbyint(value);
  if (r < -2147483648.0 || r > 2147483647.0) throw RunTimeError(ErrorCode::Overflow);
  return static_cast<long>(r);
}

}  // namespace qrv
