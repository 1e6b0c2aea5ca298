/*
 * Checks the recorded form of a report and the making of PDF file names, both without printing
 * anything. A report keeps its calls as a list of steps, of which just the text lines come back as
 * lines, with a tab marking the second zone.
 */
#include "common/report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qrv {
namespace {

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
  // Bold switches, the drawing and the move count as steps too: eight calls, but four lines.
  EXPECT_EQ(report.steps().size(), 8u);
  EXPECT_EQ(report.font().name, "ARIAL");
}

TEST(PdfFileName, KeepsWhatAFileNameMayHoldAndAppendsTheEnding) {
  const std::pair<const char*, const char*> cases[] = {
      {"W14X90", "W14X90.pdf"},      {"bar-report-#8", "bar-report-#8.pdf"},
      {"L4X4X1/2", "L4X4X1-2.pdf"},  {"a:b*c?d\"e<f>g|h\\i", "a-b-c-d-e-f-g-h-i.pdf"},
      {"  W8X31 . ", "W8X31.pdf"},   {"", "fallback.pdf"},
      {" ", "fallback.pdf"},         {"...", "fallback.pdf"},
      {"tab\there", "tab-here.pdf"},
  };
  // Forbidden characters and the tab become hyphens, while blanks and dots at the ends are
  // dropped, so "  W8X31 . " gives "W8X31.pdf". A name with nothing left takes the fallback.
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(PdfFileName(name, "fallback"), expected) << name;
}

}  // namespace
}  // namespace qrv
