/*
 * Drives the concrete mix window through its widgets and checks what a user would see or get:
 * label texts, list entries, help panels, and the reports that go to print, preview and PDF. A
 * choice in List1, List2, List4 or List5 goes to the model and comes back as text in the label
 * below the list. Command3D1 then turns the choices into report lines in List3, and the menu
 * actions send the report out. Dialog answers are read from queues, so they have to be in place
 * before the action that asks.
 */
#include "concrete_mix/concrete_mix_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "common/qt/report_printer.h"
#include "common/qt/twips.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

class ConcreteMixWindowTest : public test::WindowTest<ConcreteMixWindow> {};

TEST_F(ConcreteMixWindowTest, ControlsSitAtTheirPlacesWithTheirCaptions) {
  struct Control {
    const char* name;
    int left, top, width, height;
    const char* caption;  // nullptr: not a captioned control
  };
  // Positions and sizes are in twips, and TwipsRect turns them into the pixels that geometry()
  // reports. A null caption skips the text check, while an empty one is checked: Label3 has to be
  // blank at load, List1 has no caption to compare.
  const Control controls[] = {
      {"Label1", 360, 120, 855, 615, "Max. Aggregate Size (in)"},
      {"List1", 360, 720, 855, 1005, nullptr},
      {"Label3", 360, 1800, 855, 255, ""},
      {"Command3D2", 480, 2040, 615, 255, "Help"},
      {"Label2", 1320, 120, 1095, 615, "28 Day Compressive Strength (psi)"},
      {"List2", 1320, 720, 1095, 1005, nullptr},
      {"Label4", 1320, 1800, 1095, 255, ""},
      {"Command3D3", 1560, 2040, 615, 255, "Help"},
      {"Label25", 2520, 120, 6015, 255, "Aggregate Gradation"},
      {"List4", 2520, 360, 6015, 615, nullptr},
      {"Label24", 2520, 960, 6015, 255, ""},
      {"Label26", 2520, 1200, 6015, 255, "Fines Gradation"},
      {"List5", 2520, 1440, 6015, 615, nullptr},
      {"Label27", 2520, 2040, 6015, 255, ""},
      {"List3", 120, 2520, 6015, 2175, nullptr},
      {"Panel3D1", 6240, 2520, 2415, 1215, "Exposure (For Air Entrainment)"},
      {"Command3D4", 1680, 840, 615, 255, "Help"},
      {"Command3D1", 7200, 3840, 1455, 375, "Create Report"},
      {"Panel3D2", 2280, 1440, 4695, 2775, "Help for Max. Aggregate Size"},
      {"Command3D5", 1920, 2400, 615, 255, "DONE"},
      {"Panel3D3", 360, 840, 7575, 3015, "Help for Selecting Comprissive Strength"},
      {"Command3D6", 3240, 2520, 615, 255, "DONE"},
  };
  for (const Control& c : controls) {
    QWidget* widget = Find<QWidget>(c.name);
    if (!widget) continue;
    EXPECT_EQ(widget->geometry(), TwipsRect(c.left, c.top, c.width, c.height)) << c.name;
    if (!c.caption) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), c.caption) << c.name;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), c.caption) << c.name;
    }
    if (auto* panel = qobject_cast<QGroupBox*>(widget)) {
      EXPECT_EQ(panel->title(), c.caption) << c.name;
    }
  }
  struct Option {
    const char* name;
    int top;
    const char* caption;
  };
  for (const Option& o : {Option{"Option3D1", 360, "Severe"}, Option{"Option3D2", 600, "Moderate"},
                          Option{"Option3D3", 840, "None"}}) {
    auto* option = Find<QRadioButton>(o.name);
    // The parent matters twice: geometry() is relative to it, and Qt makes radio buttons exclusive
    // among those that share one parent.
    EXPECT_EQ(option->parentWidget()->objectName(), "Panel3D1");
    EXPECT_EQ(option->geometry().topLeft(), TwipsRect(720, o.top, 0, 0).topLeft()) << o.name;
    EXPECT_EQ(option->text(), o.caption);
  }
  EXPECT_EQ(window.windowTitle(), "Concrete Mix Design");
  EXPECT_EQ(window.client()->size(), TwipsSize(8775, 5280));
}

TEST_F(ConcreteMixWindowTest, LoadShowsTheListsWithNothingChosen) {
  // Row 0 is a blank entry, so row n is the nth real choice: row 2 here is 3/4.
  EXPECT_EQ(Entries("List1"), (QStringList{"", "1/2", "3/4", "1", "1 1/2", "2"}));
  EXPECT_EQ(Entries("List2"),
            (QStringList{"", "5400", "4900", "4300", "3800", "3400", "3000", "2700"}));
  EXPECT_EQ(List("List4")->count(), 5);
  EXPECT_EQ(List("List5")->count(), 4);
  EXPECT_EQ(List("List3")->count(), 0);
  for (const char* name : {"List1", "List2", "List3", "List4", "List5"}) {
    EXPECT_TRUE(List(name)->selectedItems().isEmpty()) << name;
  }
  EXPECT_TRUE(Find<QRadioButton>("Option3D3")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option3D1")->isChecked());
  // isHidden() tells whether a widget was hidden itself. isVisible() would be false for all
  // children here, because the window has not been shown.
  EXPECT_TRUE(Find<QWidget>("Panel3D2")->isHidden());
  EXPECT_TRUE(Find<QWidget>("Panel3D3")->isHidden());
  EXPECT_EQ(state.printerFont.size, 10);
}

TEST_F(ConcreteMixWindowTest, ClicksReachTheModelAndTheReportReachesTheList) {
  ClickRow("List1", 2);
  EXPECT_EQ(Text("Label3"), "3/4");
  ClickRow("List2", 3);
  EXPECT_EQ(Text("Label4"), "4300");
  ClickRow("List1", 0);  // the blank entry keeps "3/4"
  EXPECT_EQ(Text("Label3"), "3/4");
  EXPECT_EQ(List("List1")->currentRow(), 0);
  ClickRow("List5", 2);
  EXPECT_EQ(Text("Label27"), "Angular chert sand");
  ClickRow("List4", 1);
  EXPECT_EQ(Text("Label24"), "Pavements, Batched in 2 sizes (under and over 3/4 sieve)");
  // The blank entry differs by list: in List1 it leaves the label alone, in List4 it clears it.
  ClickRow("List4", 0);
  EXPECT_EQ(Text("Label24"), "");

  Click("Command3D1");
  const QStringList report = Entries("List3");
  // The terms are the report's parts. The first 12 lines are the mix figures, and 12 + 3 = 15
  // lines come before the fines part, which opens with one line ahead of its heading at index 16.
  // The size is asserted because the indexes below would otherwise run past the end of a short
  // list.
  ASSERT_EQ(report.size(), 12 + 3 + 8 + 20);
  EXPECT_EQ(report[0], "CONCRETE MIX DESIGN SPECIFICATION");
  EXPECT_EQ(report[2], "Mix Class = A");
  EXPECT_EQ(report[3], "Bags of cement per cy of concrete = 6.60");
  EXPECT_EQ(report[8], "Recommended Maximum Slump = 2.81 in");
  EXPECT_EQ(report[16], "FINES GRADATION");
  EXPECT_EQ(report[18], "100 % passing # 4 sieve");

  // A later choice leaves the report as it was.
  ClickRow("List1", 5);
  EXPECT_EQ(Entries("List3"), report);
  ClickRow("List3", 4);
  EXPECT_EQ(window.model().reportList().selected, 4);
}

TEST_F(ConcreteMixWindowTest, ExposureOptionRefillsTheStrengthList) {
  // Row 6 is 3000. The refill drops that position instead of keeping it: row 6 of the new list
  // would be 2400, but row 1 with 4300 is expected.
  ClickRow("List2", 6);
  Click("Option3D1");
  EXPECT_TRUE(Find<QRadioButton>("Option3D1")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option3D3")->isChecked());
  EXPECT_EQ(Entries("List2"),
            (QStringList{"", "4300", "3900", "3500", "3100", "2700", "2400", "2200"}));
  EXPECT_EQ(List("List2")->currentRow(), 1);
  EXPECT_TRUE(List("List2")->item(1)->isSelected());
  EXPECT_EQ(Text("Label4"), "4300");
  Click("Option3D3");
  EXPECT_EQ(List("List2")->item(1)->text(), "5400");
  EXPECT_EQ(Text("Label4"), "5400");
}

// None is selected at load: a click on it fills the strength list and
// chooses its first strength, as a click on another exposure does.
TEST_F(ConcreteMixWindowTest, AClickOnTheSelectedExposureChoosesTheFirstStrength) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A radio button that is already checked emits clicked but not toggled, so a window listening to
  // toggled alone would miss this click. The entries are the same as at load; the chosen row and
  // Label4 are what show that it was handled.
  Click("Option3D3");
  EXPECT_TRUE(Find<QRadioButton>("Option3D3")->isChecked());
  EXPECT_EQ(Entries("List2"),
            (QStringList{"", "5400", "4900", "4300", "3800", "3400", "3000", "2700"}));
  EXPECT_EQ(List("List2")->currentRow(), 1);
  EXPECT_TRUE(List("List2")->item(1)->isSelected());
  EXPECT_EQ(Text("Label4"), "5400");
}

TEST_F(ConcreteMixWindowTest, HelpButtonsShowThePanelsAndTheMessage) {
  window.show();
  Click("Command3D2");
  EXPECT_FALSE(Find<QWidget>("Panel3D2")->isHidden());
  Click("Command3D5");
  EXPECT_TRUE(Find<QWidget>("Panel3D2")->isHidden());
  Click("Command3D3");
  EXPECT_FALSE(Find<QWidget>("Panel3D3")->isHidden());
  EXPECT_EQ(Find<QLabel>("Panel3D3Row1")->text(),
            QString::fromStdString(StrengthHelp().table.rowLines[0]));
  EXPECT_EQ(Find<QLabel>("Panel3D3Footnote")->text(), "** - Means use Air entrainment");
  Click("Command3D6");
  EXPECT_TRUE(Find<QWidget>("Panel3D3")->isHidden());
  Click("Command3D4");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].rfind("Severe exposure will occur", 0), 0u);
}

TEST_F(ConcreteMixWindowTest, MenusPrintChooseTheFontAndOpenHelp) {
  // The font choice takes its answer from this queue, so the answer has to be in place before the
  // action runs.
  services.fontAnswers.push_back(PrinterFont{"Courier New", 11});
  Action("fnt")->trigger();
  EXPECT_EQ(state.printerFont.name, "Courier New");
  Click("Command3D1");
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.reports[0].font().name, "Courier New");
  const std::vector<std::string> lines = services.LastReportLines();
  // Three lines come before the 12 report lines on paper, so the first line of List3 is at index
  // 3, with a tab in front.
  ASSERT_EQ(lines.size(), 3u + 12u);
  EXPECT_EQ(lines[3], "\tCONCRETE MIX DESIGN SPECIFICATION");
  Action("hlp")->trigger();
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 800}}));
  EXPECT_EQ(Find<QMenu>("prt")->title(), "&Print Display");
}

TEST_F(ConcreteMixWindowTest, PrintedReportReadsBackFromAPdf) {
  ClickRow("List1", 2);
  ClickRow("List2", 3);
  ClickRow("List5", 1);
  Click("Command3D1");
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  QTemporaryDir dir;
  const QString file = dir.filePath("mix.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.reports[0], file));
  const std::string text = test::PdfLines(file.toStdString());
  for (const char* line : {"CONCRETE MIX DESIGN SPECIFICATION", "Mix Class = A",
                           "Gallons of water per bag of cement = 5.39",
                           "Estimated 7 day compressive strength = 2732 psi",
                           "95-100 % passing # 4 sieve", "Other deleterious material .1 %"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_LT(text.find("CONCRETE MIX"), text.find("FINES GRADATION"));
}

TEST_F(ConcreteMixWindowTest, ScreenReadersFindNamesAndDescriptions) {
  EXPECT_EQ(List("List1")->accessibleName(), "Max. Aggregate Size (in)");
  EXPECT_EQ(List("List2")->accessibleName(), "28 Day Compressive Strength (psi)");
  EXPECT_EQ(List("List4")->accessibleName(), "Aggregate Gradation");
  EXPECT_EQ(List("List5")->accessibleName(), "Fines Gradation");
  EXPECT_FALSE(List("List3")->accessibleName().isEmpty());
  struct Echo {
    const char* name;
    const char* description;
  };
  for (const Echo& e :
       {Echo{"Label3", "Max. Aggregate Size (in)"},
        Echo{"Label4", "28 Day Compressive Strength (psi)"}, Echo{"Label24", "Aggregate Gradation"},
        Echo{"Label27", "Fines Gradation"}}) {
    // A label without a name of its own is read out by its text, which is the chosen value. A name
    // set here would hide that value, so what the value means goes in the description.
    EXPECT_TRUE(Find<QLabel>(e.name)->accessibleName().isEmpty()) << e.name;
    EXPECT_EQ(Find<QLabel>(e.name)->accessibleDescription(), e.description);
  }
  for (const char* help : {"Command3D2", "Command3D3", "Command3D4"}) {
    EXPECT_FALSE(Find<QWidget>(help)->accessibleDescription().isEmpty()) << help;
  }
}

TEST_F(ConcreteMixWindowTest, ScreenReadersHearBlankEntriesAndGuideCells) {
  ClickRow("List1", 1);
  // A gradation is chosen so that the report has a part after the 12 mix lines. Those fill rows 0
  // to 11, so row 12 is the empty line before the heading in row 13.
  ClickRow("List4", 2);
  Click("Command3D1");
  for (const char* list : {"List1", "List2", "List4", "List5"}) {
    // An empty text would give a screen reader nothing to say, so blank rows are spoken as a word
    // though their text stays empty.
    EXPECT_EQ(test::SpokenEntry(List(list), 0), "blank") << list;
    EXPECT_EQ(test::SpokenEntry(List(list), 1), List(list)->item(1)->text()) << list;
  }
  EXPECT_EQ(List("List3")->item(12)->text(), "");
  EXPECT_EQ(test::SpokenEntry(List("List3"), 12), "blank");
  EXPECT_EQ(test::SpokenEntry(List("List3"), 13), "AGGREGATE GRADATION");
  // A guide row is one label with several columns, spoken with a semicolon between cells so the
  // columns stay apart.
  EXPECT_EQ(test::AccessibleName(Find<QLabel>("Panel3D2Headings")),
            "Min. Dia. of member; Rein. Beam, Col. or Wall; Heavy Reinf. Slab; Light Reinf. Slab");
  EXPECT_EQ(test::AccessibleName(Find<QLabel>("Panel3D2Row1")),
            "5 or less; ------; 3/4 -1 1/2; 3/4-1 1/2");
  EXPECT_EQ(test::AccessibleName(Find<QLabel>("Panel3D3Row3")),
            "Severe; 2500 **; 2500 **; 3000 **; 3500 **");
}

// The gradation entries carry their whole text as a tip of their own: every
// one shows it, the narrow ones too.
TEST_F(ConcreteMixWindowTest, EveryGradationEntryShowsItsTip) {
  window.show();
  int narrow = 0;
  for (const char* name : {"List4", "List5"}) {
    QListWidget* list = List(name);
    for (int row = 1; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      list->scrollToItem(item);
      const QPoint at = list->visualItemRect(item).center();
      // Item views take tip events on their viewport. The event carries the point twice, in
      // viewport coordinates to find the row and in screen coordinates to place the tip.
      QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
      QApplication::sendEvent(list->viewport(), &help);
      EXPECT_EQ(QToolTip::text(), item->text()) << name << ", row " << row;
      // Adds 1 for a text more than 20 pixels narrower than the list. The count has to end above
      // zero, or the test would say nothing about entries that fit without a tip.
      narrow +=
          list->fontMetrics().horizontalAdvance(item->text()) < list->viewport()->width() - 20;
      QToolTip::hideText();
    }
  }
  EXPECT_GT(narrow, 0) << "no entry narrower than its list";
}

TEST_F(ConcreteMixWindowTest, FocusingAListChoosesNothing) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const char* name : {"List1", "List2", "List4", "List5"}) {
    // Qt makes the first row current when focus reaches a list that has no current row, but does
    // not select it. The window must not take that move for a choice, so the model still holds -1,
    // which stands for none.
    List(name)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  EXPECT_EQ(window.model().sizeList().selected, -1);
  EXPECT_EQ(window.model().strengthList().selected, -1);
  EXPECT_EQ(Text("Label3"), "");
  // Keys move the choice like clicks do.
  List("List1")->setFocus(Qt::TabFocusReason);
  // Focus left the blank row 0 current, so two presses go to row 1 and then to row 2, which is
  // 3/4.
  QTest::keyClick(List("List1"), Qt::Key_Down);
  QTest::keyClick(List("List1"), Qt::Key_Down);
  EXPECT_EQ(Text("Label3"), "3/4");
  EXPECT_EQ(List("List1")->currentRow(), 2);
}

TEST_F(ConcreteMixWindowTest, ControlClickOnTheChosenEntryKeepsItChosen) {
  for (const char* name : {"List1", "List2", "List4", "List5"}) {
    ClickRow(name, 2);
    // Qt lets a ctrl+click take the selection off a selected entry, which would leave a list with
    // no choice while its label still shows one.
    ClickRow(name, 2, Qt::ControlModifier);
    EXPECT_TRUE(List(name)->item(2)->isSelected()) << name;
  }
  EXPECT_EQ(Text("Label3"), "3/4");
  EXPECT_EQ(Text("Label4"), "4900");
  EXPECT_EQ(Text("Label27"), "Angular chert sand");
}

TEST_F(ConcreteMixWindowTest, EnterPressesTheFocusedButton) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Puts focus on the button as Tab would and sends the key straight to it. Key_Return is the main
  // key and Key_Enter the one on the keypad, and both have to work.
  const auto press = [this](const char* name, Qt::Key key) {
    QWidget* button = Find<QWidget>(name);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key);
  };
  press("Command3D1", Qt::Key_Return);
  EXPECT_EQ(List("List3")->count(), 12);
  press("Command3D2", Qt::Key_Enter);
  EXPECT_FALSE(Find<QWidget>("Panel3D2")->isHidden());
  press("Command3D5", Qt::Key_Return);
  EXPECT_TRUE(Find<QWidget>("Panel3D2")->isHidden());
  press("Command3D4", Qt::Key_Return);
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(ConcreteMixWindowTest, EchoLabelsShowTheLongestChoiceWhole) {
  window.show();
  for (const char* list : {"List1", "List2", "List4", "List5"}) {
    for (int row = 1; row < List(list)->count(); ++row) {
      List(list)->scrollToItem(List(list)->item(row));
      ClickRow(list, row);
    }
  }
  for (const char* name : {"Label3", "Label4", "Label24", "Label27"}) {
    QLabel* label = Find<QLabel>(name);
    // contentsRect() leaves out the frame and margins, so this is the width the text really has; a
    // wider text would be cut off.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << name << ": " << label->text().toStdString();
  }
}

TEST_F(ConcreteMixWindowTest, TheMixReportPreviewsAndExportsUnderItsClass) {
  ClickRow("List1", 2);
  ClickRow("List2", 3);
  ClickRow("List5", 1);
  Click("Command3D1");
  Action("prtv")->trigger();
  QTemporaryDir dir;
  // Both are set before the PDF action: the folder is where the proposed file name starts, and the
  // answer is what the dialog returns, here without an extension.
  services.documentsFolder = dir.path().toStdString() + "/";
  services.fileAnswers.push_back(dir.filePath("mix").toStdString());
  Action("prtpdf")->trigger();
  ASSERT_EQ(services.previews.size(), 1u);
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  const Report& report = services.previews[0];
  EXPECT_EQ(report.title(), "Concrete Mix Design - Mix Class A");
  EXPECT_EQ(services.fileDialogs[0].folder, dir.filePath("mix-report-class-A.pdf").toStdString());
  // The missing extension is added: mix becomes mix.pdf.
  EXPECT_EQ(services.pdfFiles[0].path, dir.filePath("mix.pdf").toStdString());
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), report.Lines());
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report,
                               QString::fromStdString(services.pdfFiles[0].path)));
  EXPECT_EQ(test::FirstLineMissing(services.pdfFiles[0].path, report.Lines()), "");
}

TEST_F(ConcreteMixWindowTest, AReportBeforeAnyChoiceIsNamedPlainly) {
  // Command3D1 has not been clicked, so there is no mix class to put in the title or the file
  // name.
  Action("prtv")->trigger();
  ASSERT_EQ(services.previews.size(), 1u);
  EXPECT_EQ(services.previews[0].title(), "Concrete Mix Design");
  EXPECT_EQ(services.previews[0].fileName(), "mix-report.pdf");
}

}  // namespace
}  // namespace qrv
