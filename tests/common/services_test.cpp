#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/report.h"
#include "common/run_time_error.h"
#include "common/services.h"
#include "common/tool_catalog.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

TEST(ErrorReport, ShowsTheDescriptionAndCarriesOnWithTheNextStep) {
  test::RecordingServices services;
  ErrorReport report(services);
  std::vector<int> done;
  EXPECT_TRUE(report.Run([&] { done.push_back(1); }));
  EXPECT_FALSE(report.Run([&] { Divide(1.0, 0.0); done.push_back(2); }));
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
  EXPECT_EQ(CodeOf([] { Divide(0.0, 0.0); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { Divide(1e308, 1e-308); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { ToSingle(1e39); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { ToInteger(32768.0); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { ToLong(3e9); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { Finite(1e308 * 10); }), ErrorCode::Overflow);
  EXPECT_DOUBLE_EQ(Divide(1.0, 4.0), 0.25);
  EXPECT_FLOAT_EQ(ToSingle(3.4e38), 3.4e38f);
  EXPECT_EQ(ToInteger(-32768.0), -32768);
  EXPECT_EQ(ToInteger(2.5), 2);  // half to even
  EXPECT_EQ(ToInteger(3.5), 4);
}

TEST(ChoosePrinterFont, CopiesTheChosenFont) {
  test::RecordingServices services;
  PrinterFont font;
  const PrinterFont chosen{"Courier", 14, true, true, true, true};
  services.fontAnswers.push_back(chosen);
  ChoosePrinterFont(services, font, true);
  EXPECT_EQ(font, chosen);
  ASSERT_EQ(services.fontDialogs.size(), 1u);
  EXPECT_TRUE(services.fontDialogs[0].withEffects);
}

TEST(ChoosePrinterFont, WithoutEffectsUnderlineAndStrikethroughStayOff) {
  test::RecordingServices services;
  PrinterFont font;
  services.fontAnswers.push_back(PrinterFont{"Courier", 14, true, false, true, true});
  ChoosePrinterFont(services, font, false);
  EXPECT_EQ(font, (PrinterFont{"Courier", 14, true, false, false, false}));
  EXPECT_FALSE(services.fontDialogs[0].withEffects);
}

TEST(ChoosePrinterFont, CancelChangesNothingAndShowsNothing) {
  test::RecordingServices services;
  PrinterFont font{"ARIAL", 9};
  ChoosePrinterFont(services, font, true);  // no answer queued: Cancel
  EXPECT_EQ(font, (PrinterFont{"ARIAL", 9}));
  EXPECT_TRUE(services.messages.empty());
}

TEST(Report, LinesKeepOrderZonesAndEmptyLines) {
  Report report(PrinterFont{"ARIAL", 9});
  report.EmptyLine();
  report.AtMargin("Quorvane, 1.0");
  report.Bold(true);
  report.AtZone("BAR SIZE IS #8");
  report.Bold(false);
  report.DrawLine(0, 0, 100, 100);
  report.MoveDownTo(5760);
  report.AtZone("AREA = 8.00");
  EXPECT_EQ(report.Lines(),
            (std::vector<std::string>{"", "Quorvane, 1.0", "\tBAR SIZE IS #8", "\tAREA = 8.00"}));
  EXPECT_EQ(report.steps().size(), 8u);
  EXPECT_EQ(report.font().name, "ARIAL");
}

TEST(ToolCatalog, CaptionsAndHelpContexts) {
  EXPECT_EQ(SettingsOf(ToolId::ShapeBrowser).helpContext, 301);
  EXPECT_EQ(SettingsOf(ToolId::SectionCalc).helpContext, 300);
  EXPECT_EQ(SettingsOf(ToolId::KValues).caption, "Slenderness \"K\" Values");
  EXPECT_EQ(SettingsOf(ToolId::Frequency).caption, "Fundimental Natural Frequency");
  EXPECT_EQ(SettingsOf(ToolId::Gages).helpContext, 1300);
  // Every tool has a distinct help context.
  for (const ToolSettings& a : kTools) {
    for (const ToolSettings& b : kTools) {
      if (a.id != b.id) {
        EXPECT_NE(a.helpContext, b.helpContext) << a.caption << " " << b.caption;
      }
    }
  }
}

}  // namespace
}  // namespace qrv
