/*
 * Checks how run-time errors are raised, described and shown. Checked arithmetic throws a
 * RunTimeError with a code, the code determines the text, and ErrorReport runs a step, catches the
 * error and passes that text to the services as a message. A failed step ends at the point of the
 * error, but later steps run as usual.
 */
#include "common/run_time_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_services.h"

namespace qrv {
namespace {

TEST(ErrorReport, ShowsTheDescriptionAndCarriesOnWithTheNextStep) {
  test::RecordingServices services;
  ErrorReport report(services);
  std::vector<int> done;
  EXPECT_TRUE(report.Run([&] { done.push_back(1); }));
  EXPECT_FALSE(report.Run([&] {
    // Throws, so the push of 2 after it is not reached and 2 is missing from the list checked
    // below.
    Divide(1.0, 0.0);
    done.push_back(2);
  }));
  EXPECT_FALSE(report.Run([&] { throw RunTimeError(ErrorCode::SubscriptOutOfRange); }));
  EXPECT_TRUE(report.Run([&] { done.push_back(3); }));
  EXPECT_EQ(done, (std::vector<int>{1, 3}));
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{"Division by zero", "Subscript out of range"}));
}

TEST(RunTimeError, StandardDescriptions) {
  const std::pair<ErrorCode, const char*> cases[] = {
      {ErrorCode::Overflow, "Overflow"},
      {ErrorCode::DivisionByZero, "Division by zero"},
      {ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
      {ErrorCode::InputPastEndOfFile, "Input past end of file"},
      {ErrorCode::FileNotFound, "File not found"},
      {ErrorCode::PathNotFound, "Path not found"},
      {ErrorCode::BadFileNameOrNumber, "Bad file name or number"},
      {ErrorCode::TypeMismatch, "Type mismatch"},
      {ErrorCode::IllegalFunctionCall, "Illegal function call"},
      {ErrorCode::OutOfMemory, "Out of memory"},
  };
  for (const auto& [code, text] : cases) EXPECT_STREQ(RunTimeError(code).what(), text);
}

// Runs f and returns the code of the error it raises. Another kind of exception passes through to
// the test. The value after ADD_FAILURE is there just to return something, as the test has failed
// by then.
ErrorCode CodeOf(auto&& f) {
  try {
    f();
  } catch (const RunTimeError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorCode::TypeMismatch;
}

TEST(CheckedArithmetic, RaisesWhereTheArithmeticWouldTrap) {
  EXPECT_EQ(CodeOf([] { Divide(5.0, 0.0); }), ErrorCode::DivisionByZero);
  // Zero over zero counts as an overflow, unlike 5 over 0 on the line before.
  EXPECT_EQ(CodeOf([] { Divide(0.0, 0.0); }), ErrorCode::Overflow);
  // The quotient would be 1e616, far beyond the largest double of about 1.8e308.
  EXPECT_EQ(CodeOf([] { Divide(1e308, 1e-308); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { ToSingle(1e39); }), ErrorCode::Overflow);
  // One above the 16-bit maximum of 32767; the minimum, -32768, is still accepted below.
  EXPECT_EQ(CodeOf([] { ToInteger(32768.0); }), ErrorCode::Overflow);
  // Above the 32-bit maximum of 2147483647.
  EXPECT_EQ(CodeOf([] { ToLong(3e9); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { Finite(1e308 * 10); }), ErrorCode::Overflow);
  EXPECT_DOUBLE_EQ(Divide(1.0, 4.0), 0.25);
  EXPECT_FLOAT_EQ(ToSingle(3.4e38), 3.4e38f);
  EXPECT_EQ(ToInteger(-32768.0), -32768);
  EXPECT_EQ(ToInteger(2.5), 2);  // half to even
  EXPECT_EQ(ToInteger(3.5), 4);
}

}  // namespace
}  // namespace qrv
