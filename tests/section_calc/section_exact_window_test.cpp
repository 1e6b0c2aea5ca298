/*
 * Drives the calculator window and its exact figures window through their real widgets, found by
 * object name, and checks the text they display. Typing and clicking go to the calculator; the
 * tests then read the table and the note without asking for a refresh, so an open exact window has
 * to keep up by itself. Help calls, clipboard text and printed reports end up in the fixture's
 * recording services, where the tests compare them.
 */
#include "section_calc/section_exact_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <string>

#include "common/qt/report_printer.h"
#include "section_calc/section_calc_window.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::HelpCall;
using test::RecordingServices;

class SectionExactWindowTest : public ::testing::Test {
 protected:
  void Click(const char* button) {
    QTest::mouseClick(&test::Get<QPushButton>(calc, button), Qt::LeftButton);
  }
  void EnterLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    // Only the first pair spells out its type: the list's element type is deduced from it, and the
    // braced entries after it convert to that type.
    for (const auto& [box, text] :
         {std::pair{"x1Text", x1}, {"y1Text", y1}, {"x2Text", x2}, {"y2Text", y2}}) {
      test::TypeOver(&test::Get<QLineEdit>(calc, box), text);
    }
    Click("enterButton");
  }
  // The 6 × 4 rectangle with its top left corner at (2, 2).
  void EnterRectangle() {
    EnterLine("2", "2", "8", "2");
    EnterLine("8", "2", "8", "6");
    EnterLine("8", "6", "2", "6");
    EnterLine("2", "6", "2", "2");
  }
  // Goes through the menu action, as a user would, and returns the calculator's own pointer; the
  // caller must not delete it.
  SectionExactWindow* Open() {
    test::Get<QAction>(calc, "exact").trigger();
    return calc.exactWindow();
  }
  // Needs an earlier Open(): until then exactWindow() is null and must not be dereferenced. Cell()
  // and Note() depend on this too.
  QTableWidget& Table() { return test::Get<QTableWidget>(*calc.exactWindow(), "figureTable"); }
  // The enum value is the row number. Columns are 0 label, 1 scan, 2 exact, 3 scan error in
  // percent.
  QString Cell(ExactFigure figure, int column) {
    return Table().item(static_cast<int>(figure), column)->text();
  }
  QString Note() { return test::Get<QLabel>(*calc.exactWindow(), "exactNote").text(); }

  RecordingServices services;
  ProgramState state;
  // Members are built in this order and destroyed in reverse: the context needs the services and
  // state, and the window needs the context.
  ToolContext context{services, state};
  SectionCalcWindow calc{context};
};

TEST_F(SectionExactWindowTest, TheNewMenuItemOpensOneWindowWithARowPerFigure) {
  EXPECT_EQ(test::Get<QAction>(calc, "exact").text(), "&Exact Figures");
  EXPECT_EQ(calc.exactWindow(), nullptr);
  SectionExactWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Exact Section Figures");
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(Open(), window) << "a second choice brings the same window to the front";

  QTableWidget& table = Table();
  // Fatal checks, because the loops below dereference the item in each row and heading without a
  // null test.
  ASSERT_EQ(table.rowCount(), kExactFigureCount);
  ASSERT_EQ(table.columnCount(), 4);
  const char* headings[] = {"Figure", "Scan", "Exact", "Scan error, %"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(table.horizontalHeaderItem(c)->text(), headings[c]);
  // An empty section is enough here, since only the labels are compared.
  const std::vector<ExactRow> labels = FormatExactRows(ExactSection{});
  for (int r = 0; r < kExactFigureCount; ++r)
    EXPECT_EQ(table.item(r, 0)->text().toStdString(), labels[r].label);
  EXPECT_EQ(Note(), "No lines yet: enter or draw a closed outline.");
  // Every row and every digit in sight: no scrolling, no cut text.
  EXPECT_LE(table.verticalHeader()->length(), table.viewport()->height());
  EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
  for (int c = 0; c < 4; ++c) {
    // Column 0 is measured with a long label, the others with a wide figure: sign, six digits and
    // a three-digit exponent. The 4 pixels are kept back from the column width.
    EXPECT_LE(table.fontMetrics().horizontalAdvance(c == 0 ? "Angle of I1 axis, degrees"
                                                           : "-1.23456E+300"),
              table.columnWidth(c) - 4)
        << headings[c];
  }
}

TEST_F(SectionExactWindowTest, ItFollowsEveryLineRunClearAllChangeAndUndo) {
  Open();
  EnterLine("2", "2", "8", "2");
  // A single line has both ends free, hence 2.
  EXPECT_TRUE(Note().startsWith("The outline is not closed: 2 line ends")) << Note().toStdString();
  EXPECT_EQ(Cell(ExactFigure::Area, 2), "");
  EnterLine("8", "2", "8", "6");
  EnterLine("8", "6", "2", "6");
  // Supplies the fourth side, (2,6) to (2,2), so the exact column fills before any run.
  Click("closeLineButton");
  EXPECT_EQ(Cell(ExactFigure::Area, 2), "24.0000");
  EXPECT_EQ(Cell(ExactFigure::IX, 2), "32.0000");
  EXPECT_EQ(Cell(ExactFigure::IY, 2), "72.0000");
  EXPECT_EQ(Cell(ExactFigure::Area, 1), "");
  EXPECT_EQ(Note(), "Press RUN in the calculator to compare with the scan.");

  Click("runButton");
  // Scan lines are 10 / 500 = 0.02 apart, so 201 of them cross the height: 201 × 0.02 × 6 = 24.12.
  EXPECT_EQ(Cell(ExactFigure::Area, 1), "24.1200");
  EXPECT_EQ(Cell(ExactFigure::Area, 3), "+0.50");
  EXPECT_EQ(Cell(ExactFigure::IY, 3), "+1.00");
  EXPECT_EQ(Cell(ExactFigure::ZX, 1), "");
  EXPECT_EQ(Cell(ExactFigure::ZX, 2), "24.0000");
  EXPECT_EQ(Note(), "Scan: the last RUN, with 500 scan lines each way.");
  // The calculator's own results are as they always were.
  EXPECT_EQ(test::Get<QListWidget>(calc, "resultsList").item(0)->text(), "AREA = 24.12");

  // A new N is used by the next run.
  test::TypeOver(&test::Get<QLineEdit>(calc, "iterationsText"), "1000");
  Click("runButton");
  EXPECT_EQ(Note(), "Scan: the last RUN, with 1000 scan lines each way.");
  // The spacing halves to 0.01: 401 × 0.01 × 6 = 24.06, which is 0.06 / 24 = 0.25 % over.
  EXPECT_EQ(Cell(ExactFigure::Area, 3), "+0.25");

  // Takes back the closing side, not the run, so the scan column must empty along with the exact
  // one.
  Click("undoButton");
  EXPECT_TRUE(Note().startsWith("The outline is not closed")) << Note().toStdString();
  EXPECT_EQ(Cell(ExactFigure::Area, 1), "");
  EXPECT_EQ(Cell(ExactFigure::Area, 2), "");

  Click("clearAllButton");
  EXPECT_EQ(Note(), "No lines yet: enter or draw a closed outline.");

  // A closed outline comes first, so that the blank cell after Change proves the figures were
  // removed.
  EnterRectangle();
  EXPECT_EQ(Cell(ExactFigure::Area, 2), "24.0000");
  test::TypeOver(&test::Get<QLineEdit>(calc, "limitText"), "20");
  Click("changeButton");
  EXPECT_EQ(Note(), "No lines yet: enter or draw a closed outline.");
  EXPECT_EQ(Cell(ExactFigure::Area, 2), "");
}

TEST_F(SectionExactWindowTest, HelpAndF1OpenTheExactFiguresTopic) {
  SectionExactWindow* window = Open();
  const HelpCall topic{HelpCall::Kind::Context, "QRVsw.HLP", 310};
  test::Get<QAction>(*window, "hlp").trigger();
  EXPECT_EQ(services.helpCalls, std::vector<HelpCall>{topic});
  // Emptied so that the next comparison sees only the call made by F1.
  services.helpCalls.clear();
  QTest::keyClick(window, Qt::Key_F1);
  EXPECT_EQ(services.helpCalls, std::vector<HelpCall>{topic});
  // The calculator's F1 still opens its own topic.
  services.helpCalls.clear();
  QTest::keyClick(&calc, Qt::Key_F1);
  EXPECT_EQ(services.helpCalls,
            (std::vector<HelpCall>{{HelpCall::Kind::Context, "QRVsw.HLP", 300}}));
}

TEST_F(SectionExactWindowTest, CopyPutsTheTableOnTheClipboard) {
  SectionExactWindow* window = Open();
  EnterRectangle();
  Click("runButton");
  test::Get<QAction>(*window, "copy").trigger();
  ASSERT_EQ(services.clipboard.size(), 1u);
  EXPECT_EQ(services.clipboard[0], window->view().ClipboardText());
  // A fixed row as well, since the check above only compares the clipboard with the view's own
  // text.
  EXPECT_NE(services.clipboard[0].find("AREA\t24.1200\t24.0000\t+0.50\n"), std::string::npos);
}

TEST_F(SectionExactWindowTest, ScreenReadersFindTheTableAndTheNote) {
  SectionExactWindow* window = Open();
  EXPECT_EQ(test::AccessibleName(&Table()), "Exact figures");
  EXPECT_FALSE(test::AccessibleDescription(&Table()).isEmpty());
  EXPECT_EQ(Table().editTriggers(), QAbstractItemView::NoEditTriggers)
      << "figures are not typed over";
  EnterRectangle();
  // Read after the outline changed, so a name set once at opening would not match.
  EXPECT_EQ(test::AccessibleName(&test::Get<QLabel>(*window, "exactNote")), Note());
}

TEST_F(SectionExactWindowTest, ClosingTheCalculatorClosesTheExactWindow) {
  // On the heap because closing deletes it; the fixture's calc is a member and could not be used
  // this way.
  auto* owner = new SectionCalcWindow(context);
  owner->show();
  owner->findChild<QAction*>("exact")->trigger();
  // QPointer turns null when its object is destroyed, so it can be tested afterwards where a raw
  // pointer would dangle.
  QPointer<SectionExactWindow> window = owner->exactWindow();
  ASSERT_FALSE(window.isNull());
  owner->close();  // deletes itself, and its exact window with it
  // No event loop is running here, so the pending deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(SectionExactWindowTest, TheReportPrintsTheExactBlockToARealPdf) {
  EnterRectangle();
  Click("runButton");
  test::Get<QAction>(calc, "prt").trigger();
  // Fatal, because back() on an empty list is undefined.
  ASSERT_EQ(services.reports.size(), 1u);
  const std::string file = ::testing::TempDir() + "section_exact_report.pdf";
  ASSERT_TRUE(PrintReportToPdf(services.reports.back(), QString::fromStdString(file)));
  // In order, after the scan's lines.
  EXPECT_EQ(test::FirstLineMissing(
                file, {"AREA = 24.12", "Line 4 ,(2.00,6.00)-(2.00,2.00) LEN = 4.00",
                       "EXACT FIGURES", "AREA = 24.0000", "IX = 32.0000", "IY = 72.0000",
                       "ZX (plastic) = 24.0000", "IX + IY (polar) = 104.000"}),
            "");
  // Reached even when the text comparison fails, as that check is not fatal.
  std::remove(file.c_str());
}

}  // namespace
}  // namespace qrv
