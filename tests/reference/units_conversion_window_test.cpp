/*
 * Tests the converter's window from the outside: real mouse and key events go to the controls, and
 * the tests read labels, lists and tooltips back. The conversion itself belongs to the model
 * behind the window, so the checks here are about wiring, focus, fonts, row heights and the list
 * selection. Messages, help calls, reports, file dialogs and the clipboard go to recording
 * services; where a dialog or printer would answer, a test queues the answer before it triggers
 * the action. Controls are found by object name, so renaming one breaks these tests.
 */
#include "reference/units_conversion_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QTemporaryDir>
#include "common/qt/report_printer.h"
#include "common/report_output.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

// The window is shown and waited for because focus, painting and font fitting are tested on it. A
// failed ASSERT in SetUp keeps the test body from running on a window that did not appear.
class UnitsConversionWindowTest : public test::WindowTest<UnitsConversionWindow> {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A radio button answers to clicks on its indicator and caption, not on the empty space beside
  // them. A point 4 pixels from the left edge at half height hits the indicator even when the
  // caption is short and the button wide.
  void ClickOption(const char* name) {
    auto* option = Find<QRadioButton>(name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
  }
};

// The captions and the accessible names are checked apart, because the lists and the value box
// have no caption of their own and a screen reader depends on the name they are given.
TEST_F(UnitsConversionWindowTest, ControlsCarryTheirCaptionsAndNames) {
  EXPECT_EQ(window.windowTitle(), "Units Conversion");
  EXPECT_EQ(window.client()->size(), QSize(484, 281));
  const std::pair<const char*, const char*> panels[] = {{"Panel3D1", "UNITS CONVERSION"},
                                                        {"Frame3D1", "Category"}};
  for (const auto& [name, title] : panels) {
    auto* panel = Find<QGroupBox>(name);
    EXPECT_EQ(panel->title(), title);
    EXPECT_EQ(test::AccessibleName(panel), title) << name;
  }
  const std::pair<const char*, const char*> options[] = {
      {"Option3D1", "Length"},   {"Option3D2", "Force"},         {"Option3D3", "Moment"},
      {"Option3D4", "Volume"},   {"Option3D5", "Press./Stress"}, {"Option3D6", "Area"},
      {"Option3D7", "Velocity"}, {"Option3D8", "Acceleration"},  {"Option3D9", "Mass"},
      {"Option3D10", "Ang."},    {"Option3D11", "Temp."},
  };
  for (const auto& [name, caption] : options) EXPECT_EQ(Find<QRadioButton>(name)->text(), caption);
  EXPECT_TRUE(Find<QRadioButton>("Option3D1")->isChecked());
  EXPECT_EQ(Text("Label1"), "From");
  EXPECT_EQ(Text("Label2"), "To");
  EXPECT_EQ(Text("Label6"), "Print List");
  EXPECT_EQ(Find<QPushButton>("Command3D1")->text(), "Add to Print List");
  EXPECT_EQ(Find<QPushButton>("Command3D2")->text(), "Clear Print List");
  EXPECT_EQ(Find<QListWidget>("List1")->accessibleName(), "From");
  EXPECT_EQ(Find<QListWidget>("List2")->accessibleName(), "To");
  EXPECT_EQ(Find<QListWidget>("List3")->accessibleName(), "Print List");
  EXPECT_EQ(Find<QLineEdit>("Text1")->accessibleName(), "Value to convert");
}

TEST_F(UnitsConversionWindowTest, LoadShowsOneInchInInches) {
  EXPECT_EQ(Find<QListWidget>("List1")->currentRow(), 0);
  EXPECT_EQ(Find<QListWidget>("List2")->currentRow(), 0);
  EXPECT_EQ(Text("Label3"), "in");
  EXPECT_EQ(Text("Label4"), "in");
  EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "1");
  EXPECT_EQ(Text("Label5"), " 1");
  // A value box speaks its text and says what it is.
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Find<QLabel>("Label5"));
  // Without an accessible interface the next lines would follow a null pointer, so the test has to
  // stop here.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->text(QAccessible::Name), " 1");
  EXPECT_EQ(result->text(QAccessible::Description), "Converted value");
}

// Selecting the whole text first makes the typed 2 replace the 1: 2 x 16.500000528 gives
// 33.000001056. The backspace then empties the box, and an empty value converts as 0. That 0
// remains on show after the category change, although units and labels are gone.
TEST_F(UnitsConversionWindowTest, ClicksAndKeystrokesConvertAtOnce) {
  ClickRow("List1", 8);  // Rod
  EXPECT_EQ(Text("Label3"), "Rod");
  ClickRow("List2", 1);  // ft
  EXPECT_EQ(Text("Label4"), "ft");
  EXPECT_EQ(Text("Label5"), " 16.500000528");
  auto* value = Find<QLineEdit>("Text1");
  value->selectAll();
  QTest::keyClicks(value, "2");
  EXPECT_EQ(Text("Label5"), " 33.000001056");
  QTest::keyClick(value, Qt::Key_Backspace);
  EXPECT_EQ(Text("Label5"), " 0");

  ClickOption("Option3D11");
  EXPECT_TRUE(Find<QRadioButton>("Option3D11")->isChecked());
  EXPECT_EQ(Entries("List1"), (QStringList{"F", "C"}));
  EXPECT_EQ(Entries("List2"), (QStringList{"F", "C"}));
  EXPECT_TRUE(Find<QListWidget>("List1")->selectedItems().isEmpty());
  EXPECT_EQ(Text("Label3"), "");
  EXPECT_EQ(Text("Label4"), "");
  EXPECT_EQ(Text("Label5"), " 0");
}

// Length is selected at load: a click on it refills the lists as a click on
// any other category does, choosing no unit.
TEST_F(UnitsConversionWindowTest, AClickOnTheSelectedCategoryRefillsTheLists) {
  ClickRow("List1", 8);  // Rod
  ClickRow("List2", 1);  // ft
  ClickOption("Option3D1");
  EXPECT_TRUE(Find<QRadioButton>("Option3D1")->isChecked());
  EXPECT_EQ(Entries("List1").size(), Entries("List2").size());
  // QStringList::value returns an empty string for a position that does not exist, so a list that
  // is too short fails the comparison instead of crashing.
  EXPECT_EQ(Entries("List1").value(8), "Rod");
  for (const char* list : {"List1", "List2"}) {
    EXPECT_TRUE(Find<QListWidget>(list)->selectedItems().isEmpty()) << list;
  }
  EXPECT_EQ(Text("Label3"), "");
  EXPECT_EQ(Text("Label4"), "");
}

// The box is narrow for fifteen digits: a long result gets a smaller font
// rather than losing digits.
TEST_F(UnitsConversionWindowTest, ALongResultShowsEveryDigit) {
  ClickRow("List1", 1);  // ft
  ClickRow("List2", 6);  // m
  auto* result = Find<QLabel>("Label5");
  EXPECT_EQ(result->text(), " .3047999902464");
  EXPECT_EQ(result->toolTip(), " .3047999902464");
  EXPECT_LE(QFontMetrics(result->font()).horizontalAdvance(result->text()),
            result->contentsRect().width());
  EXPECT_LT(result->font().pointSizeF(), window.client()->font().pointSizeF());
  ClickRow("List2", 1);  // a short result is back in the normal font
  EXPECT_EQ(result->text(), " 1");
  EXPECT_EQ(result->font().pointSizeF(), window.client()->font().pointSizeF());
}

// Where even the smallest font is too large, digits of the mantissa go; the
// exponent and the leading digits stay.
TEST_F(UnitsConversionWindowTest, AResultInExponentFormKeepsItsExponent) {
  // The value stays at the 1 from load; the units alone make the results long. The tooltip has to
  // hold the full text, while the label may lose digits between the start and the exponent.
  const struct {
    const char* category;
    int from, to;
    const char* full;
    const char* start;
    const char* end;
  } cases[] = {
      {"Option3D1", 4, 3, " 6.21371212121212E-07", " 6.21", "E-07"},  // mm to mile
      {"Option3D4", 3, 0, " 6.10237499530119E-05", " 6.10", "E-05"},  // mm^3 to in^3
  };
  auto* result = Find<QLabel>("Label5");
  for (const auto& c : cases) {
    // For the first case Length is already selected, but the click still empties the choice in
    // both lists, so both units are picked again afterwards.
    ClickOption(c.category);
    ClickRow("List1", c.from);
    ClickRow("List2", c.to);
    EXPECT_EQ(result->toolTip(), c.full);
    const QString shown = result->text();
    EXPECT_TRUE(shown.startsWith(c.start) && shown.endsWith(c.end)) << shown.toStdString();
    EXPECT_LE(QFontMetrics(result->font()).horizontalAdvance(shown),
              result->contentsRect().width());
  }
}

// "quart(liquid)" is wider than the lists: they still show five whole rows.
TEST_F(UnitsConversionWindowTest, TheUnitListsKeepFiveRowsAndShowAWideUnitInATooltip) {
  ClickOption("Option3D4");  // volume
  // Without this entry no unit would be too wide for the lists and the check below would prove
  // nothing.
  ASSERT_TRUE(Entries("List1").contains("quart(liquid)"));
  for (const char* list : {"List1", "List2"})
    EXPECT_GT(test::ExpectDesignedRows(List(list), 5), 0) << list;
}

// A list view can make a row current when it receives the focus, which must not count as choosing
// a unit. The label therefore has to stay empty until the arrow key is pressed. The test compares
// the model with the current row instead of a fixed number, so it does not matter from which row
// the key starts.
TEST_F(UnitsConversionWindowTest, TabbingIntoAListAfterACategoryChangeChoosesNothing) {
  ClickOption("Option3D2");
  auto* from = Find<QListWidget>("List1");
  from->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Text("Label3"), "");
  QTest::keyClick(from, Qt::Key_Down);  // the keyboard chooses like a click
  EXPECT_FALSE(Text("Label3").isEmpty());
  EXPECT_EQ(window.model().fromUnit(), from->currentRow());
}

// By Qt's default a Ctrl+click on the selected row takes the selection away, which would leave a
// list without a choice while the model still converts with that unit.
TEST_F(UnitsConversionWindowTest, CtrlClickOnTheChosenUnitKeepsItChosen) {
  ClickRow("List1", 3);
  ClickRow("List1", 3, Qt::ControlModifier);
  auto* from = Find<QListWidget>("List1");
  // This has to hold before front() is called, which is undefined on an empty list.
  ASSERT_EQ(from->selectedItems().size(), 1);
  EXPECT_EQ(from->selectedItems().front()->text(), "mile");
  EXPECT_EQ(Text("Label3"), "mile");
}

TEST_F(UnitsConversionWindowTest, ThePrintListButtonsAddAndClear) {
  auto* add = Find<QPushButton>("Command3D1");
  QTest::mouseClick(add, Qt::LeftButton);
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(Entries("List3"), (QStringList{"1 in =  1 in", "1 in =  1 in"}));
  QTest::mouseClick(Find<QPushButton>("Command3D2"), Qt::LeftButton);
  EXPECT_TRUE(Entries("List3").isEmpty());
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(Entries("List3"), (QStringList{"1 in =  1 in"}));
}

// A long print list of lines wider than the list: eight whole rows, the
// newest in view, each wide line whole in its tip.
TEST_F(UnitsConversionWindowTest, ALongPrintListKeepsEightRowsTheNewestInView) {
  window.show();
  ClickOption("Option3D4");  // volume
  // The row is looked up by name, so the test survives a reordering of the volume units.
  ClickRow("List1", static_cast<int>(Entries("List1").indexOf("quart(liquid)")));
  ClickRow("List2", 0);
  Find<QLineEdit>("Text1")->setText("12.5");
  auto* add = Find<QPushButton>("Command3D1");
  for (int i = 0; i < 40; ++i) add->click();
  QCoreApplication::processEvents();  // as the window is painted
  QListWidget* list = List("List3");
  ASSERT_EQ(list->count(), 40);
  // visualItemRect gives viewport coordinates, so the comparison uses the viewport's rectangle and
  // not that of the list. Row 39 is the last of the 40 added.
  const QRect newest = list->visualItemRect(list->item(39));
  EXPECT_TRUE(list->viewport()->rect().contains(newest)) << "the newest line is out of view";
  EXPECT_EQ(test::ExpectDesignedRows(list, 8), 40);
}

// Key_Return is the main key and Key_Enter the one on the keypad; one button is tried with each.
TEST_F(UnitsConversionWindowTest, EnterPressesTheFocusedButton) {
  auto* add = Find<QPushButton>("Command3D1");
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Return);
  EXPECT_EQ(Entries("List3"), (QStringList{"1 in =  1 in"}));
  auto* clear = Find<QPushButton>("Command3D2");
  clear->setFocus();
  QTest::keyClick(clear, Qt::Key_Enter);
  EXPECT_TRUE(Entries("List3").isEmpty());
}

// Each keystroke converts: "1" and "1e" read as 1, "1e4" as 10000 and "1e40" as 1E+40. The last 0
// makes 1e400, which no double holds, so a single message appears and the result of the keystroke
// before it stays.
TEST_F(UnitsConversionWindowTest, AnOverflowIsReportedAndTheResultStays) {
  auto* value = Find<QLineEdit>("Text1");
  value->selectAll();
  QTest::keyClicks(value, "1e400");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Overflow"});
  EXPECT_EQ(Text("Label5"), " 1E+40");
  EXPECT_EQ(value->text(), "1e400");
}

// The window opens on the category; Tab goes through the converter, then the
// print list and its buttons, and round again (one stop for the options).
TEST_F(UnitsConversionWindowTest, TabFollowsTheLayout) {
  // Seven presses of Tab give eight names with the starting one; the repeated Option3D1 at the end
  // shows that the round closes.
  EXPECT_EQ(TabStops(7), (QStringList{"Option3D1", "List1", "List2", "Text1", "List3", "Command3D1",
                                      "Command3D2", "Option3D1"}));
}

TEST_F(UnitsConversionWindowTest, F1OpensTheHelpTopic) {
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0],
            (test::HelpCall{test::HelpCall::Kind::Context, "QRVsw.HLP", 1000}));
}

// One list goes out three ways, by Ctrl+P, preview and PDF, and each way must carry the same lines
// under the same title. The second line is there because its result has many digits: 1 in is 1 /
// 12 ft.
TEST_F(UnitsConversionWindowTest, ThePrintListPrintsPreviewsAndExportsUnderTheWindowsName) {
  Click("Command3D1");
  ClickRow("List2", 1);  // ft
  Click("Command3D1");
  EXPECT_EQ(Find<QMenu>("prt")->title(), "&Print");
  // Ctrl+P is a shortcut of the window, and shortcuts need an active window.
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  Find<QAction>("prtv")->trigger();
  // The answer is queued before the action runs and has no ending; the file written must get
  // ".pdf" added. The name proposed in the dialog comes from the report's title in small letters
  // with hyphens, and the folder chosen is remembered in the settings.
  services.fileAnswers.push_back("/home/user/Documents/conversions");
  Find<QAction>("prtpdf")->trigger();
  ASSERT_EQ(services.reports.size(), 1u) << "Ctrl+P prints";
  const std::vector<std::string> lines{"Units Conversion", "", "\t1 in =  1 in",
                                       "\t1 in =  .0833333333333333 ft"};  // 1/12
  EXPECT_EQ(services.reports[0].Lines(), lines);
  EXPECT_EQ(services.reports[0].title(), "Units Conversion - print list");
  ASSERT_EQ(services.previews.size(), 1u);
  EXPECT_EQ(services.previews[0].Lines(), lines);
  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].folder, "/home/user/Documents/units-conversion-print-list.pdf");
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  EXPECT_EQ(services.pdfFiles[0].path, "/home/user/Documents/conversions.pdf");
  EXPECT_EQ(services.settings[kLastReportFolderKey], "/home/user/Documents");

  // The recorded report is also turned into a real PDF, and its text is searched for each line.
  // The directory object deletes the folder when the test ends.
  QTemporaryDir dir;
  const QString pdf = dir.filePath("list.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report, pdf));
  EXPECT_EQ(test::FirstLineMissing(pdf.toStdString(), lines), "");
}

// The queued answer makes the printer refuse. Comparing the whole message list shows that no
// second message reports a success after the refusal.
TEST_F(UnitsConversionWindowTest, APrinterThatIsNotReadyIsNamedAndNothingClaimsSuccess) {
  Click("Command3D1");
  services.printAnswers.push_back({OutputResult::Status::NotReady, "Office", "paused"});
  Find<QAction>("prtt")->trigger();
  EXPECT_EQ(services.messages,
            std::vector<std::string>{
                "The printer \"Office\" is not ready (paused). Nothing was printed."});
}

// The list copies its lines joined by line breaks and keeps their double blanks. The result is
// copied as "1", without the blank of the sign place, so that it can be pasted as a number; the
// menu and Ctrl+C must agree on that.
TEST_F(UnitsConversionWindowTest, ThePrintListAndTheResultCopy) {
  Click("Command3D1");
  Click("Command3D1");
  QListWidget* list = Find<QListWidget>("List3");
  EXPECT_EQ(test::ContextCaptions(list), (QStringList{"&Copy", "Copy &All"}));
  test::ChooseFromContextMenu(list, "copy");  // nothing selected: nothing copied
  EXPECT_TRUE(services.clipboard.empty());
  test::ChooseFromContextMenu(list, "copyAll");
  QLabel* result = Find<QLabel>("Label5");
  EXPECT_EQ(test::ContextCaptions(result), (QStringList{"&Copy"}));
  test::ChooseFromContextMenu(result, "copy");
  result->setFocus();
  QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
  // The print list's lines are sentences, copied as they stand.
  EXPECT_EQ(services.clipboard, (std::vector<std::string>{"1 in =  1 in\n1 in =  1 in", "1", "1"}));
}

}  // namespace
}  // namespace qrv
