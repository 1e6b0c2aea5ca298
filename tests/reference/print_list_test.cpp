/*
 * Checks how PrintListReport turns a print list, a font and a tool id into a printable Report. The
 * report opens with a bold heading and an empty line, then gives the list's lines in order, each
 * non-empty one indented by a tab. The tool id decides the heading, the job title and the proposed
 * file name.
 */
#include "reference/print_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/report.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

TEST(PrintListReport, PrintsEveryLineUnderAHeadingThatNamesTheWindow) {
  PrintList list;
  list.Add("12 ft = 144 in");
  list.Add("");
  list.Add("12 ft = 144 in");  // duplicates stay
  const Report report = PrintListReport(list, PrinterFont{"Arial", 10}, ToolId::UnitsConversion);
  EXPECT_EQ(report.Lines(),
            (Lines{"Units Conversion", "", "\t12 ft = 144 in", "", "\t12 ft = 144 in"}));
  // The heading alone is bold.
  ASSERT_GE(report.steps().size(), 3u);
  // Bold goes on at step 0 and off at step 2, before the list lines follow.
  EXPECT_EQ(report.steps()[0].kind, ReportStep::Kind::Bold);
  EXPECT_TRUE(report.steps()[0].on);
  EXPECT_EQ(report.steps()[2].kind, ReportStep::Kind::Bold);
  EXPECT_FALSE(report.steps()[2].on);
  EXPECT_EQ(report.font().name, "Arial");
}

TEST(PrintListReport, AnEmptyListPrintsTheHeadingAlone) {
  const Report report = PrintListReport(PrintList{}, PrinterFont{}, ToolId::ThermalExpansion);
  EXPECT_EQ(report.Lines(), (Lines{"Thermal Expansion Data", ""}));
}

TEST(PrintListReport, ALongListIsPrintedWhole) {
  PrintList list;
  for (int i = 1; i <= 250; ++i) list.Add("line " + std::to_string(i));
  const Lines lines = PrintListReport(list, PrinterFont{}, ToolId::MaterialWeights).Lines();
  ASSERT_EQ(lines.size(), 252u);
  EXPECT_EQ(lines[2], "\tline 1");
  EXPECT_EQ(lines.back(), "\tline 250");
}

// The job title uses the tool's name, which can differ from the heading: Thermal Expansion here,
// Thermal Expansion Data above.
TEST(PrintListReport, TheJobAndTheProposedFileAreNamedAfterTheTool) {
  struct Case {
    ToolId tool;
    const char *title, *fileName;
  };
  const Case cases[] = {
      {ToolId::UnitsConversion, "Units Conversion - print list", "units-conversion-print-list.pdf"},
      {ToolId::MaterialWeights, "Material Weights - print list", "material-weights-print-list.pdf"},
      {ToolId::ThermalExpansion, "Thermal Expansion - print list",
       "thermal-expansion-print-list.pdf"},
  };
  for (const Case& c : cases) {
    const Report report = PrintListReport(PrintList{}, PrinterFont{}, c.tool);
    EXPECT_EQ(report.title(), c.title);
    EXPECT_EQ(report.fileName(), c.fileName);
  }
}

}  // namespace
}  // namespace qrv
