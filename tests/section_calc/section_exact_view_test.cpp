#include "section_calc/section_exact_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using test::RecordingServices;

struct Point {
  float x, y;
};

class SectionExactViewTest : public ::testing::Test {
 protected:
  SectionExactViewTest() { calc.Load(); }
  void EnterChain(const std::vector<Point>& points, bool close = true) {
    for (std::size_t i = 0; i + 1 < points.size() + (close ? 1 : 0); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      calc.ChangeX1Text(FormatGeneral(a.x));
      calc.ChangeY1Text(FormatGeneral(a.y));
      calc.ChangeX2Text(FormatGeneral(b.x));
      calc.ChangeY2Text(FormatGeneral(b.y));
      static_cast<void>(calc.Enter());
    }
  }
  const ComparisonRow& Row(ExactFigure figure) { return view.rows()[static_cast<int>(figure)]; }
  // Every row's scan and error column empty.
  void ExpectNoScanColumn() {
    for (const ComparisonRow& row : view.rows()) {
      EXPECT_EQ(row.scan, "") << row.label;
      EXPECT_EQ(row.error, "") << row.label;
    }
  }

  RecordingServices services;
  ProgramState state;
  SectionCalc calc{services, state};
  SectionExactView view;
};

TEST(ScanError, TwoDecimalsWithASignThenSignificantDigits) {
  struct Case {
    double scan, exact;
    const char* text;
  };
  for (const Case& c : {Case{24.12, 24.0, "+0.50"},
                        {23.52, 24.0, "-2.00"},
                        {24.0, 24.0, "0.00"},
                        {0.0, 8.0, "-100.00"},
                        // A negative exact figure (a centroid left of the origin): the error
                        // keeps the sense of scan - exact.
                        {-0.99, -1.0, "+1.00"},
                        {5e3, 1e-3, "+5.00000E+08"},
                        // Rounding to nothing shows no sign.
                        {23.99999, 24.0, "0.00"},
                        {24.00001, 24.0, "0.00"},
                        // No error to show against an exact zero, nor for a figure beyond range.
                        {0.5, 0.0, ""},
                        {1e308, 1e-308, ""}}) {
    EXPECT_EQ(ScanErrorText(c.scan, c.exact), c.text) << c.scan << " against " << c.exact;
  }
}

TEST_F(SectionExactViewTest, ARectangleOffsetInTheWorkSpaceShowsItsExactFiguresAndTheScansError) {
  EnterChain({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  view.Follow(calc);
  EXPECT_EQ(view.section().status, ExactStatus::Closed);
  EXPECT_EQ(Row(ExactFigure::Area).exact, "24.0000");
  EXPECT_EQ(Row(ExactFigure::Xcg).exact, "5.00000");
  EXPECT_EQ(Row(ExactFigure::Ycg).exact, "4.00000");
  EXPECT_EQ(Row(ExactFigure::IX).exact, "32.0000");  // 6 × 4³ / 12
  EXPECT_EQ(Row(ExactFigure::IY).exact, "72.0000");  // 4 × 6³ / 12
  EXPECT_EQ(Row(ExactFigure::ZX).exact, "24.0000");  // 6 × 4² / 4
  EXPECT_EQ(Row(ExactFigure::Angle).exact, "90.0000");
  ExpectNoScanColumn();
  EXPECT_EQ(view.note(), "Press RUN in the calculator to compare with the scan.");

  static_cast<void>(calc.Run());
  view.Follow(calc);
  // 201 scan lines at y = 2, 2.02 … 6 meet the rectangle's 200 strips' worth of height.
  EXPECT_EQ(Row(ExactFigure::Area).scan, FormatSignificant(calc.results().area));
  EXPECT_EQ(Row(ExactFigure::Area).scan, "24.1200");
  EXPECT_EQ(Row(ExactFigure::Area).error, "+0.50");
  EXPECT_EQ(Row(ExactFigure::IX).error, "+1.51");
  EXPECT_EQ(Row(ExactFigure::IY).error, "+1.00");
  // Each scan figure beside its exact one, in the results list's own names.
  const struct {
    ExactFigure figure;
    float value;
  } scanned[] = {{ExactFigure::Xcg, calc.results().xcg},
                 {ExactFigure::Ycg, calc.results().ycg},
                 {ExactFigure::IX, calc.results().ix},
                 {ExactFigure::IY, calc.results().iy},
                 {ExactFigure::CTop, calc.results().cTop},
                 {ExactFigure::CBottom, calc.results().cBottom},
                 {ExactFigure::CLeft, calc.results().cLeft},
                 {ExactFigure::CRight, calc.results().cRight},
                 {ExactFigure::SXTop, calc.results().sxTop},
                 {ExactFigure::SXBottom, calc.results().sxBottom},
                 {ExactFigure::SYLeft, calc.results().syLeft},
                 {ExactFigure::SYRight, calc.results().syRight},
                 {ExactFigure::Rx, calc.results().rx},
                 {ExactFigure::Ry, calc.results().ry}};
  for (const auto& s : scanned) {
    EXPECT_EQ(Row(s.figure).scan, FormatSignificant(s.value)) << Row(s.figure).label;
    EXPECT_EQ(Row(s.figure).error, ScanErrorText(s.value, FigureValue(view.section(), s.figure)))
        << Row(s.figure).label;
    EXPECT_NE(Row(s.figure).error, "") << Row(s.figure).label;
  }
  // The scan has no product of inertia, principal axes, plastic moduli or polar moment.
  for (ExactFigure f :
       {ExactFigure::IXY, ExactFigure::I1, ExactFigure::I2, ExactFigure::Angle, ExactFigure::ZX,
        ExactFigure::ZY, ExactFigure::ShapeX, ExactFigure::ShapeY, ExactFigure::Polar}) {
    EXPECT_EQ(Row(f).scan, "") << Row(f).label;
    EXPECT_NE(Row(f).exact, "") << Row(f).label;
  }
  EXPECT_EQ(view.note(), "Scan: the last RUN, with 500 scan lines each way.");
  // The calculator's own list is as it always was.
  EXPECT_EQ(calc.resultsList().entries[0], "AREA = 24.12");
}

TEST_F(SectionExactViewTest, ASectionInMetresKeepsItsDigits) {
  // 0.3 × 0.5 m: the results list shows IX = 0.00, the exact figures 0.3 × 0.5³ / 12.
  calc.ChangeLimitText("1");
  static_cast<void>(calc.Change());
  EnterChain({{0.25f, 0.25f}, {0.55f, 0.25f}, {0.55f, 0.75f}, {0.25f, 0.75f}});
  static_cast<void>(calc.Run());
  view.Follow(calc);
  EXPECT_EQ(calc.resultsList().entries[2], "IX = 0.00");
  EXPECT_EQ(FormatSignificant(FigureValue(view.section(), ExactFigure::IX), 4), "0.003125");
  EXPECT_EQ(FormatSignificant(FigureValue(view.section(), ExactFigure::Area), 4), "0.1500");
  EXPECT_EQ(Row(ExactFigure::IX).scan.substr(0, 5), "0.003");
  EXPECT_NE(Row(ExactFigure::IX).error, "");
}

TEST_F(SectionExactViewTest, TheWindowFollowsEveryChangeOfTheOutline) {
  view.Follow(calc);
  EXPECT_EQ(view.note(), "No lines yet: enter or draw a closed outline.");
  for (const ComparisonRow& row : view.rows()) EXPECT_EQ(row.exact, "") << row.label;

  // Two lines of a triangle: not closed yet, and said where.
  EnterChain({{0, 0}, {6, 0}, {0, 3}}, false);
  view.Follow(calc);
  EXPECT_EQ(view.section().status, ExactStatus::NotClosed);
  EXPECT_EQ(
      view.note(),
      "The outline is not closed: 2 line ends meet no other line end, the first at the start of "
      "line 1, (0, 0).");
  for (const ComparisonRow& row : view.rows()) EXPECT_EQ(row.exact, "") << row.label;
  // Not "press RUN": a run of an open outline is refused.

  // Closed: a right triangle, b = 6, h = 3: IX = b·h³/36 about its centroid.
  calc.CloseLine();
  view.Follow(calc);
  EXPECT_EQ(Row(ExactFigure::Area).exact, "9.00000");
  EXPECT_EQ(Row(ExactFigure::IX).exact, "4.50000");  // 6 × 27 / 36
  EXPECT_EQ(Row(ExactFigure::IY).exact, "18.0000");  // 3 × 216 / 36
  static_cast<void>(calc.Run());
  view.Follow(calc);
  EXPECT_NE(Row(ExactFigure::Area).scan, "");

  // A line added after the run: the scan's figures are of another outline.
  calc.ChangeX1Text("0");
  calc.ChangeY1Text("0");
  calc.ChangeX2Text("0");
  calc.ChangeY2Text("0");
  static_cast<void>(calc.Enter());
  view.Follow(calc);
  ExpectNoScanColumn();
  EXPECT_EQ(view.note(),
            "The outline has changed since the last RUN: press RUN to compare with the scan.");
  EXPECT_EQ(Row(ExactFigure::Area).exact, "9.00000") << "a line of length 0 adds no material";

  // Undo back to two lines: open again.
  calc.Undo();
  calc.Undo();
  view.Follow(calc);
  EXPECT_EQ(view.section().status, ExactStatus::NotClosed);

  calc.ClearAll();
  view.Follow(calc);
  EXPECT_EQ(view.section().status, ExactStatus::NoLines);
  EXPECT_EQ(view.note(), "No lines yet: enter or draw a closed outline.");

  // Change clears the outline too; the new work space is what the note measures against.
  EnterChain({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  calc.ChangeLimitText("5");
  static_cast<void>(calc.Change());
  view.Follow(calc);
  EXPECT_EQ(view.section().status, ExactStatus::NoLines);
}

TEST_F(SectionExactViewTest, AnOutlinePartlyOutsideTheWorkSpaceIsNotedAndMeasuredWhole) {
  // 4 × 2 from x = 8 to 12 in a work space of 10: the vertical scan lines
  // stop at x = 10, so the scan's centroid lies in the half inside.
  EnterChain({{8, 1}, {12, 1}, {12, 3}, {8, 3}});
  static_cast<void>(calc.Run());
  view.Follow(calc);
  EXPECT_EQ(Row(ExactFigure::Area).exact, "8.00000");
  EXPECT_EQ(Row(ExactFigure::Xcg).exact, "10.0000");
  // The strips at x = 8, 8.02 … 10 centre on 9: a tenth short of the exact 10.
  EXPECT_EQ(Row(ExactFigure::Xcg).error, "-10.00");
  EXPECT_EQ(
      view.note(),
      "Scan: the last RUN, with 500 scan lines each way.\n"
      "Part of the outline lies outside the work space (0 to 10): the scan lines cover only that "
      "square, so the scan's figures are not of the whole outline.");
}

TEST_F(SectionExactViewTest, AHaltedRunShowsOnlyTheScanFiguresItReached) {
  // Wholly below y = L: no horizontal scan line meets material, the run stops at the area.
  EnterChain({{1, 11}, {3, 11}, {3, 13}, {1, 13}});
  static_cast<void>(calc.Run());
  ASSERT_EQ(services.messages, std::vector<std::string>{"YOUR AREA IS 0"});
  view.Follow(calc);
  EXPECT_EQ(Row(ExactFigure::Area).scan, "0");
  EXPECT_EQ(Row(ExactFigure::Area).error, "-100.00");
  for (const ComparisonRow& row : view.rows()) {
    if (row.label != "AREA") {
      EXPECT_EQ(row.scan, "") << row.label << ": the halted run did not reach it";
    }
  }
  EXPECT_EQ(Row(ExactFigure::Area).exact, "4.00000");
}

TEST_F(SectionExactViewTest, AnOutlineLeftOfTheWorkSpaceShowsItsExactFiguresBesideTheRefusal) {
  // At x < 0 the scan lines meet no material and the run refuses; the exact
  // figures need no scan.
  EnterChain({{-6, 1}, {-2, 1}, {-2, 7}, {-6, 7}});
  static_cast<void>(calc.Run());
  ASSERT_FALSE(services.messages.empty());
  view.Follow(calc);
  EXPECT_EQ(Row(ExactFigure::Area).exact, "24.0000");
  EXPECT_EQ(Row(ExactFigure::Xcg).exact, "-4.00000");
  EXPECT_EQ(Row(ExactFigure::IX).exact, "72.0000");
}

TEST_F(SectionExactViewTest, ChangesGrowOnlyWhenWhatIsShownChanges) {
  view.Follow(calc);
  const unsigned empty = view.changes();
  view.Follow(calc);
  EXPECT_EQ(view.changes(), empty);
  EnterChain({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  view.Follow(calc);
  const unsigned closed = view.changes();
  EXPECT_GT(closed, empty);
  calc.MouseMove(3, 3);  // what a window does on every pointer move
  view.Follow(calc);
  EXPECT_EQ(view.changes(), closed);
  static_cast<void>(calc.Run());
  view.Follow(calc);
  EXPECT_GT(view.changes(), closed);
}

TEST_F(SectionExactViewTest, TheClipboardTextHasAHeadingEveryRowAndTheNote) {
  EnterChain({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  static_cast<void>(calc.Run());
  view.Follow(calc);
  const std::string text = view.ClipboardText();
  EXPECT_TRUE(
      text.starts_with("Figure\tScan\tExact\tScan error, %\nAREA\t24.1200\t24.0000\t+0.50\n"))
      << text;
  EXPECT_NE(text.find("\nIXY\t\t0\t\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\nScan: the last RUN, with 500 scan lines each way.\n")) << text;
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 1 + kExactFigureCount + 1);
}

TEST_F(SectionExactViewTest, ThePrintedExactBlockAgreesWithTheWindowAndTheClosedForms) {
  struct Case {
    const char* name;
    std::vector<std::vector<Point>> chains;
    double area, ix, zx;
  };
  const Case cases[] = {
      {"6 × 4 rectangle at (2, 2): bh, bh³/12, bh²/4",
       {{{2, 2}, {8, 2}, {8, 6}, {2, 6}}},
       24,
       32,
       24},
      // ZX: y = 1 + h(1 - 1/√2) halves the area, and ZX = b h² (2 - √2) / 6.
      {"right triangle 6 × 3: bh/2, bh³/36",
       {{{1, 1}, {7, 1}, {1, 4}}},
       9,
       4.5,
       6 * 9 * (2 - std::sqrt(2.0)) / 6},
      {"hollow box 8 × 6 less 6 × 4, two chains",
       {{{1, 1}, {9, 1}, {9, 7}, {1, 7}}, {{2, 2}, {8, 2}, {8, 6}, {2, 6}}},
       24,
       144 - 32,
       8 * 36 / 4.0 - 6 * 16 / 4.0},
      // Flanges 6 × 0.5, web 0.5 × 7, depth 8: (b d³ - (b - tw)(d - 2tf)³) / 12 and
      // ZX = b tf (d - tf) + tw (d - 2tf)² / 4.
      {"I shape of plates",
       {{{1, 1},
         {7, 1},
         {7, 1.5f},
         {4.25f, 1.5f},
         {4.25f, 8.5f},
         {7, 8.5f},
         {7, 9},
         {1, 9},
         {1, 8.5f},
         {3.75f, 8.5f},
         {3.75f, 1.5f},
         {1, 1.5f}}},
       2 * 3 + 3.5,
       (6 * 512 - 5.5 * 343) / 12.0,
       6 * 0.5 * 7.5 + 0.5 * 49 / 4.0},
  };
  for (const Case& c : cases) {
    calc.ClearAll();
    for (const auto& chain : c.chains) EnterChain(chain);
    view.Follow(calc);
    EXPECT_EQ(Row(ExactFigure::Area).exact, FormatSignificant(c.area)) << c.name;
    EXPECT_EQ(Row(ExactFigure::IX).exact, FormatSignificant(c.ix)) << c.name;
    EXPECT_EQ(Row(ExactFigure::ZX).exact, FormatSignificant(c.zx)) << c.name;
    calc.PrintSectionReport();
    const std::vector<std::string> printed = services.LastReportLines();
    std::vector<std::string> shown;
    for (const ComparisonRow& row : view.rows())
      shown.push_back("\t" + row.label + " = " + row.exact);
    ASSERT_GE(printed.size(), shown.size() + 2) << c.name;
    EXPECT_EQ(printed[printed.size() - shown.size() - 2], "\tEXACT FIGURES") << c.name;
    EXPECT_EQ(
        std::vector<std::string>(printed.end() - static_cast<long>(shown.size()), printed.end()),
        shown)
        << c.name;
  }
}

TEST_F(SectionExactViewTest, AnOpenOutlinePrintsItsNoteInsteadOfFigures) {
  EnterChain({{0, 0}, {6, 0}, {0, 3}}, false);
  calc.PrintSectionReport();
  const std::vector<std::string> printed = services.LastReportLines();
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(printed.end() - 3, printed.end()),
            (std::vector<std::string>{
                "\tEXACT FIGURES", "",
                "\tThe outline is not closed: 2 line ends meet no other line end, the "
                "first at the start of line 1, (0, 0)."}));
}

}  // namespace
}  // namespace qrv
