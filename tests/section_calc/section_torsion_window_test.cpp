// The torsion figures of the exact figures window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "section_calc/section_builder_window.h"
#include "section_calc/section_calc_window.h"
#include "section_calc/section_exact_window.h"
#include "support/torsion_closed_forms.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::RectangleJ;

class SectionTorsionWindowTest : public ::testing::Test {
 protected:
  void Click(QWidget& window, const char* button) {
    QTest::mouseClick(&test::Get<QPushButton>(window, button), Qt::LeftButton);
  }
  void EnterLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    for (const auto& [box, text] :
         {std::pair{"x1Text", x1}, {"y1Text", y1}, {"x2Text", x2}, {"y2Text", y2}}) {
      test::TypeOver(&test::Get<QLineEdit>(calc, box), text);
    }
    Click(calc, "enterButton");
  }
  SectionExactWindow* Open() {
    test::Get<QAction>(calc, "exact").trigger();
    return calc.exactWindow();
  }
  QString Value(int row) {
    return test::Get<QTableWidget>(*calc.exactWindow(), "torsionTable").item(row, 1)->text();
  }
  QString Note() { return test::Get<QLabel>(*calc.exactWindow(), "torsionNote").text(); }
  // Lets the window take its reports until the figures are worked out.
  bool WaitUntilDone() {
    return QTest::qWaitFor([this] { return !calc.exactWindow()->torsion().running(); }, 20000);
  }

  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  SectionCalcWindow calc{context};
};

TEST_F(SectionTorsionWindowTest, AClosedOutlineGetsJCwAndTheShearCentreInTheCalculatorsFrame) {
  SectionExactWindow* window = Open();
  QTableWidget& table = test::Get<QTableWidget>(*window, "torsionTable");
  ASSERT_EQ(table.rowCount(), 4);
  const char* headings[] = {"Torsion figure", "Finite elements", "Unit"};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(table.horizontalHeaderItem(c)->text(), headings[c]);
  const char* labels[] = {"J (torsion constant)", "Cw (warping constant)", "X loc. of shear centre",
                          "Y loc. of shear centre"};
  const char* units[] = {"length⁴", "length⁶", "length", "length"};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(table.item(r, 0)->text(), QString::fromUtf8(labels[r]));
    EXPECT_EQ(table.item(r, 2)->text(), QString::fromUtf8(units[r]));
    EXPECT_EQ(Value(r), "");
  }
  EXPECT_EQ(Note(), "Torsion figures need a closed outline.");
  EXPECT_EQ(test::AccessibleName(&table), "Torsion figures");
  EXPECT_EQ(test::AccessibleName(&test::Get<QProgressBar>(*window, "torsionProgress")),
            "Torsion figures progress");

  // A 6 × 4 rectangle, its top left corner at (2, 2), y downward.
  EnterLine("2", "2", "8", "2");
  EnterLine("8", "2", "8", "6");
  EnterLine("8", "6", "2", "6");
  EXPECT_EQ(Note(), "Torsion figures need a closed outline.");
  Click(calc, "closeLineButton");
  EXPECT_TRUE(window->torsion().running());
  EXPECT_TRUE(test::Get<QPushButton>(*window, "torsionCancel").isEnabled());
  EXPECT_TRUE(Note().startsWith("Working out the torsion figures by finite elements"))
      << Note().toStdString();
  ASSERT_TRUE(WaitUntilDone());
  EXPECT_NEAR(Value(0).toDouble(), RectangleJ(6, 4), 0.005 * RectangleJ(6, 4));
  EXPECT_GT(Value(1).toDouble(), 0.0);
  EXPECT_NEAR(Value(2).toDouble(), 5.0, 1e-4);
  EXPECT_NEAR(Value(3).toDouble(), 4.0, 1e-4);
  EXPECT_TRUE(Note().startsWith("Finite elements: ")) << Note().toStdString();
  EXPECT_FALSE(test::Get<QPushButton>(*window, "torsionCancel").isEnabled());
  EXPECT_FALSE(test::Get<QPushButton>(*window, "torsionWorkOut").isEnabled());

  test::Get<QAction>(*window, "copyTorsion").trigger();
  ASSERT_EQ(services.clipboard.size(), 1u);
  EXPECT_EQ(services.clipboard[0], window->torsion().ClipboardText());
  EXPECT_TRUE(
      services.clipboard[0].starts_with("Torsion figure\tFinite elements\tUnit\nJ (torsion "
                                        "constant)\t" +
                                        Value(0).toStdString() + "\tlength⁴\n"));

  Click(calc, "clearAllButton");
  EXPECT_EQ(Value(0), "");
  EXPECT_EQ(Note(), "Torsion figures need a closed outline.");
}

TEST_F(SectionTorsionWindowTest, EscCancelsAndTheLastFiguresStayUntilNewOnesAreDone) {
  SectionExactWindow* window = Open();
  EnterLine("2", "2", "8", "2");
  EnterLine("8", "2", "8", "6");
  EnterLine("8", "6", "2", "6");
  EnterLine("2", "6", "2", "2");
  ASSERT_TRUE(WaitUntilDone());
  const QString j = Value(0);
  ASSERT_FALSE(j.isEmpty());

  // A second piece, a 2 × 2 square, worked out to a tolerance it cannot reach
  // soon: the rectangle's figures stay meanwhile, and Esc stops it.
  TorsionOptions slow;
  slow.tolerance = 1e-14;
  slow.maxNodes = 2000000;
  window->SetTorsionOptions(slow);
  EnterLine("1", "7", "3", "7");
  EXPECT_EQ(Value(0), j);
  EXPECT_EQ(Note(),
            "Torsion figures need a closed outline. The figures shown are of an earlier "
            "outline.");
  EnterLine("3", "7", "3", "9");
  EnterLine("3", "9", "1", "9");
  EnterLine("1", "9", "1", "7");
  ASSERT_TRUE(window->torsion().running());
  QTest::qWait(50);
  EXPECT_EQ(Value(0), j);
  EXPECT_TRUE(Note().endsWith("Esc cancels. The figures shown are of an earlier outline."))
      << Note().toStdString();
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->torsion().running());
  EXPECT_EQ(Value(0), j);
  EXPECT_EQ(Note(),
            "The torsion figures were cancelled: Work Out starts them again. The figures "
            "shown are of an earlier outline.");
  EXPECT_FALSE(test::Get<QPushButton>(*window, "torsionCancel").isEnabled());
  ASSERT_TRUE(test::Get<QPushButton>(*window, "torsionWorkOut").isEnabled());

  // Work Out starts again; the two pieces twist each on its own.
  window->SetTorsionOptions({});
  Click(*window, "torsionWorkOut");
  ASSERT_TRUE(WaitUntilDone());
  const double both = RectangleJ(6, 4) + RectangleJ(2, 2);
  EXPECT_NEAR(Value(0).toDouble(), both, 0.005 * both);
  EXPECT_TRUE(Note().startsWith("Finite elements: ")) << Note().toStdString();
}

TEST_F(SectionTorsionWindowTest, ClosingTheWindowWhileWorkingStopsTheWork) {
  SectionExactWindow* window = Open();
  TorsionOptions slow;
  slow.tolerance = 1e-14;
  slow.maxNodes = 2000000;
  window->SetTorsionOptions(slow);
  EnterLine("2", "2", "8", "2");
  EnterLine("8", "2", "8", "6");
  EnterLine("8", "6", "2", "6");
  EnterLine("2", "6", "2", "2");
  ASSERT_TRUE(window->torsion().running());
  delete window;  // waits for the work to stop at its next stage
  EXPECT_EQ(calc.exactWindow(), nullptr);

  // A new window works the figures out afresh.
  window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->torsion().running());
  ASSERT_TRUE(WaitUntilDone());
  EXPECT_NEAR(Value(0).toDouble(), RectangleJ(6, 4), 0.005 * RectangleJ(6, 4));
}

// The Section Builder shows the torsion figures of its region, y up, and
// draws the shear centre.
TEST(SectionBuilderTorsionWindowTest, ABuiltSectionGetsJCwAndTheShearCentre) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  auto* window = new SectionBuilderWindow(context);
  window->show();
  SectionPart plate;
  plate.width = 6;
  plate.thickness = 2;
  plate.x = 1;
  plate.y = 2;
  window->ChangeParts({plate}, 0, "Plate");
  QTableWidget& table = test::Get<QTableWidget>(*window, "builderTorsion");
  ASSERT_EQ(table.rowCount(), 4);
  EXPECT_EQ(table.item(0, 0)->text(), "Torsion constant J");
  EXPECT_EQ(table.item(0, 2)->text(), QString::fromUtf8("in⁴"));
  ASSERT_TRUE(QTest::qWaitFor([&table] { return !table.item(0, 1)->text().isEmpty(); }, 20000));
  EXPECT_NEAR(table.item(0, 1)->text().toDouble(), RectangleJ(6, 2), 0.005 * RectangleJ(6, 2));
  EXPECT_NEAR(table.item(2, 1)->text().toDouble(), 1.0, 1e-4);
  EXPECT_NEAR(table.item(3, 1)->text().toDouble(), 2.0, 1e-4);
  EXPECT_TRUE(
      test::Get<QLabel>(*window, "builderTorsionNote").text().startsWith("Finite elements:"));
  // The report prints them after the exact figures.
  test::Get<QAction>(*window, "prtt").trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  const std::vector<std::string> lines = services.LastReportLines();
  const auto heading =
      std::find(lines.begin(), lines.end(), "TORSION (finite elements; about the shear centre)");
  ASSERT_NE(heading, lines.end());
  ASSERT_GE(lines.end() - heading, 6);
  EXPECT_EQ(heading[1], "Torsion constant J = " + table.item(0, 1)->text().toStdString() + " in⁴");
  EXPECT_EQ(heading[3], "Shear centre x = " + table.item(2, 1)->text().toStdString() + " in");
  EXPECT_TRUE(heading[5].starts_with("Finite elements:")) << heading[5];
  delete window;
}

// A shear centre that is noise about zero (1E-07 in) shows every digit: its
// column follows the widest value, as the figures' column does.
TEST(SectionBuilderTorsionWindowTest, EveryDigitOfATorsionFigureShows) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  auto* window = new SectionBuilderWindow(context);
  window->show();
  SectionPart plate;
  plate.width = 12;
  plate.thickness = 1;
  window->ChangeParts({plate, plate}, 1, "Plates");
  QTableWidget& table = test::Get<QTableWidget>(*window, "builderTorsion");
  ASSERT_TRUE(QTest::qWaitFor([&table] { return !table.item(0, 1)->text().isEmpty(); }, 20000));
  QApplication::processEvents();
  for (int r = 0; r < table.rowCount(); ++r) {
    const QString text = table.item(r, 1)->text();
    const int needed = table.fontMetrics().horizontalAdvance(text);
    EXPECT_GE(table.columnWidth(1), needed) << text.toStdString();
  }
  delete window;
}

}  // namespace
}  // namespace qrv
