/*
 * Drives a live shape browser window with mouse clicks, key presses and menu actions, then checks
 * its widgets, the shared state and the calls recorded by the test services. The usual path starts
 * at a family button, which makes the window read that family's CSV file and fill the lists. A
 * click on a list row then puts the shape into state.selectedShape and the property list, and a
 * menu action passes it on to print, preview, PDF or clipboard. A test with its own data therefore
 * has to write the file before it presses the family button.
 */
#include "shapes/shape_browser_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "common/qt/report_printer.h"
#include "common/qt/twips.h"
#include "shape_browser_window_fixture.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::AccessibleName;
using test::Entries;

// Geometry is compared in each control's parent coordinates, so moving a panel fails only the
// panel's own row and not those of the lists inside it.
TEST_F(ShapeBrowserWindowTest, ControlsSitAtTheirPlaces) {
  EXPECT_EQ(window->windowTitle(), "STEEL SHAPE DATA");
  EXPECT_EQ(window->client()->size(), TwipsSize(8835, 4710));
  // Neighbours overlap by 15 twips on purpose of the layout: FamilyW ends at 120 + 1335 = 1455
  // while FamilyC starts at 1440, and ListPanel1 ends at 360 + 2655 = 3015 while ListPanel2 starts
  // at 3000. At 96 dots per inch that is one pixel, so changing the figures to meet edge to edge
  // would fail here.
  const struct {
    const char* name;
    QRect twips;  // in the enclosing panel
  } places[] = {
      {"TopBar", TwipsRect(0, 0, 8775, 615)},
      {"Done", TwipsRect(240, 120, 1215, 375)},
      {"FamilyBar", TwipsRect(360, 600, 8175, 975)},
      {"FamilyW", TwipsRect(120, 120, 1335, 735)},
      {"FamilyC", TwipsRect(1440, 120, 1335, 735)},
      {"FamilyA", TwipsRect(2760, 120, 1335, 735)},
      {"FamilyT", TwipsRect(4080, 120, 1215, 735)},
      {"FamilyP", TwipsRect(5280, 120, 1335, 735)},
      {"FamilyST", TwipsRect(6600, 120, 1335, 735)},
      {"ListPanel1", TwipsRect(360, 1560, 2655, 1455)},
      {"ListPanel2", TwipsRect(3000, 1560, 1815, 1455)},
      {"ListPanel3", TwipsRect(4800, 1560, 1815, 1455)},
      {"ListPanel4", TwipsRect(6600, 1560, 1815, 1455)},
      {"List1", TwipsRect(120, 360, 2415, 1005)},
      {"List2", TwipsRect(120, 360, 1575, 1005)},
      {"List3", TwipsRect(120, 360, 1575, 1005)},
      {"List4", TwipsRect(120, 360, 1575, 1005)},
      {"PropertyPanel", TwipsRect(1680, 3000, 5535, 1695)},
      {"PropertyList", TwipsRect(720, 360, 3495, 1200)},
  };
  for (const auto& place : places) {
    // The null check keeps one name that is not found from ending the loop, so the remaining
    // controls are still compared.
    if (QWidget* widget = Find<QWidget>(place.name)) {
      EXPECT_EQ(widget->geometry(), place.twips) << place.name;
    }
  }
}

TEST_F(ShapeBrowserWindowTest, ControlsCarryTheirCaptions) {
  EXPECT_EQ(Find<QPushButton>("Done")->text(), "DONE");
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"FamilyW", "W,M,S,HP"}, {"FamilyC", "C, MC"}, {"FamilyA", "Ang."},
                 {"FamilyT", "WT,MT,ST"}, {"FamilyP", "Pipe"},  {"FamilyST", "Tube"}};
  // The caption must serve as the accessible name too, so that a screen reader announces the same
  // words that the button shows beside its icon.
  for (const auto& b : buttons) {
    auto* button = Find<QToolButton>(b.name);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(AccessibleName(button), b.caption);
    EXPECT_EQ(button->iconSize(), QSize(32, 32));
    EXPECT_FALSE(button->icon().isNull()) << b.name;
  }
  EXPECT_EQ(Action("fnt")->text(), "Fonts");
  EXPECT_EQ(Action("prtt")->text(), "Print");
  EXPECT_EQ(Action("hlp")->text(), "&Help");
  // Before a load the panels have no caption; the lists still have a name.
  EXPECT_EQ(Find<QGroupBox>("ListPanel1")->title(), "");
  EXPECT_EQ(AccessibleName(Find<QListWidget>("List1")), "Shape list 1");
  EXPECT_EQ(AccessibleName(Find<QListWidget>("PropertyList")), "Shape properties");
  EXPECT_EQ(state.printerFont.size, 10);
}

TEST_F(ShapeBrowserWindowTest, FamilyButtonFillsTheListsAndAClickShowsTheShape) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  // The first entry is a single blank, so the first shape of a list sits at row 1, not row 0. Row
  // numbers passed to ClickRow count that blank.
  EXPECT_EQ(Entries(Find<QListWidget>("List1")), (QStringList{" ", "W12X26", "W18X35"}));
  EXPECT_EQ(Entries(Find<QListWidget>("List3")), (QStringList{" ", "S8X18.4"}));
  EXPECT_EQ(Find<QGroupBox>("ListPanel1")->title(), "'W' MEMBERS");
  EXPECT_EQ(Find<QGroupBox>("ListPanel4")->title(), "'HP' MEMBERS");
  EXPECT_EQ(AccessibleName(Find<QListWidget>("List2")), "'M' MEMBERS");

  ClickRow("List1", 1);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W12X26");
  EXPECT_EQ(AccessibleName(Find<QListWidget>("PropertyList")), "W12X26");
  const QStringList lines = Entries(Find<QListWidget>("PropertyList"));
  ASSERT_EQ(lines.size(), 14);
  // The strings are compared exactly: two blanks follow the equals sign, and a value below one has
  // no zero before the point, as in .23.
  EXPECT_EQ(lines[0], "AREA =  7.65");
  EXPECT_EQ(lines[2], "Tw =  .23");
  EXPECT_EQ(state.selectedShape.ix, 204.0f);

  // The keyboard moves through a list as well.
  QTest::keyClick(Find<QListWidget>("List1"), Qt::Key_Down);
  // The key moves List1 from row 1 to row 2, and that alone has to update the panel; no click
  // follows.
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W18X35");
  EXPECT_EQ(Find<QListWidget>("List1")->currentRow(), 2);

  // A shape of another list replaces the display; clicking the first list's
  // selected shape again brings it back.
  ClickRow("List3", 1);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "S8X18.4");
  // The f suffix matters. 5.4 has no exact binary form, so a float holding it does not equal the
  // double 5.4.
  EXPECT_EQ(state.selectedShape.area, 5.4f);
  // A click has to count as a pick even when it lands on the row the list already stood on, so a
  // handler that relied on row changes alone would miss this case.
  ClickRow("List1", 2);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W18X35");

  // Pressing the family button again empties the display before reloading.
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "");
  EXPECT_EQ(Find<QListWidget>("PropertyList")->count(), 0);
  // Qt reports -1 when a list has no current row: the reload leaves the entries unpicked.
  EXPECT_EQ(Find<QListWidget>("List1")->currentRow(), -1);
}

TEST_F(ShapeBrowserWindowTest, ANewWindowStartsInTheGivenFolderElseTheShippedOne) {
  test::TempFolder shipped, given;
  shipped.Write("I.CSV", kIFile);
  given.Write("I.CSV", kIFile);
  // The folder is set before the window is built because the checks read it straight after
  // construction. The fixture's own window plays no part here.
  services.shippedDataFolders = {shipped.folder()};
  {
    // The inner scope destroys the first window before the option changes, so each window sees
    // just one arrangement: shipped folder alone, then both with the option set.
    ShapeBrowserWindow fresh(context);
    EXPECT_EQ(fresh.model().dataFolder(), shipped.folder());
    QTest::mouseClick(test::Find<QToolButton>(fresh, "FamilyW"), Qt::LeftButton);
    // No input box means that I.CSV was found in the shipped folder without asking the user.
    EXPECT_TRUE(services.inputBoxes.empty());
    EXPECT_EQ(Entries(test::Find<QListWidget>(fresh, "List1")),
              (QStringList{" ", "W12X26", "W18X35"}));
  }
  state.dataFolderOption = given.folder();
  ShapeBrowserWindow fresh(context);
  EXPECT_EQ(fresh.model().dataFolder(), given.folder());
}

// A file of 2,000 W shapes: every designation listed in file order, five
// rows shown, and a click on the last one shows that shape.
TEST_F(ShapeBrowserWindowTest, AFamilyOfThousandsOfShapesIsListedWholeAndPicked) {
  // The first field is the number of records, followed by the fourteen column names. Each record
  // then holds a designation and fourteen values.
  std::string file = "2000,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n";
  QStringList expected{" "};
  for (int i = 0; i < 2000; ++i) {
    const std::string designation = "W" + std::to_string(8 + i % 36) + "X" + std::to_string(10 + i);
    expected << QString::fromStdString(designation);
    // The area is the record's position counted from 1, so the area shown later tells which record
    // was picked, while the other values are the same throughout.
    file += "\"" + designation + "\"," + std::to_string(i + 1) +
            ",17.7,.300,6.00,.425,1.50,510,57.6,7.04,15.3,5.12,1.22,66.5,8.06\n";
  }
  // The file holds four lists in a row, each led by its count. These zeros leave the other three
  // empty.
  file += "0\n0\n0\n";
  data.Write("I.CSV", file);
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  QListWidget* list = Find<QListWidget>("List1");
  EXPECT_EQ(Entries(list), expected);
  // Row 0 is the blank, so row 2000 is the record with i = 1999. Its name is W, 8 + 1999 % 36 =
  // 27, X, 10 + 1999 = 2009, and its area is 1999 + 1 = 2000.
  ClickRow("List1", 2000);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W27X2009");
  EXPECT_EQ(state.selectedShape.area, 2000.0f);
  EXPECT_EQ(test::ExpectDesignedRows(list, 5), 0);
  EXPECT_EQ(test::ExpectDesignedRows(Find<QListWidget>("PropertyList"), 6), 0);
}

// Qt may clear a list's selection on a ctrl+click or a click on empty space. The window has to
// undo that, or the panel would show a shape that no list marks as selected.
TEST_F(ShapeBrowserWindowTest, ClicksThatDeselectKeepTheShownShapeSelected) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  auto* list = Find<QListWidget>("List2");
  // The table is built after the family button is pressed, since the click positions come from the
  // loaded items.
  const struct {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    QPoint where;
  } cases[] = {
      {"ctrl+click on the selected entry", Qt::ControlModifier,
       list->visualItemRect(list->item(1)).center()},
      {"click below the last entry", Qt::NoModifier, QPoint(10, list->viewport()->height() - 3)},
  };
  // ClickRow puts the selection back at the start of each round, so a failure in one case does not
  // carry over into the next.
  for (const auto& c : cases) {
    ClickRow("List2", 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, c.modifiers, c.where);
    EXPECT_TRUE(list->item(1)->isSelected()) << c.name;
    EXPECT_EQ(list->selectedItems().size(), 1) << c.name;
    EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title().toStdString(), "M10X9") << c.name;
  }
}

TEST_F(ShapeBrowserWindowTest, DesignationTooLongForItsPanelIsShortenedVisibly) {
  const std::string designation = "A DESIGNATION FAR TOO LONG FOR THE PANEL OF THE PROPERTIES 123";
  // One record with fourteen single-digit values, and zero counts for the other lists: only the
  // length of the designation is unusual.
  data.Write("I.CSV", "1,A,B,C,D,E,F,G,H,I,J,K,L,M,N\n\"" + designation +
                          "\",1,2,3,4,5,6,7,8,9,10,11,12,13,14\n0\n0\n0\n");
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  auto* panel = Find<QGroupBox>("PropertyPanel");
  const QString full = QString::fromStdString(designation);
  // U+2026 is the ellipsis, the visible sign that text was cut.
  EXPECT_TRUE(panel->title().endsWith(QChar(0x2026))) << panel->title().toStdString();
  // The width is measured with the panel's own font, so the check holds whatever font the platform
  // supplies.
  EXPECT_LT(panel->fontMetrics().horizontalAdvance(panel->title()), panel->width());
  // The shortening affects the drawn title only. The tip and both accessible names have to carry
  // the whole designation, or the cut part could not be read anywhere near the figures.
  EXPECT_EQ(panel->toolTip(), full);
  EXPECT_EQ(AccessibleName(panel), full);
  EXPECT_EQ(AccessibleName(Find<QListWidget>("PropertyList")), full);

  // A designation that fits is shown whole, without a tip.
  data.Write("I.CSV", kIFile);
  // Pressing the button again reads the rewritten file. The panel object is the same one as
  // before, so this also shows that the old tip is cleared and not just the title replaced.
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  EXPECT_EQ(panel->title(), "W12X26");
  EXPECT_EQ(panel->toolTip(), "");
}

TEST_F(ShapeBrowserWindowTest, AmpersandInADesignationIsShownAsItIs) {
  data.Write("I.CSV",
             "1,A,B,C,D,E,F,G,H,I,J,K,L,M,N\n\"W8 & X\",1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
             "0\n0\n0\n");
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  auto* panel = Find<QGroupBox>("PropertyPanel");
  // A group box title treats a single ampersand as the mark of a shortcut letter, so the window
  // has to double it. List entries and accessible names have no such rule and keep one.
  EXPECT_EQ(panel->title(), "W8 && X");  // a literal "&", no keyboard shortcut
  EXPECT_EQ(AccessibleName(panel), "W8 & X");
  EXPECT_EQ(Entries(Find<QListWidget>("List1")), (QStringList{" ", "W8 & X"}));
}

// A Qt item view without a current row takes its first entry as current when focus arrives by
// keyboard. Treated as a pick, that would replace the shown shape with the blank entry.
TEST_F(ShapeBrowserWindowTest, TabbingThroughAListLeavesTheShownShape) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  window->activateWindow();
  // A widget has keyboard focus only while its window is active, so the test stops here if
  // activation fails instead of reporting a misleading focus error.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* list = Find<QListWidget>("List2");
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W12X26");
  EXPECT_EQ(state.selectedShape.ix, 204.0f);
  // Moving with the keyboard from there shows the shape moved to.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "M10X9");
}

// Qt's buttons answer to Space by default, and Qt reports the main Return key and the keypad's
// Enter as different keys. Both have to work here.
TEST_F(ShapeBrowserWindowTest, EnterPressesTheFocusedButton) {
  auto* family = Find<QToolButton>("FamilyW");
  family->setFocus();
  QTest::keyClick(family, Qt::Key_Return);
  EXPECT_EQ(Entries(Find<QListWidget>("List1")), (QStringList{" ", "W12X26", "W18X35"}));
  EXPECT_EQ(window->model().shapeFamily(), "W");
  auto* pipes = Find<QToolButton>("FamilyP");
  pipes->setFocus();
  QTest::keyClick(pipes, Qt::Key_Enter);  // the keypad's Enter: no PIPE.CSV, Cancel
  // The family changes even though its file could not be loaded, and the user is asked exactly
  // once.
  EXPECT_EQ(window->model().shapeFamily(), "P");
  EXPECT_EQ(services.inputBoxes.size(), 1u);

  auto* done = Find<QPushButton>("Done");
  done->setFocus();
  QTest::keyClick(done, Qt::Key_Return);
  EXPECT_TRUE(state.shapeReady);
}

TEST_F(ShapeBrowserWindowTest, BlankEntriesAreReadAloudAsBlank) {
  data.Write("I.CSV",
             "2,A,B,C,D,E,F,G,H,I,J,K,L,M,N\n\"W8X10\",1,2,3,4,5,6,7,8,9,10,11,12,13,14\n");
  // The count promises two shapes but the file ends after one. The list still gets its leading
  // blank plus two places, 1 + 2 = 3 rows, and the last one stays blank.
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);  // one record short
  auto* list = Find<QListWidget>("List1");
  ASSERT_EQ(list->count(), 3);
  // A screen reader sees the entries as children of the list's accessible object, so the names are
  // read there and not from the items.
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list);
  const QStringList expected = {"blank", "W8X10", "blank"};
  for (int row = 0; row < list->count(); ++row) {
    QAccessibleInterface* entry = entries->child(row);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), expected[row]) << row;
  }
  EXPECT_EQ(list->item(0)->text(), " ");  // what is shown stays as it is
}

TEST_F(ShapeBrowserWindowTest, DoneSetsShapeReadyAndCloses) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 2);
  QTest::mouseClick(Find<QPushButton>("Done"), Qt::LeftButton);
  EXPECT_TRUE(state.shapeReady);
  EXPECT_EQ(state.selectedShape.ix, 510.0f);
  // Deletion after closing is deferred to the event loop, which does not run by itself in a test.
  // Sending the pending delete events by hand lets the guarded pointer turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// Differs from the Done test in one respect: shapeReady stays false. A caller can therefore tell a
// confirmed choice from a dismissed window, but not by looking at selectedShape, which is set in
// both cases.
TEST_F(ShapeBrowserWindowTest, CloseBoxLeavesShapeReadyAlone) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(state.shapeReady);
  EXPECT_EQ(state.selectedShape.ix, 204.0f);  // the selection outlives the window
}

TEST_F(ShapeBrowserWindowTest, MenusReachPrintFontsAndHelp) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  // Report lines begin with a tab, and the property text after it is the same as in the list,
  // double blank included.
  EXPECT_EQ(services.LastReportLines()[3], "\tW12X26");
  EXPECT_EQ(services.LastReportLines()[5], "\tAREA =  7.65");

  Action("fnt")->trigger();
  ASSERT_EQ(services.fontDialogs.size(), 1u);
  EXPECT_TRUE(services.fontDialogs[0].withEffects);

  Action("hlp")->trigger();
  // F1 has to reach the same help topic as the menu entry, hence two equal calls in the expected
  // list.
  QTest::keyClick(window, Qt::Key_F1);
  const test::HelpCall topic{test::HelpCall::Kind::Context, "QRVsw.HLP", 301};
  EXPECT_EQ(services.helpCalls, (std::vector<test::HelpCall>{topic, topic}));
}

TEST_F(ShapeBrowserWindowTest, PrintedShapeReadsBackFromAPdf) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 2);
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  const std::string pdf = data.path("shape.pdf");
  // The print service only recorded the report, so the test renders it to a real PDF itself and
  // then reads the text back.
  ASSERT_TRUE(PrintReportToPdf(services.reports.back(), QString::fromStdString(pdf)));
  const std::string text = test::PdfLines(pdf);
  // The text read back has one blank after the equals sign where the property list shows two.
  for (const char* line : {"W18X35", "AREA = 10.3", "Tw = .3", "Ix = 510", "Zy = 8.06"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
  }
  // The designation comes before the first property line.
  EXPECT_LT(text.find("W18X35"), text.find("AREA"));
}

TEST_F(ShapeBrowserWindowTest, PreviewAndPdfExportGiveThePrintedPagesUnderTheShapesName) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 2);
  EXPECT_EQ(Action("prtt")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(Action("prtv")->text(), "Print Pre&view");
  EXPECT_EQ(Action("prtpdf")->text(), "Export &PDF...");
  Action("prtt")->trigger();
  Action("prtv")->trigger();
  // The answer is queued before the action because the file dialog takes it while the action runs.
  // It has no extension, and the path checked below ends in .pdf, so the window adds it.
  services.fileAnswers.push_back(data.path("W18X35"));
  Action("prtpdf")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  ASSERT_EQ(services.previews.size(), 1u);
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  const Report& printed = services.reports[0];
  EXPECT_EQ(printed.title(), "Steel Shape Properties - W18X35");
  EXPECT_EQ(services.previews[0].Lines(), printed.Lines());
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), printed.Lines());
  ASSERT_EQ(services.fileDialogs.size(), 1u);
  // The suggested file name is the designation. It is joined to documentsFolder without a
  // separator, so that string must already end with one.
  EXPECT_EQ(services.fileDialogs[0].folder, services.documentsFolder + "W18X35.pdf");
  EXPECT_EQ(services.pdfFiles[0].path, data.path("W18X35.pdf"));
  EXPECT_TRUE(services.messages.empty());

  // The exported file, written for real, holds the printed lines.
  const std::string pdf = services.pdfFiles[0].path;
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report, QString::fromStdString(pdf)));
  EXPECT_EQ(test::FirstLineMissing(pdf, printed.Lines()), "");
}

TEST_F(ShapeBrowserWindowTest, APrinterThatRefusesTheJobIsNamed) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  // Queues the outcome of the next print job. The printer's name travels in the result and must
  // appear in the message.
  services.printAnswers.push_back({OutputResult::Status::Rejected, "Office"});
  Action("prtt")->trigger();
  EXPECT_EQ(services.messages,
            std::vector<std::string>{
                "The printer \"Office\" did not accept the print job. Nothing was printed."});
}

TEST_F(ShapeBrowserWindowTest, BeforeAnyShapeIsChosenThePreviewShowsWhatPrintWould) {
  Action("prtv")->trigger();
  Action("prtt")->trigger();
  ASSERT_EQ(services.previews.size(), 1u);
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.previews[0].Lines(), services.reports[0].Lines());
  // Without a designation to name the file after, a general name is used; with W18X35 picked it
  // would be W18X35.pdf.
  EXPECT_EQ(services.previews[0].fileName(), "shape-report.pdf");
}

TEST_F(ShapeBrowserWindowTest, ThePropertyListCopiesALineOrEveryLineAsTwoColumns) {
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  QListWidget* properties = Find<QListWidget>("PropertyList");
  EXPECT_EQ(test::ContextCaptions(properties), (QStringList{"&Copy", "Copy &All"}));
  properties->setCurrentRow(0);
  properties->setFocus();
  QTest::keyClick(properties, Qt::Key_C, Qt::ControlModifier);
  test::ChooseFromContextMenu(properties, "copyAll");
  ASSERT_EQ(services.clipboard.size(), 2u);
  // Copying one line keeps the text as displayed, double blank included, whereas Copy All splits
  // each line at the equals sign into a name and a value with a tab between.
  EXPECT_EQ(services.clipboard[0], "AREA =  7.65");
  const std::string all = services.clipboard[1];
  // The inner find gives the first line break and the outer one the second, so this cuts out the
  // first two lines.
  EXPECT_EQ(all.substr(0, all.find('\n', all.find('\n') + 1)), "AREA\t7.65\nD\t12.2");
  // Thirteen breaks separate fourteen rows, so the text does not end with a line break.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 13) << "fourteen rows";
  EXPECT_EQ(all.substr(all.rfind('\n') + 1), "Zy\t8.17");
}

// Typing "L8X8X1" lands on L8X8X1, not on the L8X8X1-1/8 listed before it.
TEST_F(ShapeBrowserWindowTest, TypingADesignationLandsOnItExactly) {
  const std::string values = ",1,1,1,1,1,1,1,1,1,1,1,1,1,1\n";
  data.Write("L.CSV", "3,AREA,D,Bf,T,WT(LB/FT),X,Y,Ix,Sx,Rx,Iy,Sy,Ry,Rz\n\"L8X8X1-1/8\"" + values +
                          "\"L8X8X1\"" + values + "\"L8X8X7/8\"" + values);
  QTest::mouseClick(Find<QToolButton>("FamilyA"), Qt::LeftButton);
  auto* list = Find<QListWidget>("List1");
  list->setFocus();
  // The keys arrive one at a time, and the earlier prefixes match row 1 as well. Only an exact
  // match taking precedence over a mere prefix leads to row 2.
  QTest::keyClicks(list, "L8X8X1");
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(window->model().list(1).selected, 2);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "L8X8X1");
  // The hyphen continues the text typed so far. L8X8X1- fits only the entry at row 1, so the
  // selection moves back.
  QTest::keyClicks(list, "-");
  EXPECT_EQ(list->currentRow(), 1);
}

// "All Properties...": every published property of the shape the browser
// shows, following the browser's picks; also by a double click on a shape.
TEST_F(ShapeBrowserWindowTest, AllPropertiesShowsThePublishedFiguresOfTheShapeShown) {
  // Each shape row has the US and the metric designation, then the three US figures, then the
  // three metric ones. For W12X26 these are 26.0, 7.65, 1880 and 38.7, 4940, 30.9.
  data.Write("PROPERTIES.CSV",
             "QUORVANE PUBLISHED PROPERTIES,1\nUS,3,W,A,Cw\nMETRIC,3,W,A,Cw\n"
             "W,W12X26,W310X38.7,26.0,7.65,1880,38.7,4940,30.9\n"
             "W,W18X35,W460X52,35.0,10.3,3250,52.0,6650,53.4\n");
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);
  Action("allProperties")->trigger();
  AllPropertiesWindow* all = window->allPropertiesWindow();
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->isVisible());
  EXPECT_EQ(all->windowTitle(), "All Properties");
  auto* table = test::Find<QTableView>(*all, "Properties");
  ASSERT_EQ(table->model()->rowCount(), 3);
  EXPECT_EQ(table->model()->index(2, 0).data().toString(), "Cw (in⁶)");
  EXPECT_EQ(table->model()->index(2, 1).data().toString(), "1880");
  EXPECT_EQ(test::Find<QLabel>(*all, "Shape")->text(), "W12X26 (W310X38.7)");

  table->setFocus();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(services.clipboard.empty());
  // Unlike the property list's copy, this one starts with a heading row and ends with a line
  // break. The units come along in the name column.
  EXPECT_EQ(services.clipboard.back(),
            "Property\tValue\nW (lb/ft)\t26.0\nA (in²)\t7.65\nCw (in⁶)\t1880\n");

  // The browser's next pick shows there; metric at a click.
  ClickRow("List1", 2);
  // The same window object follows the pick; it is not opened anew.
  EXPECT_EQ(test::Find<QLabel>(*all, "Shape")->text(), "W18X35 (W460X52)");
  QTest::mouseClick(test::Find<QRadioButton>(*all, "UnitsMetric"), Qt::LeftButton);
  EXPECT_EQ(table->model()->index(2, 0).data().toString(), "Cw (10⁹ mm⁶)");
  EXPECT_EQ(table->model()->index(2, 1).data().toString(), "53.4");

  QTest::keyClick(all, Qt::Key_F1);
  // This window has its own help topic, 211, where the browser's is 301.
  EXPECT_EQ(services.helpCalls.back().context, 211);
  all->close();
  QApplication::processEvents();
  // A double click on a shape opens it again.
  QListWidget* list = Find<QListWidget>("List1");
  // Row 1 is W12X26 while W18X35 was shown last, so the label checked at the end proves that the
  // double click also changed the pick.
  const QRect row = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_NE(window->allPropertiesWindow(), nullptr);
  // Metric, as chosen before: the choice is remembered.
  EXPECT_EQ(test::Find<QLabel>(*window->allPropertiesWindow(), "Shape")->text(),
            "W310X38.7 (W12X26)");
}

}  // namespace
}  // namespace qrv
