/*
 * Drives the thermal expansion window through typing, clicks and keys and checks that its controls
 * follow the model. Typing changes no result; RECALC, a material click or a scale click calculates
 * from both fields and updates the two result labels. Add to Print List appends three lines built
 * from the fields and the latest results. Printing, PDF export, help, copying and messages are
 * recorded in services, where a test queues file names and outcomes before it triggers an action.
 */
#include "reference/thermal_expansion_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include <QTemporaryDir>
#include "common/qt/report_printer.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

class ThermalExpansionWindowTest : public test::WindowTest<ThermalExpansionWindow> {
 protected:
  // The window must be on screen before the tests click, move the focus or measure text; a failed
  // wait ends the test before its body.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST_F(ThermalExpansionWindowTest, ControlsCarryTheirCaptionsAndLoadShowsAluminum) {
  EXPECT_EQ(window.windowTitle(), "Thermal Expansion Data");
  EXPECT_EQ(Text("materialHeading"), "Material");
  EXPECT_EQ(Find<QGroupBox>("inputPanel")->title(), "Input");
  EXPECT_EQ(Find<QGroupBox>("outputPanel")->title(), "Output");
  EXPECT_EQ(Find<QGroupBox>("temperaturePanel")->accessibleName(), "Temperature scale");
  EXPECT_EQ(Find<QRadioButton>("fahrenheit")->text(), "Fahrenheit");
  EXPECT_EQ(Find<QRadioButton>("centigrade")->text(), "Centigrade");
  EXPECT_TRUE(Find<QRadioButton>("fahrenheit")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("tempChange")->accessibleName(), "Temp. change (deg)");
  EXPECT_EQ(Find<QLineEdit>("origLength")->accessibleName(), "Orig. Length (ft)");
  EXPECT_EQ(Text("newLengthCaption"), "New Length (ft)");
  EXPECT_EQ(Text("coefficientCaption"), "Coef. of Exp. in/in (per 100 deg.)");
  EXPECT_EQ(Find<QLabel>("coefficient")->accessibleDescription(),
            "Coef. of Exp. in/in (per 100 deg.)");
  EXPECT_EQ(Find<QPushButton>("recalc")->text(), "RECALC");
  EXPECT_EQ(Text("printListHeading"), "Print List");
  EXPECT_EQ(Find<QPushButton>("addToPrintList")->text(), "Add to Print List");
  EXPECT_EQ(Find<QPushButton>("clearPrintList")->text(), "Clear Print List");

  EXPECT_EQ(Entries("materialList").size(), 33);
  // Row 0 is the blank entry, so the selection at load is the first real material. The length
  // field is empty and counts as 0, which gives 0.00000.
  EXPECT_EQ(Find<QListWidget>("materialList")->currentRow(), 1);
  EXPECT_EQ(Text("coefficient"), "0.001280");
  EXPECT_EQ(Text("newLength"), "0.00000");
  EXPECT_TRUE(Find<QLineEdit>("tempChange")->text().isEmpty());
  EXPECT_TRUE(Find<QLineEdit>("origLength")->text().isEmpty());
}

TEST_F(ThermalExpansionWindowTest, FieldsWaitForRecalcAndTheOptionsRecalculate) {
  Type("origLength", "100");
  Type("tempChange", "100");
  EXPECT_EQ(Text("newLength"), "0.00000");
  ClickRow("materialList", 11);
  EXPECT_EQ(Text("newLength"), "100.06500");
  EXPECT_EQ(Text("coefficient"), "0.000650");

  auto* centigrade = Find<QRadioButton>("centigrade");
  // A radio button reacts to clicks on its indicator and caption, not on the empty space beside
  // them. A point 4 pixels from the left edge hits the indicator however wide the widget is.
  QTest::mouseClick(centigrade, Qt::LeftButton, {}, QPoint(4, centigrade->height() / 2));
  EXPECT_EQ(Text("newLength"), "100.11700");

  Type("origLength", "200");
  EXPECT_EQ(Text("newLength"), "100.11700");
  Click("recalc");
  // 200 * 0.00117 * 100 / 100 = 0.234: the length typed last, with the Centigrade coefficient.
  EXPECT_EQ(Text("newLength"), "200.23400");
}

// The material selected at load is clicked after typing: a click on the
// selected entry recalculates like a click on any other.
TEST_F(ThermalExpansionWindowTest, AClickOnTheSelectedMaterialRecalculates) {
  Type("origLength", "100");
  Type("tempChange", "100");
  // Row 1 is already current, so no row change is signalled; the click itself has to recalculate.
  // 100 * 0.00128 * 100 / 100 = 0.128.
  ClickRow("materialList", 1);
  EXPECT_EQ(List("materialList")->currentRow(), 1);
  EXPECT_EQ(Text("newLength"), "100.12800");
  EXPECT_EQ(Text("coefficient"), "0.001280");
}

// Fahrenheit is selected at load; clicked after typing, it recalculates like
// a click on Centigrade, by mouse or by Space.
TEST_F(ThermalExpansionWindowTest, AClickOnTheSelectedScaleRecalculates) {
  // Clicking a checked radio button does not toggle it, so code that listened for toggling alone
  // would leave the result at 0.00000.
  auto* fahrenheit = Find<QRadioButton>("fahrenheit");
  const struct {
    const char* name;
    std::function<void()> click;
  } clicks[] = {
      {"mouse", [&] { QTest::mouseClick(fahrenheit, Qt::LeftButton, {}, QPoint(4, 8)); }},
      {"Space", [&] { QTest::keyClick(fahrenheit, Qt::Key_Space); }},
  };
  for (const auto& c : clicks) {
    Type("origLength", "100");
    Type("tempChange", "100");
    EXPECT_EQ(Text("newLength"), "0.00000") << c.name;  // typing waits for a recalc
    c.click();
    EXPECT_TRUE(fahrenheit->isChecked()) << c.name;
    EXPECT_EQ(Text("newLength"), "100.12800") << c.name;
    EXPECT_EQ(Text("coefficient"), "0.001280") << c.name;
    // Brings the result back to 0.00000, so that the next round can again tell typing from
    // recalculating.
    Type("origLength", "0");
    Click("recalc");
  }
}

TEST_F(ThermalExpansionWindowTest, ThePrintListGetsThreeLinesPerPress) {
  Type("origLength", "10");
  Type("tempChange", "50");
  Click("recalc");
  Click("addToPrintList");
  // 10 * 0.00128 * 50 / 100 = 0.0064. The third entry is the empty separator line.
  EXPECT_EQ(Entries("printList"),
            (QStringList{"10 ft of Aluminum, wrought expands to 10.00640 ft, with ",
                         "50 F deg. temp. increase. e = 0.001280 in/in per 100 deg.", ""}));
  Click("addToPrintList");
  // The same result can be added twice; equal lines are not merged.
  EXPECT_EQ(Entries("printList").size(), 6);
  Click("clearPrintList");
  EXPECT_TRUE(Entries("printList").isEmpty());
}

// Typing only hands the text to the model: the print list stays where the
// user scrolled it.
TEST_F(ThermalExpansionWindowTest, TypingInAFieldLeavesThePrintListWhereItWasScrolled) {
  // Five presses add 15 lines, enough to need scrolling, as the check on the bar's maximum
  // confirms.
  for (int press = 0; press < 5; ++press) Click("addToPrintList");
  // Pending layout and scrolling must finish before the bar's range and position are read.
  QApplication::processEvents();
  QScrollBar* bar = List("printList")->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());  // the newest line in view
  // Away from the end, a refresh that rebuilt the list or scrolled to its newest line would show
  // as a moved bar.
  bar->setValue(0);
  Type("tempChange", "100");
  Type("origLength", "10");
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(ThermalExpansionWindowTest, AResultTooLongForItsBoxKeepsItsMagnitudeAndTheTooltipAll) {
  // 3e37 * 1.00128 = 3.00384e37 is still below the single precision limit of about 3.4e38, so
  // there is a result and no Overflow message. Written out it has 38 digits before the decimal
  // point, too many for the label.
  Type("origLength", "3e37");
  Type("tempChange", "100");
  Click("recalc");
  auto* length = Find<QLabel>("newLength");
  const std::string full = window.model().newLengthText();  // 3.00384e37 with 5 decimals
  ASSERT_EQ(full.substr(0, 6), "300384");
  EXPECT_EQ(length->toolTip().toStdString(), full);
  // Fewer digits, never a cut number: 3.00384E+37.
  const QString shown = length->text();
  // Only the leading digits and the exponent are fixed here, as the number of digits that fit
  // depends on the font. The width check below confirms that the text fits its box.
  EXPECT_TRUE(shown.startsWith("3.0038")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("E+37")) << shown.toStdString();
  EXPECT_LE(QFontMetrics(length->font()).horizontalAdvance(shown), length->contentsRect().width());
  EXPECT_TRUE(services.messages.empty());
}

// Keyboard alone: Enter or Space presses the focused button.
TEST_F(ThermalExpansionWindowTest, EnterAndSpacePressTheFocusedButton) {
  Type("origLength", "100");
  Type("tempChange", "100");
  auto* recalc = Find<QPushButton>("recalc");
  recalc->setFocus();
  QTest::keyClick(recalc, Qt::Key_Return);
  EXPECT_EQ(Text("newLength"), "100.12800");
  auto* add = Find<QPushButton>("addToPrintList");
  add->setFocus();
  // Key_Enter is the keypad key and Key_Return the main one. Enter and Space each press the button
  // once, which makes two groups of three lines.
  QTest::keyClick(add, Qt::Key_Enter);
  QTest::keyClick(add, Qt::Key_Space);
  EXPECT_EQ(Entries("printList").size(), 6);
}

// A screen reader says "blank" for the blank material and the empty line of
// each print list entry, not nothing.
TEST_F(ThermalExpansionWindowTest, BlankEntriesAreReadAsBlank) {
  // Works without a calculation by the user, since Load has already produced results. Row 2 of the
  // print list is the empty line of that first group.
  Click("addToPrintList");
  EXPECT_EQ(test::SpokenEntry(List("materialList"), 0), "blank") << "blank material";
  EXPECT_EQ(test::SpokenEntry(List("materialList"), 1), "Aluminum, wrought") << "first material";
  EXPECT_EQ(test::SpokenEntry(List("printList"), 2), "blank") << "empty print line";
}

TEST_F(ThermalExpansionWindowTest, TabFollowsTheLayout) {
  // Centigrade is absent because radio buttons in one exclusive group share a single tab stop, the
  // checked button; arrow keys move between them. The ninth name closes the ring.
  EXPECT_EQ(TabStops(8),
            (QStringList{"materialList", "fahrenheit", "tempChange", "origLength", "recalc",
                         "printList", "addToPrintList", "clearPrintList", "materialList"}));
}

TEST_F(ThermalExpansionWindowTest, F1OpensTheHelpTopic) {
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0].context, 1200);
}

TEST_F(ThermalExpansionWindowTest, ThePrintListPrintsWithItsEmptyLinesAndAFailedPdfIsNamed) {
  Type("origLength", "10");
  Type("tempChange", "50");
  Click("recalc");
  Click("addToPrintList");
  Find<QAction>("prtt")->trigger();
  // Text lines get a tab in the report, while the empty separator stays empty.
  const std::vector<std::string> lines{
      "Thermal Expansion Data", "", "\t10 ft of Aluminum, wrought expands to 10.00640 ft, with ",
      "\t50 F deg. temp. increase. e = 0.001280 in/in per 100 deg.", ""};
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.reports[0].Lines(), lines);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("expansion.pdf");
  // The PDF is written from the recorded report, so the text check covers the real output as well
  // as the line list.
  ASSERT_TRUE(PrintReportToPdf(services.reports[0], pdf));
  EXPECT_EQ(test::FirstLineMissing(pdf.toStdString(), lines), "");

  // The first queue supplies the path the file dialog returns, the second the outcome of writing
  // it. The failure is therefore reported without needing a full disk, and the message must carry
  // both the path and the reason.
  services.fileAnswers.push_back("/mnt/full/expansion.pdf");
  services.pdfAnswers.push_back(
      {OutputResult::Status::Failed, "/mnt/full/expansion.pdf", "No space left on device"});
  Find<QAction>("prtpdf")->trigger();
  EXPECT_EQ(services.messages, std::vector<std::string>{
                                   "The PDF file \"/mnt/full/expansion.pdf\" could not be "
                                   "written (No space left on device). The report was not saved."});
}

TEST_F(ThermalExpansionWindowTest, AResultCutInItsBoxCopiesWhole) {
  Type("origLength", "3e37");
  Type("tempChange", "100");
  Click("recalc");
  auto* length = Find<QLabel>("newLength");
  const QString full = QString::fromStdString(window.model().newLengthText()).trimmed();
  // If the label showed the full number, the copy could not reveal whether it came from the
  // shortened text or from the model.
  ASSERT_NE(length->text().trimmed(), full) << "shown shortened";
  test::ChooseFromContextMenu(length, "copy");
  ASSERT_EQ(services.clipboard.size(), 1u);
  // The copy holds the full number without surrounding spaces, not the exponent form on screen.
  EXPECT_EQ(services.clipboard[0], full.toStdString());
}

}  // namespace
}  // namespace qrv
